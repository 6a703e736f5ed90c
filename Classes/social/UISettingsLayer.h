// The settings page of the options window (switches, logout), which the live road never opens.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

class UISettingsLayer : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    UISettingsLayer();
    ~UISettingsLayer() override;
    static UISettingsLayer* create();

    bool init() override;
    // Logout: ends the session (Global::endSession: push alias, platform logout, guide index 0, the
    // per-login flags, the heartbeat and the music) and replaces the scene with the loading scene of the login.
    void onLogoutBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "SERVICE_LOGOUT": the channel platform's logout result ("1" or "0"), only logged.
    void serviceLogout(engine::Ref* object);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_cancelBtn;  // "m_pCancelBtn": the logout button
    engine::RefPtr<engine::Sprite> m_switchLayer;       // "switchLayer": the switches, tags 1 to 5
};

class UISettingsLayerLoader
    : public engine::ClassLoader<UISettingsLayerLoader, UISettingsLayer, engine::LayerLoader> {};
