// Request "removePartyInvites": tells the server a party invitation was answered.
#pragma once

#include "net/Request.h"

// Sends "id" (the invitation). The reply is not read.
class RemovePartyInvitesTran : public Request {
public:
    explicit RemovePartyInvitesTran(engine::Dictionary* params) : Request("removePartyInvites", params) {}
    void handle(engine::Dictionary* reply) override;
};
