// Request "buyAttire": buys an outfit and puts it on.
#pragma once

#include "net/Request.h"

// Sends "attire", "type". Gives the handler {"attire"}, under "oldParm". PlayerLogic::buyAttireOk reads "ret"
// (153).
class BuyAttireTran : public RequestTo<BuyAttireTran> {
public:
    BuyAttireTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("buyAttire", params, echo) {}
};
