// The older add-by-name box.
#include "social/HintAddFriendWin.h"

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/HintedTextInput.h"
#include "social/SocialLogic.h"

// Asks for a player's name and passes it to SocialLogic as a friend request by name. The layout
// binds the label, onEnter lays an edit box over it, and the editing callbacks hand both to
// HintedTextInput. The add button reads the name, closes the box and only then sends the name or
// reports that it is empty.
HintAddFriendWin* HintAddFriendWin::create() { return engine::createAutoreleased<HintAddFriendWin>(); }

bool HintAddFriendWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void HintAddFriendWin::onEnter() {
    engine::Layer::onEnter();
    // The edit box needs the bound label, so it is made on entering the scene and not in init. The
    // check keeps the existing box and its text if the window enters again.
    if (!m_box) m_box = HintedTextInput::make(m_message.get(), this, this, kMaxLength);
}

void HintAddFriendWin::registerWithTouchDispatcher() {
    // Swallowing, together with ccTouchBegan accepting every touch, keeps touches from delegates
    // that come after this one.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool HintAddFriendWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void HintAddFriendWin::on_btn_AddFriend(engine::Ref*, engine::ControlEvent) {
    // Editing still under way is ended before the text is read.
    if (m_box && m_box->isEditing()) m_box->endEditing();
    // The name is copied into a local because close() may destroy this window and m_box with it.
    const std::string name = m_box ? m_box->getText() : std::string();
    close();
    // An empty name brings up the message and sends nothing; the box has closed in either case.
    if (name.empty()) return GlobalWindows::showMsgBox(kEmptyNameText);
    SocialLogic::create()->addFriendByName(name);
}

void HintAddFriendWin::on_btn_Cancel(engine::Ref*, engine::ControlEvent) { close(); }

void HintAddFriendWin::close() {
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void HintAddFriendWin::editBoxEditingDidBegin(engine::EditBox* box) { HintedTextInput::begin(box, m_message.get()); }

void HintAddFriendWin::editBoxEditingDidEnd(engine::EditBox* box) { HintedTextInput::end(box, m_message.get()); }

engine::EditBox* HintAddFriendWin::editBoxNamed(std::string_view labelName) const {
    return labelName == "lab_Message" ? m_box.get() : nullptr;
}

engine::SEL_CCControlHandler HintAddFriendWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Cancel", cccontrol_selector(HintAddFriendWin::on_btn_Cancel)},
                       {"on_btn_AddFriend", cccontrol_selector(HintAddFriendWin::on_btn_AddFriend)}});
}

bool HintAddFriendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_Message", m_message), memberName, node);
}
