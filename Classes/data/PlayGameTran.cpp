// The "playGame" reply's hand-over to the player logic.
#include "data/PlayGameTran.h"

#include "data/PlayerLogic.h"

void PlayGameTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->playGameOK(reply); }

void PlayGameTran::onNoAnswer() { PlayerLogic::create()->playGameFailed(); }
