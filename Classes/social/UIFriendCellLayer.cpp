// One friend row of the newer windows.
#include "social/UIFriendCellLayer.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Boxed.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

// Shows one friend in a row built from a layout and reacts to taps on it according to the mode.
// The parts are looked up by tag under the bound "friend" sprite, so init() must run after the
// layout's members are assigned, or it finds no parts to fill. A picker tap turns the mark on and
// reports the row's tag by notification; a visiting tap loads that friend through PlayerLogic. The
// mark's visibility is itself the selection state that isSelected() and deSelect() work on.
UIFriendCellLayer* UIFriendCellLayer::create() { return engine::createAutoreleased<UIFriendCellLayer>(); }

engine::Node* UIFriendCellLayer::part(int tag) const { return m_friend ? m_friend->getChildByTag(tag) : nullptr; }

// A null neighbor still replaces the held record and the mode, but leaves the labels and pictures
// as they were.
void UIFriendCellLayer::init(Neighbor* neighbor, int mode) {
    m_neighbor = neighbor;
    m_mode = mode;
    if (!neighbor) return;
    if (auto* level = dynamic_cast<engine::LabelTTF*>(part(kLevelTag)))
        level->setString(std::to_string(neighbor->level));
    if (auto* name = dynamic_cast<engine::LabelTTF*>(part(kNameTag))) {
        name->setString(neighbor->nickName);
        // The layout's own colour stays for a friend without vip.
        if (neighbor->vip > 0) name->setColor(engine::Color3B(255, 0, 0));
    }
    // An uploaded head ("head_<id>_<stamp>.png") is a downloaded file, not a frame of the head sheet.
    auto* head = dynamic_cast<engine::Sprite*>(part(kHeadTag));
    // rfind with position 0 can match only at the start, so this is a prefix test:
    // "head_12_34.png" goes to setHead, while a name with "head_" further in is looked up as a
    // frame.
    if (neighbor->icon.rfind("head_", 0) == 0) GlobalDrawing::setHead(head, neighbor->icon, -1);
    else GlobalDrawing::changeSpriteWithPlist(neighbor->icon, head);
    // A picker row hides the flag even for a visited friend.
    if (m_flag) m_flag->setVisible(neighbor->visited == 1 && mode == 1);
}

bool UIFriendCellLayer::isSelected() const {
    const engine::Node* mark = part(kMarkTag);
    return mark && mark->isVisible();
}

void UIFriendCellLayer::deSelect() {
    if (engine::Node* mark = part(kMarkTag)) mark->setVisible(false);
}

// Modes other than 0 and 1 ignore the tap.
void UIFriendCellLayer::onFriendSelectClick(engine::Ref*, engine::ControlEvent) {
    if (m_mode == 0) {
        if (engine::Node* mark = part(kMarkTag)) mark->setVisible(true);
        // The listener learns only the tag, so the owner must give each row a distinct one. Marks
        // on other rows are not cleared here; deSelect() does that for one row.
        engine::NotificationCenter::getInstance()->postNotification(kSelectNotification,
                                                                    engine::Integer::create(getTag()));
    } else if (m_mode == 1 && m_neighbor) {
        PlayerLogic::create()->load(std::to_string(m_neighbor->id));
    }
}

engine::SEL_CCControlHandler UIFriendCellLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onFriendSelectButton", cccontrol_selector(UIFriendCellLayer::onFriendSelectClick)}});
}

bool UIFriendCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("friend", m_friend).add("m_pFlagSprite", m_flag), memberName, node);
}
