// Request "getSystemMsgs": asks for the system mails.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). SocialLogic::loadSystemMsgsOver reads "ret" and "p" (the
// mails: "id", "msg", "fujian", "createTime", "type").
class GetSystemMsgTran : public RequestTo<GetSystemMsgTran> {
public:
    GetSystemMsgTran() : RequestTo("getSystemMsgs") {}
};
