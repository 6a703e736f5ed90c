// The Dresk platform's login scene (channel 2); opened from the login window's login button on channel 2.
#pragma once

#include "engine/ui/Control.h"
#include "login/ChannelLoginLayer.h"

namespace engine {
class ControlButton;
class Scene;
}  // namespace engine

class DreskLoginLyaer : public ChannelLoginLayer {
public:
    static DreskLoginLyaer* create();
    static engine::Scene* scene();
    bool init() override;

    // Logs in with the platform's session id as account and password.
    static void returnSID();

    // The log-in-again button: the platform's login once more.
    void onLoginBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    engine::ControlButton* getLoginAgainButton() const { return m_loginAgain.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_loginAgain;
};
