// Request "weiboShare": reports a share to a social network and collects its reward.
#pragma once

#include "net/Request.h"

// Sends "type" (the share service). SocialLogic::shareOver reads "ret" and "p" (the rewards: "code",
// "num").
class ShareTran : public RequestTo<ShareTran> {
public:
    ShareTran(engine::Dictionary* params) : RequestTo("weiboShare", params) {}
};
