// The drink-unlocked box.
#include "shell/boxes/MsgBoxWineUnlock.h"

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/FeatureBox.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/SoundEffects.h"

// Shows a drink's name beside a figure and goes away when its OK button is pressed. The members
// are bound by name from the layout, initInfo writes the name and shows the figure, and onEnter
// plays a sound and brings the button ahead of the box for touches.
MsgBoxWineUnlock* MsgBoxWineUnlock::create() { return engine::createAutoreleased<MsgBoxWineUnlock>(); }

void MsgBoxWineUnlock::onEnter() {
    SoundEffects::create()->play(9);
    TemplateWin::onEnter();
    FeatureBox::raiseButtons({m_ok.get()}, FeatureBox::kButtonPriority);
}

void MsgBoxWineUnlock::registerWithTouchDispatcher() {
    // The last argument makes the box swallow the touches it claims, so nodes asked later do not
    // see them.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, FeatureBox::kBoxPriority, true);
}

bool MsgBoxWineUnlock::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("img_Secretary", m_secretary).add("lab_WineInfo", m_wine).add("btn_OK", m_ok), memberName,
        node);
}

engine::SEL_CCControlHandler MsgBoxWineUnlock::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(MsgBoxWineUnlock::on_btn_OK)}});
}

void MsgBoxWineUnlock::initInfo(const std::string& drinkName) {
    if (m_wine) m_wine->setString(drinkName);
    FeatureBox::showSecretary(m_secretary.get());
}

void MsgBoxWineUnlock::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    // A second press finds the flag set and does nothing; it is set before the removal because the
    // members may be gone afterwards.
    if (m_closed) return;
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this
}
