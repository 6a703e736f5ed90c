// Request "dropGarbage": drops a piece of garbage in the club of a friend on screen.
#pragma once

#include "net/Request.h"

// Sends "id" (the club's owner), "x", "y" (the tile), "skin" ("0"). SocialLogic::dropGarageOver reads "ret"
// (126 too much garbage, 127 the day's drops used up, 132 a system friend's club) and "p" (the garbage
// record: "id", -1 when the club's guard caught the visitor, "dropID", "x", "y", "objIDOfPlayer", "skin").
class DropGarbageTran : public RequestTo<DropGarbageTran> {
public:
    explicit DropGarbageTran(engine::Dictionary* params) : RequestTo("dropGarbage", params) {}
};
