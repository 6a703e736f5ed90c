// The redeem-code input box.
#include "social/ViewExchange.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "social/HeldTextInput.h"
#include "social/SocialLogic.h"

namespace {
constexpr int kPartyHornKind = 3;
}

ViewExchange* ViewExchange::create() { return engine::createAutoreleased<ViewExchange>(); }

bool ViewExchange::init() {
    if (!engine::Layer::init()) return false;
    // The titles, marks and backgrounds the code sets by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    setTouchEnabled(true);
    return true;
}

void ViewExchange::onEnter() {
    engine::Layer::onEnter();
    if (!m_box) m_box = HeldTextInput::make(m_text.get(), this, this);
}

void ViewExchange::onExit() {
    engine::Layer::onExit();
    Global::instance()->broadcastOpen = false;
}

void ViewExchange::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool ViewExchange::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ViewExchange::setType(int type) {
    m_type = type;
    switch (type) {
        case 1:
        case 3:
            Global::changeSpriteWithPlist("img_Message.png", m_title.get());
            break;
        case 2:
            if (m_box) m_box->setPlaceHolder(HeldTextInput::kCodePlaceholder);
            Global::changeSpriteWithPlist("img_Exchange.png", m_title.get());
            break;
        default:
            break;
    }
}

void ViewExchange::onSendBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_box && m_box->isEditing()) m_box->endEditing();
    const std::string text = HeldTextInput::text(m_text.get());
    switch (m_type) {
        case 1:
            if (m_neighbor) SocialLogic::create()->liuyan(m_neighbor->id, text);
            break;
        case 2:
            if (text.empty()) {
                // The box goes first, so the notice is not covered by it.
                close();
                return Global::showMsgBox(HeldTextInput::kEmptyCodeText);
            }
            PlayerLogic::create()->exchange(text);
            break;
        case 3:
            if (text.empty()) return Global::showMsgBox(HeldTextInput::kEmptyHornText);
            SocialLogic::create()->sendBroad(text, kPartyHornKind, std::to_string(m_partyId), false);
            break;
        default:
            break;
    }
    close();
}

void ViewExchange::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }

void ViewExchange::close() {
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void ViewExchange::editBoxEditingDidBegin(engine::EditBox* box) { HeldTextInput::begin(box, m_text.get()); }

void ViewExchange::editBoxEditingDidEnd(engine::EditBox* box) { HeldTextInput::end(box, m_text.get()); }

engine::EditBox* ViewExchange::editBoxNamed(std::string_view labelName) const {
    return labelName == "lab_Message" ? m_box.get() : nullptr;
}

engine::SEL_CCControlHandler ViewExchange::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(ViewExchange::onSendBtnClicked)},
                       {"on_btn_Cancel", cccontrol_selector(ViewExchange::onCancelBtnClicked)}});
}

bool ViewExchange::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_Cancel", m_cancel)
                            .add("btn_OK", m_ok)
                            .add("lab_Message", m_text)
                            .add("img_Title", m_title),
                        memberName, node);
}
