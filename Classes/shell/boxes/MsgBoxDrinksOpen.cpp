// The drink-unlocked notice.
#include "shell/boxes/MsgBoxDrinksOpen.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/SoundEffects.h"

// Announces a drink by name and picture, with a sound on entering, and closes on OK. The icon and
// label must be bound before initInfo fills them.
MsgBoxDrinksOpen* MsgBoxDrinksOpen::create() { return engine::createAutoreleased<MsgBoxDrinksOpen>(); }

void MsgBoxDrinksOpen::onEnter() {
    // Tied to entering and not to initInfo, so the sound plays again if the box is added to a
    // running scene again.
    SoundEffects::create()->play(9);
    // The base registers OK one step more urgent than the layer, so its touch does not depend on
    // the registration order.
    FeatureBox::onEnter();
}

bool MsgBoxDrinksOpen::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("m_pDrinkIconSprite", m_icon).add("m_pDrinkNameLabel", m_name).add("m_pOkBtn", m_ok),
        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxDrinksOpen::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkBtnClicked", cccontrol_selector(MsgBoxDrinksOpen::onOkBtnClicked)}});
}

void MsgBoxDrinksOpen::initInfo(const std::string& drinkName, const std::string& frameName) {
    // The frame name is passed on as given, so the caller includes any file ending.
    GlobalDrawing::changeSpriteWithPlist(frameName, m_icon.get());
    if (m_name) m_name->setString(drinkName);
}

void MsgBoxDrinksOpen::onOkBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }
