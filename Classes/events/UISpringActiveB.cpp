// The red-envelope discount notice.
#include "events/UISpringActiveB.h"

#include "club/MainMenuButtons.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Shows one of two notices and leads from the discount one to the shop. initInfo must be called
// after loading to choose the pictures and the button's state; until then the mode is -1 and a
// click does nothing.
UISpringActiveB* UISpringActiveB::create() { return engine::createAutoreleased<UISpringActiveB>(); }

void UISpringActiveB::initInfo(int mode) {
    m_mode = mode;
    // Any other mode is stored but leaves the pictures and button untouched, and onClicked ignores
    // it.
    if (mode != 0 && mode != 1) return;
    Global::changeSpriteWithPlist(mode == 0 ? "hd_171.png" : "hd_170.png", m_title.get());
    Global::changeSpriteWithPlist(mode == 0 ? "hd_173.png" : "hd_172.png", m_content.get());
    // The discount flag is read just once here, so a later change shows only after another
    // initInfo.
    const bool offered = mode == 0 && Global::instance()->shopDiscountOn;
    if (m_button) {
        m_button->setEnabled(offered);
        m_button->setVisible(offered);
    }
}

void UISpringActiveB::onClicked(engine::Ref*, engine::ControlEvent) {
    if (m_mode != 0) return;
    // Through the main menu's own button, which keeps the shop shut while the guide runs.
    pressMainMenuShop();
    // Removing the window can release this panel while its own handler is still running; the local
    // reference keeps it alive until the handler returns.
    engine::RefPtr<UISpringActiveB> keep(this);  // the window holds this panel
    engine::Node* window = windowOf(this);
    // When windowOf gives back the panel itself, there is no window around it to close and the
    // panel stays.
    if (window != this && window->getParent()) window->removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UISpringActiveB::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UISpringActiveB::onClicked)}});
}

bool UISpringActiveB::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("m_pTitleSprite", m_title).add("m_pContentSprite", m_content).add("m_pButton", m_button),
        memberName, node);
}
