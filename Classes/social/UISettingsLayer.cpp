// The settings page of the options window: switches and the logout button.
#include "social/UISettingsLayer.h"

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Navigator.h"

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
    Global::endSession();
    // The replaced scene takes this page with it.
    Navigator::get().toLoginLoading();
}

void UISettingsLayer::serviceLogout(engine::Ref* object) {
    const auto* outcome = dynamic_cast<const engine::String*>(object);
    const bool done = outcome && outcome->getString() == "1";
    engine::log(engine::LogLevel::Info, "platform logout %s", done ? "succeeded" : "failed");
}

engine::SEL_CCControlHandler UISettingsLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLogoutBtnClicked", cccontrol_selector(UISettingsLayer::onLogoutBtnClicked)}});
}

bool UISettingsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pCancelBtn", m_cancelBtn).add("switchLayer", m_switchLayer),
                        memberName, node);
}
