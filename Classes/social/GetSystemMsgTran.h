// Request "getSystemMsgs": asks for the system mails.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). SocialLogic::loadSystemMsgsOver reads "ret" and "p" (the
// mails: "id", "msg", "fujian", "createTime", "type").
class GetSystemMsgTran : public Request {
public:
    GetSystemMsgTran() : Request("getSystemMsgs") {}
    void handle(engine::Dictionary* reply) override;
};
