// Request "hire": hires a friend or an assistant into a staff post.
#pragma once

#include "net/Request.h"

// Sends "friendID", "job", "level", "card". Gives the handler the same four, under "oldParm".
// PlayerLogic::hireFriendOver reads "ret" (140, 149, 117, 124, 125) and "p" ("ht", "tt").
class HireTran : public RequestTo<HireTran> {
public:
    HireTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("hire", params, echo) {}
};
