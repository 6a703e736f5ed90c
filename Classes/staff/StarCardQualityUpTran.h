// Request "starCardQualityUp": raises a star card by one quality rank.
#pragma once

#include "net/Request.h"

// Sends "code", "type" (1 materials, 2 gold). StarCardLogic::qualityUpCallBack reads "ret" (120) and "p" (item
// changes); it also gets the code, read back from the parameters.
class StarCardQualityUpTran : public RequestTo<StarCardQualityUpTran> {
public:
    explicit StarCardQualityUpTran(engine::Dictionary* params) : RequestTo("starCardQualityUp", params) {}
};
