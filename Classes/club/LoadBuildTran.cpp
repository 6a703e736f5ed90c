// The "getBuilds" reply's hand-over to the furniture logic.
#include "club/LoadBuildTran.h"

#include "club/BuildLogic.h"

void LoadBuildTran::handle(engine::Dictionary* reply) { BuildLogic::create()->initBuilds(reply); }
