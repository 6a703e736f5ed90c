// Request "getAllLiuyan": asks for the messages exchanged with one friend.
#pragma once

#include "net/Request.h"

// Sends "id" (the friend). SocialLogic::getAllMsgOk reads "ret" and "p" (the message thread, passed on
// as it came).
class GetAllLiuYanTran : public RequestTo<GetAllLiuYanTran> {
public:
    GetAllLiuYanTran(engine::Dictionary* params) : RequestTo("getAllLiuyan", params) {}
};
