// Request "guideLog": tells the server which sub-step of the new-player guide the player left.
#pragma once

#include "net/Request.h"

// Sends "step" (the sub-step left, decimal). Its reply is not read beyond the shared reply fields.
class GuideLogTran : public RequestTo<GuideLogTran> {
public:
    explicit GuideLogTran(engine::Dictionary* params) : RequestTo("guideLog", params) {}
};
