// The Palvo platform's login scene (channels 3 and 7); opened from the login window's login button on those channels.
#pragma once

#include "login/ChannelLoginLayer.h"

namespace engine {
class Scene;
}

// The Dresk scene without its log-in-again button; on channel 3 its session comes with the user id.
class SDKPalvoLoginLayer : public ChannelLoginLayer {
public:
    static SDKPalvoLoginLayer* create();
    // A new scene holding the layer.
    static engine::Scene* scene();
    bool init() override;

    // Logs in with the session id as account code and the user id as password.
    static void returnSid_Uin();

protected:
    // The object's "sid" and "uin".
    void loginWithSessionObject(engine::Ref* object) override;
};
