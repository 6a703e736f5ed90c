// The "takeApple" reply's hand-over to the social logic.
#include "social/TakeAppleTran.h"

#include "social/SocialLogic.h"

void TakeAppleTran::handle(engine::Dictionary* reply) { SocialLogic::create()->getRandAppleOver(reply); }
