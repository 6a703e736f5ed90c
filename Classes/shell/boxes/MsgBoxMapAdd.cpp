// The land-added box.
#include "shell/boxes/MsgBoxMapAdd.h"

#include <cstdio>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/SoundEffects.h"

// Announces a land size with a picture and a sound, and closes on OK. Binding comes first, then
// initInfo fills the size and icon, while the sound waits until the box enters the scene.
MsgBoxMapAdd* MsgBoxMapAdd::create() { return engine::createAutoreleased<MsgBoxMapAdd>(); }

void MsgBoxMapAdd::onEnter() {
    SoundEffects::create()->play(5);
    FeatureBox::onEnter();
}

bool MsgBoxMapAdd::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // These names must match the layout's, since a member whose name is not found there stays
    // null.
    return BIND_MEMBERS(MemberBindings().add("m_pSizeLabel", m_size).add("m_pOkBtn", m_ok).add("m_pIconSprite", m_icon),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxMapAdd::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkBtnClicked", cccontrol_selector(MsgBoxMapAdd::onOkBtnClicked)}});
}

void MsgBoxMapAdd::initInfo(int columns, int rows, const std::string& picture) {
    char text[32];
    // Columns come first: 8 and 6 give "8x6". The longest pair of ints still fits the 32 bytes.
    std::snprintf(text, sizeof text, "%dx%d", columns, rows);
    if (m_size) m_size->setString(text);
    // The ending is added here, so the caller passes "land" and not "land.png".
    GlobalDrawing::changeSpriteWithPlist(picture + ".png", m_icon.get());
}

void MsgBoxMapAdd::onOkBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }
