// The Vantiro platform's login scene (channel 5, "sdk_VantiroLogin.ccbi"); opened from the login window on channel 5.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "login/ChannelLoginLayer.h"

namespace engine {
class Scene;
}

// The player starts the platform's login and registration with the layout's buttons; the status line and
// the platform start come when the layer enters the stage. Its session comes with the user id.
class VantiroLoginLayer : public ChannelLoginLayer,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "sdk_VantiroLogin.ccbi";
    static constexpr const char* kClassName = "loginLayer";

    VantiroLoginLayer();
    static VantiroLoginLayer* create();
    // A new scene holding the layer read from its layout (a bare layer when the file cannot be read).
    static engine::Scene* scene();
    bool init() override;

    // Logs in with the session id as account code and the user id as password.
    static void returnSid_Uin();

    // The status line and the platform start; the back key ends the program (as on every channel scene).
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void notificationReturnRegisterFin(engine::Ref* object);
    void onLoginClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRegisterClicked(engine::Ref* sender, engine::ControlEvent event);
    void onExitGame(engine::Ref* sender, engine::ControlEvent event);

protected:
    // Waits for the player's login button.
    void initSucceeded() override;

private:
    bool m_started = false;
};

class VantiroLoginLayerLoader
    : public engine::ClassLoader<VantiroLoginLayerLoader, VantiroLoginLayer, engine::LayerLoader> {};
