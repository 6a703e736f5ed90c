// The old warning and quit box.
#include "shell/boxes/MsgBox.h"

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Shows a text with a single OK or with an OK and Cancel pair, where the second form ends the game
// on OK. The layout has to be bound before initInfo runs, because that call writes the label and
// takes out the unused button layer. The mode it stores later decides what OK does.
MsgBox* MsgBox::create() { return engine::createAutoreleased<MsgBox>(); }

bool MsgBox::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pOkBtn", m_singleOk)
                            .add("okButton", m_ok)
                            .add("cancelButton", m_cancel)
                            .add("m_pTextLabel", m_text)
                            .add("buttonLayer1", m_layer1)
                            .add("buttonLayer2", m_layer2)
                            .add("bgSprite", m_background),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBox::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkBtnClicked", cccontrol_selector(MsgBox::onOkBtnClicked)},
                       {"onCancelBtnClicked", cccontrol_selector(MsgBox::onCancelBtnClicked)}});
}

std::vector<engine::ControlButton*> MsgBox::raisedButtons() const {
    // A button the layout did not bind is a null entry here, which raiseButtons skips.
    return {m_singleOk.get(), m_ok.get(), m_cancel.get()};
}

void MsgBox::initInfo(const std::string& text, int mode) {
    if (m_text) m_text->setString(text);
    m_mode = mode;
    engine::Layer* dropped = mode == 1 ? m_layer2.get() : mode == 2 ? m_layer1.get() : nullptr;
    // The buttons of the dropped layer leave the scene with it, and their touches with them.
    if (dropped && m_background && dropped->getParent() == m_background.get())
        dropped->removeFromParentAndCleanup(true);
}

void MsgBox::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    // In any other mode, including the 0 held before initInfo, OK does nothing and only Cancel
    // closes the box.
    if (m_mode == 1) {
        close();
    } else if (m_mode == 2) {
        // Goes out before the director is told to end. Channels other than 2 go straight to the
        // end.
        if (Global::instance()->channelId == 2) sendPlatformMessage("exitDreskSdk");
        engine::Director::getInstance()->end();
    }
}

void MsgBox::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }
