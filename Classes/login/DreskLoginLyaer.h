// The Dresk platform's login scene (channel 2): starts the platform, logs in with its session id.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The least of the road: platform start, its login, the session id as the "login" request and the player
// load. The status line, the log-in-again button and the retry box wait for the channel-platform scenes'
// own issue.
class DreskLoginLyaer : public engine::Layer {
public:
    DreskLoginLyaer();
    ~DreskLoginLyaer() override;
    static DreskLoginLyaer* create();
    static engine::Scene* scene();
    bool init() override;

    // Logs in with the platform's session id as account and password.
    static void returnSID();

    void notificationReturnInit(engine::Ref* object);
    void notificationReturnLoginFin(engine::Ref* object);
    void loginCompleteCallBack(engine::Ref* object);
};
