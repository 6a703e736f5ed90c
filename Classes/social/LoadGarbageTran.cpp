// The "getGarbages" reply's hand-over to the social logic.
#include "social/LoadGarbageTran.h"

#include "social/SocialLogic.h"

void LoadGarbageTran::handle(engine::Dictionary* reply) { SocialLogic::create()->loadGarageOver(reply, value()); }
