// The "saveBuilds" reply's hand-over to the furniture logic.
#include "club/SaveBuildTran.h"

#include "club/BuildLogic.h"

void SaveBuildTran::handle(engine::Dictionary* reply) { BuildLogic::create()->saveBuildsOver(reply); }

void SaveBuildTran::onNoAnswer() { BuildLogic::create()->writeUnanswered(); }
