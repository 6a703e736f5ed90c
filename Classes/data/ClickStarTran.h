// Request "clickStar": taps a star guest walking through the club.
#pragma once

#include "net/Request.h"

// Sends the caller's dictionary: a guest's star sends "code", "level", "id", "big". Gives the handler a copy of
// the four, under "oldParm".
// PlayerLogic::clickStarOver reads "ret" (116), "hot", "hotOld", "hb", "r" and "p" ("superCode", "superLevel",
// "item").
class ClickStarTran : public RequestTo<ClickStarTran> {
public:
    ClickStarTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("clickStar", params, echo) {}
};
