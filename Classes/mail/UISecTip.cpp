// The secretary's head tip: the button that floats over the walking secretary in the own club.
#include "mail/UISecTip.h"

#include "engine/ui/ControlButton.h"
#include "mail/SecPanelWin.h"
#include "shell/hub/MemberBindings.h"

// Binds the floating head button and turns a tap on it into SecPanelWin::open; the tip keeps no
// secretary data of its own.
UISecTip* UISecTip::create() { return engine::createAutoreleased<UISecTip>(); }

bool UISecTip::init() { return engine::Layer::init(); }

engine::SEL_CCControlHandler UISecTip::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_HeadPic", cccontrol_selector(UISecTip::on_btn_HeadPic)}});
}

bool UISecTip::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The button is kept in m_headButton, which getHeadButton hands out, so that getter gives null
    // until the layout has assigned it. An unlisted name binds nothing.
    return BIND_MEMBERS(MemberBindings().add("btn_HeadPic", m_headButton), memberName, node);
}

void UISecTip::on_btn_HeadPic(engine::Ref*, engine::ControlEvent) { SecPanelWin::open(); }
