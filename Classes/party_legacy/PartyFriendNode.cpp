// One friend card of the older party room's invite window.
#include "party_legacy/PartyFriendNode.h"

#include <cstdio>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

// Shows one friend and lets a tap switch the card between chosen and not chosen. setNeighbor fills
// the labels and places the picture, and needs the layout's nodes to be bound already. Each
// accepted tap flips the flag, updates the tick and posts the friend, so the listener can keep its
// own list without asking the cards.
PartyFriendNode* PartyFriendNode::create() { return engine::createAutoreleased<PartyFriendNode>(); }

engine::SEL_CCControlHandler PartyFriendNode::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onGGAction", cccontrol_selector(PartyFriendNode::onClickBtn)}});
}

bool PartyFriendNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("ggSpirte", m_tick)
                            .add("iconNode", m_iconNode)
                            .add("nameLabel", m_name)
                            .add("lvlLabel", m_level),
                        name, node);
}

void PartyFriendNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The flag decides the tick from the start, whatever visibility the layout gave it.
    if (m_tick) m_tick->setVisible(m_chosen);
}

void PartyFriendNode::setNeighbor(Neighbor* friendRecord) {
    // The record is retained. Null clears it but leaves the old name, level and picture on show.
    m_friend = friendRecord;
    if (!friendRecord) return;
    if (m_name) m_name->setString(friendRecord->nickName);
    char level[24];
    std::snprintf(level, sizeof level, "Lv%d", friendRecord->level);
    if (m_level) m_level->setString(level);
    // The picture is added beside the icon node, not inside it, so the node's position can be
    // copied unchanged.
    engine::Node* holder = m_iconNode ? m_iconNode->getParent() : nullptr;
    if (!holder) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(friendRecord->icon);
    // A picture from an earlier call is found by its tag and reused, so pictures do not pile up.
    // If the new frame is missing, the old picture stays.
    if (auto* picture = dynamic_cast<engine::Sprite*>(holder->getChildByTag(kPictureTag))) {
        if (frame) picture->setDisplayFrame(frame);
        return;
    }
    // A missing frame still gives an empty sprite, which a later call can fill.
    engine::Sprite* picture = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
    picture->setPosition(m_iconNode->getPosition());
    holder->addChild(picture, 0, kPictureTag);
}

void PartyFriendNode::onClickBtn(engine::Ref* sender, engine::ControlEvent) {
    // A card scrolled mostly out of view takes no tap.
    engine::ScrollView* view = nullptr;
    // Climbs the parents and stops at the nearest scroll view; a card outside one gets null.
    for (engine::Node* up = getParent(); up && !view; up = up->getParent())
        view = dynamic_cast<engine::ScrollView*>(up);
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The range test needs both a scroll view and a sender node; a direct call without a sender
    // always toggles.
    if (view && button && !GlobalDrawing::inScrollRange(view, button)) return;
    m_chosen = !m_chosen;
    if (m_tick) m_tick->setVisible(m_chosen);
    // The flag is already flipped here, so the first tap posts the add and the second the remove.
    engine::NotificationCenter::getInstance()->postNotification(m_chosen ? "INVITE_FRIEND_ADD" : "INVITE_FRIEND_REMOVE",
                                                                m_friend.get());
}
