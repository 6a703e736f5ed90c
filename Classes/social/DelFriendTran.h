// Request "delFriend": ends a friendship.
#pragma once

#include "net/Request.h"

// Sends "id" (the friend). SocialLogic::delFriendOver reads "ret" (156: a hire binds the two, 160: a
// friend that may not go); it also gets the friend id.
class DelFriendTran : public RequestWith<DelFriendTran, int> {
public:
    DelFriendTran(engine::Dictionary* params, int friendId) : RequestWith("delFriend", params, friendId) {}
};
