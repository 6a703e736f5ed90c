// The "fixBuild" reply's hand-over to the social logic.
#include "social/FixBuildTran.h"

#include "social/SocialLogic.h"

void FixBuildTran::handle(engine::Dictionary* reply) { SocialLogic::create()->fixBuildOver(reply, value()); }
