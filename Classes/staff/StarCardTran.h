// Request "queryStarCard": asks for the owned star cards and the free-draw counters.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). StarCardLogic::serv_cacheStarCardInfo reads "ret" and "p"
// ("todayNum", "curTimeNum", "cashDrawNum", "recoveryTime", "starCardList").
class StarCardTran : public RequestTo<StarCardTran> {
public:
    StarCardTran() : RequestTo("queryStarCard") {}
};
