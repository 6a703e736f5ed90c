// Request "bindingSpreader": binds the player to a promoter.
#pragma once

#include "net/Request.h"

// Sends "code". PlayerLogic::bindingSpreaderOver reads "ret" (450, 451, 452) and "p" (the promoter's name); it
// also gets the parameters.
class BindingSpreaderTran : public RequestTo<BindingSpreaderTran> {
public:
    explicit BindingSpreaderTran(engine::Dictionary* params) : RequestTo("bindingSpreader", params) {}
};
