// The information card of another player: name, title, sex, outfit, city and head, and asking for friendship.
#include "social/FriendsBaseInfoLayer.h"

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Screens.h"
#include "social/NeighborRequest.h"

namespace {
// Shows another player's details on a modal card and offers a friend request or a message to that
// player. openFor loads the layout, which binds the nodes by name, then sets the button, the
// opener and finally the player's data. The card holds the player and the opener by counted
// references, so both last until the buttons need them. Closing by either route goes through
// close, which brings the opener back before the card leaves its parent.
const engine::Color3B kVipRed(255, 0, 0);
constexpr const char* kOutfitSheet = "PersonClothing.plist";
}  // namespace

FriendsBaseInfoLayer* FriendsBaseInfoLayer::create() { return engine::createAutoreleased<FriendsBaseInfoLayer>(); }

FriendsBaseInfoLayer* FriendsBaseInfoLayer::openFor(Neighbor* player, engine::Node* opener, bool addFriends) {
    engine::Node* club = Screens::get().clubScene();
    if (!club) return nullptr;
    // The cast also covers a failed load: a null or a node of another type ends in a null return,
    // before anything is set on the card.
    auto* card = dynamic_cast<FriendsBaseInfoLayer*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, FriendsBaseInfoLayerLoader::loader(), club));
    if (!card) return nullptr;
    card->setAddFriends(addFriends);
    card->setOpener(opener);
    card->setBaseInfo(player);
    return card;
}

bool FriendsBaseInfoLayer::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    setTouchEnabled(true);
    return true;
}

void FriendsBaseInfoLayer::registerWithTouchDispatcher() {
    // The last argument makes the card swallow the touches it claims, and ccTouchBegan claims each
    // one, so they do not reach targeted delegates that come later in the order.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool FriendsBaseInfoLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void FriendsBaseInfoLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The sheet has to be in the cache before setBaseInfo asks for the outfit by its frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kOutfitSheet);
}

void FriendsBaseInfoLayer::setBaseInfo(Neighbor* player) {
    if (!player) return;
    // Kept for the add-friend and message buttons, which act on this player later.
    m_player = player;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (m_name) {
        if (player->vip > 0) m_name->setColor(kVipRed);
        m_name->setString(player->nickName);
    }
    if (m_nick) m_nick->setString(kTitle);
    // Only gender 0 writes a text; for other values the label keeps what it had.
    if (m_sex && player->gender == 0) m_sex->setString(kWomanText);
    if (m_icon) {
        // The frame name is the attire plus ".png"; when the cache has no such frame the holder is
        // left as it was.
        if (engine::SpriteFrame* outfit = frames->spriteFrameByName(player->attire + ".png")) {
            engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(outfit);
            const engine::Size holder = m_icon->getContentSize();
            // A child's position counts from its parent's lower-left corner, so half the size
            // centres it: a holder of 100 by 80 gives (50, 40).
            picture->setPosition(engine::Point(holder.width / 2, holder.height / 2));
            m_icon->addChild(picture);
        }
    }
    if (m_city) m_city->setString(player->city);
    if (m_head)
        if (engine::SpriteFrame* head = frames->spriteFrameByName(player->headIcon)) m_head->setDisplayFrame(head);
}

void FriendsBaseInfoLayer::setAddFriends(bool on) {
    // Both properties change together, so that a hidden button cannot take a tap either.
    if (!m_add) return;
    m_add->setVisible(on);
    m_add->setEnabled(on);
}

void FriendsBaseInfoLayer::close() {
    // A second call does nothing, so the opener is shown and the card removed once only.
    if (m_closed) return;
    m_closed = true;
    if (m_opener) m_opener->setVisible(true);
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void FriendsBaseInfoLayer::onClose(engine::Ref*, engine::ControlEvent) { close(); }

void FriendsBaseInfoLayer::onAddFriends(engine::Ref*, engine::ControlEvent) {
    // close may release the card and its m_player with it, so a local reference keeps the player
    // alive for the request below.
    engine::RefPtr<Neighbor> player(m_player);
    close();
    // During the guide the player sees the notice, but no request is built or sent.
    if (GlobalGuideState::get()->isInGuide()) return GlobalWindows::showMsgWithLabel(kGuideSentText);
    // A null letter means there is nothing to send, and the tap then only closes the card.
    if (NeighborRequest* letter = NeighborRequest::friendRequestTo(player.get()))
        PlayerLogic::create()->sendNeighborRequset(letter);
}

void FriendsBaseInfoLayer::onSendMessage(engine::Ref*, engine::ControlEvent) {
    if (m_player) GlobalWindows::sendMsgToFriends(m_player.get());
}

engine::SEL_CCControlHandler FriendsBaseInfoLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* selectorName) {
    // Selectors are resolved only for the card itself; a null for another target leaves that
    // control to whoever else handles it.
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClose", cccontrol_selector(FriendsBaseInfoLayer::onClose)},
                       {"onAddFriends", cccontrol_selector(FriendsBaseInfoLayer::onAddFriends)},
                       {"onSendMessage", cccontrol_selector(FriendsBaseInfoLayer::onSendMessage)}});
}

bool FriendsBaseInfoLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("nameLabel", m_name)
                            .add("addFriendsBtn", m_add)
                            .add("iconSprite", m_icon)
                            .add("nickLabel", m_nick)
                            .add("sexLabel", m_sex)
                            .add("telLabel", m_tel)
                            .add("cityLabel", m_city)
                            .add("qmLabel", m_qm)
                            .add("headSprite", m_head),
                        memberName, node);
}
