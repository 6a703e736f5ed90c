// One letter row of the newer mailbox: a friend request, a gift or a request for an item.
#include "mail/UIEmailLettersCellLayer.h"

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "mail/LetterButtonState.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

namespace {

constexpr float kHeadScale = 0.8f;
constexpr float kOutfitScale = 0.65f;
constexpr float kItemScale = 0.73f;

}  // namespace

UIEmailLettersCellLayer* UIEmailLettersCellLayer::create() {
    return engine::createAutoreleased<UIEmailLettersCellLayer>();
}

engine::SEL_CCControlHandler UIEmailLettersCellLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onButtonAClicked", cccontrol_selector(UIEmailLettersCellLayer::onButtonAClicked)},
                       {"onButtonBClicked", cccontrol_selector(UIEmailLettersCellLayer::onButtonBClicked)}});
}

bool UIEmailLettersCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_idLabel", m_index)
                            .add("m_nameLabel", m_name)
                            .add("m_textLabel", m_text)
                            .add("m_playerIocnSprite", m_head)
                            .add("m_lettersIconSprite", m_itemIcon)
                            .add("m_pLettersIconBgSprite", m_itemFrame)
                            .add("m_buttonA", m_buttonA)
                            .add("m_buttonB", m_buttonB),
                        memberName, node);
}

void UIEmailLettersCellLayer::setInfo(int index, NeighborRequest* letter) {
    m_letter = letter;
    if (!letter) return;
    m_type = letter->type;
    m_itemKind = LetterButtonState::itemKindOf(*letter);
    std::string code;
    if (m_type != 0 && m_type != 3) {
        if (letter->items && letter->items->count() > 0)
            if (const auto* entry = dynamic_cast<const engine::Dictionary*>(letter->items->objectAtIndex(0)))
                code = ReplyValues::text(entry, "code");
    } else {
        if (m_itemIcon) m_itemIcon->setVisible(false);
        if (m_itemFrame) m_itemFrame->setVisible(false);
    }
    switchState();
    setButtonState();
    if (m_index) m_index->setString(std::to_string(index));
    if (m_name) m_name->setString(letter->senderName);
    if (m_text) m_text->setString(letter->msg);
    if (m_head) {
        GlobalDrawing::changeSpriteWithPlist(letter->senderHead, m_head.get());
        m_head->setScale(kHeadScale);
    }
    if (m_itemIcon && !code.empty()) {
        ConfigLogic* config = ConfigLogic::create();
        if (m_itemKind == 0) {
            if (const FashionConfig* outfit = config->getFashionConfigByCode(code))
                GlobalDrawing::changeSpriteWithPlist(outfit->icon + ".png", m_itemIcon.get());
            m_itemIcon->setScale(kOutfitScale);
        } else if (m_itemKind == 1) {
            m_itemIcon->setScale(kItemScale);
            if (const ItemConfig* item = config->getItemConfig(code))
                GlobalDrawing::changeSpriteWithPlist(item->icon + ".png", m_itemIcon.get());
        }
    }
    if (m_type == 3) {
        if (m_itemIcon) m_itemIcon->setVisible(true);
        if (m_itemFrame) m_itemFrame->setVisible(true);
    }
}

void UIEmailLettersCellLayer::switchState() {
    m_state = LetterButtonState::of(m_type, m_itemKind, m_letter ? m_letter->giftReturn : 0, m_state);
}

void UIEmailLettersCellLayer::setButtonState() {
    if (m_state == LetterButtonState::kNone || !m_buttonA) return;
    const auto look = LetterButtonState::newerLook(m_state);
    GlobalDrawing::changeButtonWithPlist(look[0], m_buttonA.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(look[1], m_buttonA.get(), engine::kControlStateHighlighted);
    GlobalDrawing::changeButtonWithPlist(look[2], m_buttonA.get(), engine::kControlStateDisabled);
}

void UIEmailLettersCellLayer::onButtonAClicked(engine::Ref*, engine::ControlEvent) {
    if (m_letter) PlayerLogic::create()->acceptRequset(m_letter.get());
}

void UIEmailLettersCellLayer::onButtonBClicked(engine::Ref*, engine::ControlEvent) {
    if (m_buttonB) m_buttonB->setEnabled(false);
    if (!m_letter) return;
    m_letter->del = 1;
    PlayerLogic::create()->acceptRequset(m_letter.get());
}
