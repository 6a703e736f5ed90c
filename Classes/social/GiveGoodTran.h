// Request "giveGood": a like for the owner of the club on screen.
#pragma once

#include "net/Request.h"

// Sends "id" (the club's owner). SocialLogic::giveGoodOk reads "ret" (138 liked today already) and "p" (the
// code of an item the like brought, when it brought one).
class GiveGoodTran : public RequestTo<GiveGoodTran> {
public:
    explicit GiveGoodTran(engine::Dictionary* params) : RequestTo("giveGood", params) {}
};
