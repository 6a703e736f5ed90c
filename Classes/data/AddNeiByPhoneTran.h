// Request "addNeighborByPhones": imports friends from the phone book (nothing sends it).
#pragma once

#include "net/Request.h"

// Sends the phone-book object given at construction. PlayerLogic::importFriendsByPhoneOK reads nothing.
class AddNeiByPhoneTran : public RequestTo<AddNeiByPhoneTran> {
public:
    explicit AddNeiByPhoneTran(engine::Ref* params) : RequestTo("addNeighborByPhones", params) {}
};
