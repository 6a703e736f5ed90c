// Request "liuyan": leaves a message for a friend.
#pragma once

#include "net/Request.h"

// Sends "id" (the friend), "msg" (the message text). SocialLogic::liuyanOk reads "ret".
class LiuYanTran : public RequestTo<LiuYanTran> {
public:
    LiuYanTran(engine::Dictionary* params) : RequestTo("liuyan", params) {}
};
