// The "clearGarbage" reply's hand-over to the social logic.
#include "social/ClearGarbageTran.h"

#include "social/SocialLogic.h"

void ClearGarbageTran::handle(engine::Dictionary* reply) { SocialLogic::create()->clearGarageOver(reply, value()); }
