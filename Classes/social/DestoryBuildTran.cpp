// The "destoryBuild" reply's hand-over to the social logic.
#include "social/DestoryBuildTran.h"

#include "social/SocialLogic.h"

void DestoryBuildTran::handle(engine::Dictionary* reply) { SocialLogic::create()->destoryBuildOver(reply); }
