// Request "updateSignText": saves the profile texts.
#pragma once

#include "net/Request.h"

// Sends "signText", "city", "province", "phone". Gives the handler the same four, under "oldParm".
// PlayerLogic::setSignTextOK reads "ret" (97).
class SetSignTextTran : public Request {
public:
    SetSignTextTran(engine::Dictionary* params, engine::Dictionary* echo) : Request("updateSignText", params, echo) {}
    void handle(engine::Dictionary* reply) override;
};
