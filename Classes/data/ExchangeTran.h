// Request "exchange": redeems a gift code.
#pragma once

#include "net/Request.h"

// Sends "code". PlayerLogic::exchangeOK reads "ret" (300 to 303), "cash", "coins", "point" and "p" ("name",
// "items", "builds", "attires").
class ExchangeTran : public RequestTo<ExchangeTran> {
public:
    explicit ExchangeTran(engine::Dictionary* params) : RequestTo("exchange", params) {}
};
