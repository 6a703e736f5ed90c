// The settings page of the options window: switches and the logout button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UISettingsLayer : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    UISettingsLayer();
    ~UISettingsLayer() override;
    static UISettingsLayer* create();

    bool init() override;
    // Logout: stops the heartbeat, sets the guide index to 0, clears the push alias and returns to the
    // loading scene of the login.
    void onLogoutBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "SERVICE_LOGOUT": the channel platform's logout result.
    void serviceLogout(engine::Ref* object);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UISettingsLayerLoader
    : public engine::ClassLoader<UISettingsLayerLoader, UISettingsLayer, engine::LayerLoader> {};
