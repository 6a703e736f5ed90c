// The "dropGarbage" reply's hand-over to the social logic.
#include "social/DropGarbageTran.h"

#include "social/SocialLogic.h"

void DropGarbageTran::handle(engine::Dictionary* reply) { SocialLogic::create()->dropGarageOver(reply); }
