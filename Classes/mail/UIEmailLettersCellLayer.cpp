// One letter row of the newer mailbox: a friend request, a gift or a request for an item.
#include "mail/UIEmailLettersCellLayer.h"

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "mail/LetterButtonState.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"

namespace {

// Adds to the shared letter row the sender's head and a picture of the letter's first item. The
// layout reader binds the two extra sprites through addMembers, and showLetter then works in
// steps: it settles whether there is an item code, draws the head, and draws the icon only if a
// code was found. The scales fit the three kinds of picture to the row.
constexpr float kHeadScale = 0.8f;
constexpr float kOutfitScale = 0.65f;
constexpr float kItemScale = 0.73f;

}  // namespace

UIEmailLettersCellLayer* UIEmailLettersCellLayer::create() {
    return engine::createAutoreleased<UIEmailLettersCellLayer>();
}

UIEmailLettersCellLayer::UIEmailLettersCellLayer()
    : LetterRow({"onButtonAClicked", "onButtonBClicked", "m_idLabel", "m_nameLabel", "m_textLabel",
                 "m_playerIocnSprite", "m_buttonA", "m_buttonB", LetterButtonState::newerLook}) {}

void UIEmailLettersCellLayer::addMembers(MemberBindings& members) {
    members.add("m_lettersIconSprite", m_itemIcon).add("m_pLettersIconBgSprite", m_itemFrame);
}

void UIEmailLettersCellLayer::showLetter(const NeighborRequest& letter) {
    std::string code;
    // Types 0 and 3 never look for an item, so their code stays empty and the icon step below is
    // passed over.
    if (m_type != 0 && m_type != 3) {
        if (const engine::Dictionary* entry = firstItem()) code = ReplyValues::text(entry, "code");
    } else {
        if (m_itemIcon) m_itemIcon->setVisible(false);
        if (m_itemFrame) m_itemFrame->setVisible(false);
    }
    if (m_head) {
        GlobalDrawing::changeSpriteWithPlist(letter.senderHead, m_head.get());
        m_head->setScale(kHeadScale);
    }
    // The code is also empty when the letter has no first item; picture and scale then stay as
    // they are.
    if (m_itemIcon && !code.empty()) {
        ConfigLogic* config = ConfigLogic::create();
        if (m_itemKind == 0) {
            // An outfit code the config does not know keeps the current picture, but the scale is
            // still set. Kinds other than 0 and 1 change neither.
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
