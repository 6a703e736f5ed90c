// Request "updateSize": enlarges the club's land by one row or column.
#pragma once

#include "net/Request.h"

// Sends "col", "row" (the new size). MapLogic::landLevelUpOver reads "ret" (112: beyond the premises) and
// "p" ("col", "row": the confirmed size).
class ExtendTran : public RequestTo<ExtendTran> {
public:
    explicit ExtendTran(engine::Dictionary* params) : RequestTo("updateSize", params) {}
};
