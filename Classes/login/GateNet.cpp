// Reading a gate reply.
#include "login/GateNet.h"

#include "engine/core/Dictionary.h"
#include "net/ReplyValues.h"

// Copies a gate reply into a new autoreleased record, so a caller that keeps it past the current
// pool must retain it.
GateNet* GateNet::create(const engine::Dictionary* reply) {
    auto* net = new GateNet();
    net->autorelease();
    net->curRes = ReplyValues::text(reply, "curRes");
    // The reply is dereferenced directly here, hence the null check; the other fields pass the
    // pointer to ReplyValues.
    net->res = reply ? reply->objectForKey("res") : nullptr;
    net->curCode = ReplyValues::integer(reply, "curCode");
    net->note = ReplyValues::text(reply, "note");
    net->state = ReplyValues::integer(reply, "state");
    net->serverID = ReplyValues::integer(reply, "serverID");
    net->serverName = ReplyValues::text(reply, "serverName");
    net->updateUrl = ReplyValues::text(reply, "updateUrl");
    net->assetUrl = ReplyValues::text(reply, "assetUrl");
    net->serverUrl = ReplyValues::text(reply, "serverUrl");
    net->uploadUrl = ReplyValues::text(reply, "uploadUrl");
    net->downPhotoUrl = ReplyValues::text(reply, "downPhotoUrl");
    // Kept apart because a missing address and an empty one both read as "".
    net->hasDownPhotoUrl = ReplyValues::has(reply, "downPhotoUrl");
    return net;
}
