// Request "addFriendByName": sends a friend request to the player of a nickname.
#pragma once

#include <string>
#include <utility>

#include "net/Request.h"

// Sends "name" (the nickname). SocialLogic::addFriendByNameOver reads "ret" (141: no such player, 142:
// already a friend); it also gets the name.
class AddFriendByNameTran : public RequestWith<AddFriendByNameTran, std::string> {
public:
    AddFriendByNameTran(engine::Dictionary* params, std::string name)
        : RequestWith("addFriendByName", params, std::move(name)) {}
};
