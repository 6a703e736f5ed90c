// The "getGuideBuilds" reply's hand-over to the furniture logic.
#include "club/LoadGuideBuildTran.h"

#include "club/BuildLogic.h"

void LoadGuideBuildTran::handle(engine::Dictionary* reply) { BuildLogic::create()->initBuilds(reply); }
