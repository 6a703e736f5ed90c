// Request "removePartyInvites": tells the server a party invitation was answered.
#pragma once

#include "net/Request.h"

// Sends "id" (the invitation). The reply is not read.
class RemovePartyInvitesTran : public RequestTo<RemovePartyInvitesTran> {
public:
    explicit RemovePartyInvitesTran(engine::Dictionary* params) : RequestTo("removePartyInvites", params) {}
};
