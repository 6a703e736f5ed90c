// Request "updateSignText": saves the profile texts.
#pragma once

#include "net/Request.h"

// Sends "signText", "city", "province", "phone". Gives the handler the same four, under "oldParm".
// PlayerLogic::setSignTextOK reads "ret" (97).
class SetSignTextTran : public RequestTo<SetSignTextTran> {
public:
    SetSignTextTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("updateSignText", params, echo) {}
};
