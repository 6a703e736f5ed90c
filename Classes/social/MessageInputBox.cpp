// The send, cancel and editing both message inputs share.
#include "social/MessageInputBox.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/HeldTextInput.h"
#include "social/SocialLogic.h"

namespace {
// Drives a modal text input whose send button does one of three things, chosen by m_type. A
// subclass supplies the layout's names and the type, the loader binds the members, and onEnter
// adds the edit box. The label bound as m_text holds the text between edits, so sending reads the
// label and not the edit box. A refused text leaves the box open; the other paths end in close().
constexpr int kPartyHornKind = 3;
}

// Names holds bare pointers, so the strings behind them must outlive the box; literals do.
MessageInputBox::MessageInputBox(const Names& names) : m_names(names) {}

MessageInputBox::~MessageInputBox() = default;

bool MessageInputBox::init() {
    if (!engine::Layer::init()) return false;
    // The titles, marks and backgrounds the code sets by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    setTouchEnabled(true);
    return true;
}

void MessageInputBox::onEnter() {
    engine::Layer::onEnter();
    // Made on the first entry only; a later one keeps the box.
    if (!m_box) m_box = HeldTextInput::make(m_text.get(), this, this);
}

void MessageInputBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool MessageInputBox::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void MessageInputBox::onSendBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Ending the edit first lets editBoxEditingDidEnd hand the text over to the label, which the
    // next line reads.
    if (m_box && m_box->isEditing()) m_box->endEditing();
    const std::string text = HeldTextInput::text(m_text.get());
    switch (m_type) {
        case 1:
            // An empty message is sent too; a box that lost its friend has nobody to send to.
            if (m_neighbor) SocialLogic::create()->liuyan(m_neighbor->id, text);
            break;
        case 2:
            // Returning here skips close(), so the player can correct the code.
            if (text.empty()) return refuseEmptyCode();
            PlayerLogic::create()->exchange(text);
            break;
        case 3:
            if (text.empty()) return GlobalWindows::showMsgBox(HeldTextInput::kEmptyHornText);
            // With party 12 and the text "hi" this calls sendBroad("hi", 3, "12", false). A party
            // never set goes out as "-1".
            SocialLogic::create()->sendBroad(text, kPartyHornKind, std::to_string(m_partyId), false);
            break;
        // A type outside 1 to 3, such as the initial -1, sends nothing and the box just closes.
        default: break;
    }
    close();
}

void MessageInputBox::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }

void MessageInputBox::refuseEmptyCode() { GlobalWindows::showMsgBox(HeldTextInput::kEmptyCodeText); }

void MessageInputBox::close() {
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void MessageInputBox::editBoxEditingDidBegin(engine::EditBox* box) { HeldTextInput::begin(box, m_text.get()); }

void MessageInputBox::editBoxEditingDidEnd(engine::EditBox* box) { HeldTextInput::end(box, m_text.get()); }

engine::EditBox* MessageInputBox::editBoxNamed(std::string_view labelName) const {
    // Compares the characters, not the pointers; m_names.text must not be null. The result is null
    // until onEnter has made the box.
    return labelName == m_names.text ? m_box.get() : nullptr;
}

engine::SEL_CCControlHandler MessageInputBox::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    // The handlers are the same for each layout; only the names they are found under differ.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{m_names.onSend, cccontrol_selector(MessageInputBox::onSendBtnClicked)},
                       {m_names.onCancel, cccontrol_selector(MessageInputBox::onCancelBtnClicked)}});
}

bool MessageInputBox::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add(m_names.cancel, m_cancel)
                            .add(m_names.send, m_send)
                            .add(m_names.text, m_text)
                            .add(m_names.title, m_title),
                        memberName, node);
}
