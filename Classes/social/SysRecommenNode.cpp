// One recommended player's card in the add-friends hub.
#include "social/SysRecommenNode.h"

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/Neighbor.h"

// Fills a card with a player's name and picture and, on a tap, swaps the surrounding hub window
// for that player's information card. The layout loader binds label and sprite by name through the
// two resolver methods, so setNeighbor has a visible effect only after loading.
SysRecommenNode* SysRecommenNode::create() { return engine::createAutoreleased<SysRecommenNode>(); }

void SysRecommenNode::setNeighbor(Neighbor* player) {
    // Stored even when null, so the card never keeps the previous player for a later tap.
    m_player = player;
    if (!player) return;
    if (m_name) {
        m_name->setString(player->nickName);
        if (player->vip > 0) m_name->setColor(engine::Color3B(255, 0, 0));
    }
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (m_icon && cache->hasSpriteFrame(player->headIcon))
        m_icon->setDisplayFrame(cache->spriteFrameByName(player->headIcon));
}

void SysRecommenNode::onClickButton(engine::Ref*, engine::ControlEvent) {
    // The card, its strip, and the strip's holder: the hub window.
    engine::Node* hub = getParent() ? getParent()->getParent() : nullptr;
    if (hub) hub->setVisible(false);
    // Holds this card until the method ends, in case opening the other window drops the last
    // reference to it.
    engine::RefPtr<SysRecommenNode> keep(this);
    FriendsBaseInfoLayer* card = FriendsBaseInfoLayer::openFor(m_player.get(), hub, true);
    if (card) GlobalWindows::removeHand(card);
}

engine::SEL_CCControlHandler SysRecommenNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    // Returning null leaves selectors meant for other targets to them.
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClickButton", cccontrol_selector(SysRecommenNode::onClickButton)}});
}

bool SysRecommenNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("iconSprite", m_icon).add("nameLabel", m_name), memberName, node);
}
