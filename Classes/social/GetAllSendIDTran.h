// Request "getAllSendID": asks for the players the own player has exchanged messages with.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). SocialLogic::getBoradNeiOk reads "ret" and "p" (an array of
// player id texts).
class GetAllSendIDTran : public RequestTo<GetAllSendIDTran> {
public:
    GetAllSendIDTran() : RequestTo("getAllSendID") {}
};
