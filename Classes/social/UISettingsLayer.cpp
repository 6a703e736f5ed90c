// The settings page of the options window: switches and the logout button.
#include "social/UISettingsLayer.h"

#include "engine/core/NotificationCenter.h"

UISettingsLayer::UISettingsLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UISettingsLayer::serviceLogout),
                                                           "SERVICE_LOGOUT", nullptr);
}

UISettingsLayer::~UISettingsLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UISettingsLayer* UISettingsLayer::create() { return engine::createAutoreleased<UISettingsLayer>(); }

bool UISettingsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISettingsLayer::onLogoutBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Waits for PingLogic::overUpdate and the session end of the player logic.
}

void UISettingsLayer::serviceLogout(engine::Ref*) {
    // Waits for the session end of the player logic.
}

engine::SEL_MenuHandler UISettingsLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UISettingsLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UISettingsLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

