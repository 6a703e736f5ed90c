// The "delFriend" reply's hand-over to the social logic.
#include "social/DelFriendTran.h"

#include "social/SocialLogic.h"

void DelFriendTran::handle(engine::Dictionary* reply) { SocialLogic::create()->delFriendOver(reply, value()); }
