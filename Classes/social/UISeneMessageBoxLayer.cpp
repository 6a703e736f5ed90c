// The newer message input: a message for a friend, a redeem code or a party horn.
#include "social/UISeneMessageBoxLayer.h"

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

UISeneMessageBoxLayer* UISeneMessageBoxLayer::create() { return engine::createAutoreleased<UISeneMessageBoxLayer>(); }

bool UISeneMessageBoxLayer::init() {
    if (!engine::Layer::init()) return false;
    // The titles, marks and backgrounds the code sets by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    setTouchEnabled(true);
    return true;
}

void UISeneMessageBoxLayer::onEnter() {
    engine::Layer::onEnter();
    if (!m_box) m_box = HeldTextInput::make(m_text.get(), this, this);
}

void UISeneMessageBoxLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UISeneMessageBoxLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UISeneMessageBoxLayer::setType(int type) {
    m_type = type;
    switch (type) {
        case 1:
            Global::changeSpriteWithPlist("xlb_007.png", m_icon.get());
            break;
        case 2:
            if (m_box) m_box->setPlaceHolder(HeldTextInput::kCodePlaceholder);
            Global::changeSpriteWithPlist("xlb_013.png", m_icon.get());
            Global::changeButtonWithPlist("xlb_011.png", m_send.get(), engine::kControlStateNormal);
            Global::changeButtonWithPlist("xlb_012.png", m_send.get(), engine::kControlStateHighlighted);
            Global::changeButtonWithPlist("xlb_012.png", m_send.get(), engine::kControlStateDisabled);
            break;
        case 3:
            Global::changeSpriteWithPlist("xlb_033.png", m_icon.get());
            break;
        default:
            break;
    }
}

void UISeneMessageBoxLayer::onSendBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_box && m_box->isEditing()) m_box->endEditing();
    const std::string text = HeldTextInput::text(m_text.get());
    switch (m_type) {
        case 1:
            // An empty message is sent too; a box that lost its friend has nobody to send to.
            if (m_neighbor) SocialLogic::create()->liuyan(m_neighbor->id, text);
            break;
        case 2:
            if (text.empty()) return Global::showMsgBox(HeldTextInput::kEmptyCodeText);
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

void UISeneMessageBoxLayer::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UISeneMessageBoxLayer::close() {
    if (m_closed) return;
    m_closed = true;
    Global::instance()->broadcastOpen = false;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void UISeneMessageBoxLayer::editBoxEditingDidBegin(engine::EditBox* box) { HeldTextInput::begin(box, m_text.get()); }

void UISeneMessageBoxLayer::editBoxEditingDidEnd(engine::EditBox* box) { HeldTextInput::end(box, m_text.get()); }

engine::EditBox* UISeneMessageBoxLayer::editBoxNamed(std::string_view labelName) const {
    return labelName == "m_pTextPositionLabel" ? m_box.get() : nullptr;
}

engine::SEL_CCControlHandler UISeneMessageBoxLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onSendBtnClicked", cccontrol_selector(UISeneMessageBoxLayer::onSendBtnClicked)},
                       {"onCancelBtnClicked", cccontrol_selector(UISeneMessageBoxLayer::onCancelBtnClicked)}});
}

bool UISeneMessageBoxLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pCancelBtn", m_cancel)
                            .add("m_pSendBtn", m_send)
                            .add("m_pTextPositionLabel", m_text)
                            .add("m_pIconSprite", m_icon),
                        memberName, node);
}
