// The "removePartyInvites" reply's hand-over to the social logic.
#include "social/RemovePartyInvitesTran.h"

#include "social/SocialLogic.h"

void RemovePartyInvitesTran::handle(engine::Dictionary* reply) { SocialLogic::create()->removePartyInvitesOver(reply); }
