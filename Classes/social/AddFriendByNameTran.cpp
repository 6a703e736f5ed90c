// The "addFriendByName" reply's hand-over to the social logic.
#include "social/AddFriendByNameTran.h"

#include "social/SocialLogic.h"

void AddFriendByNameTran::handle(engine::Dictionary* reply) { SocialLogic::create()->addFriendByNameOver(reply, value()); }
