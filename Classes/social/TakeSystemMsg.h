// Request "takeSystemMsg": takes a system mail's attachment, or deletes a mail without one.
#pragma once

#include "net/Request.h"
#include "social/SystemMsg.h"

// Sends "id" (the mail). Keeps the mail until the request goes. SocialLogic::takeSystemMsgOver reads
// "ret" and, for a decoration attachment, "p" (the new decoration ids, texts); it also gets the mail.
class TakeSystemMsg : public RequestWith<TakeSystemMsg, engine::RefPtr<SystemMsg>> {
public:
    TakeSystemMsg(engine::Dictionary* params, SystemMsg* mail)
        : RequestWith("takeSystemMsg", params, engine::RefPtr<SystemMsg>(mail)) {}
};
