// The club-enlarged notice.
#include "shell/boxes/MsgBoxExtension.h"

#include <cstdio>

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/FeatureBox.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/SoundEffects.h"

// Announces a new size with a sound and the secretary figure, and closes on OK. The class derives
// from TemplateWin, so it follows the feature boxes' rules by hand: it borrows their priorities
// and static helpers, and keeps its own closed flag.
MsgBoxExtension* MsgBoxExtension::create() { return engine::createAutoreleased<MsgBoxExtension>(); }

void MsgBoxExtension::onEnter() {
    SoundEffects::create()->play(5);
    TemplateWin::onEnter();
    // OK gets -2147483647, one below the layer's -2147483646, and the lower number is asked first.
    FeatureBox::raiseButtons({m_ok.get()}, FeatureBox::kButtonPriority);
}

void MsgBoxExtension::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, FeatureBox::kBoxPriority, true);
}

bool MsgBoxExtension::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("lab_ExpandInfo", m_info).add("btn_OK", m_ok).add("img_Secretary", m_secretary),
        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxExtension::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(MsgBoxExtension::on_btn_OK)}});
}

void MsgBoxExtension::initInfo(int columns, int rows) {
    // Two ints of at most 11 characters, the "x" and the end mark need 24 bytes, so the text is
    // never cut. For 12 and 10 it reads "12x10".
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", columns, rows);
    if (m_info) m_info->setString(text);
    FeatureBox::showSecretary(m_secretary.get());
}

void MsgBoxExtension::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    // A second press must not remove the box again. The flag is set before the removal because the
    // object may be gone after it.
    if (m_closed) return;
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this
}
