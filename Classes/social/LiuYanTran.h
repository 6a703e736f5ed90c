// Request "liuyan": leaves a message for a friend.
#pragma once

#include "net/Request.h"

// Sends "id" (the friend), "msg" (the message text). SocialLogic::liuyanOk reads "ret".
class LiuYanTran : public Request {
public:
    LiuYanTran(engine::Dictionary* params) : Request("liuyan", params) {}
    void handle(engine::Dictionary* reply) override;
};
