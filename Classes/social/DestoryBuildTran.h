// Request "destoryBuild": breaks a decoration of the club of a friend on screen.
#pragma once

#include "net/Request.h"

// Sends "uid" (the club's owner), "id" (the decoration). SocialLogic::destoryBuildOver reads "ret" (116 no
// stamina, 129 the day's breaks used up, 131 too many broken decorations) and "p" (the broken decoration's
// id, -1 when the club's guard caught the visitor).
class DestoryBuildTran : public RequestTo<DestoryBuildTran> {
public:
    explicit DestoryBuildTran(engine::Dictionary* params) : RequestTo("destoryBuild", params) {}
};
