// The tip beside a player who is no friend.
#include "social/FriendsOfOtherTip.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/Boxes.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/NeighborRequest.h"

// Shows a player who is not a friend and offers a visit or a friend request. setNeighbor passes
// the bound labels to showPlayer, which also stores the player in m_neighbor; both button handlers
// read that field later, so it has to be set before a button is of use. Each handler closes the
// tip first and then acts on the player it kept.
FriendsOfOtherTip* FriendsOfOtherTip::create() { return engine::createAutoreleased<FriendsOfOtherTip>(); }

void FriendsOfOtherTip::setNeighbor(Neighbor* player) {
    showPlayer(player, m_name.get(), m_level.get(), m_place.get(), m_vip.get(), m_sign.get());
}

// The flag is cleared before the arrow is added, so each call with true works once and later calls
// start afresh.
void FriendsOfOtherTip::setTask(bool task) {
    m_task = task;
    if (!m_task) return;
    m_task = false;
    GlobalWindows::addArrow(this);
    if (engine::Node* arrow = getChildByTag(Boxes::kArrowTag)) {
        // The arrow sits at fixed shares of the tip's size: a tip of 200 by 100 puts it at (168,
        // 32).
        const engine::Size size = getContentSize();
        arrow->setPosition(engine::Point(size.width * 0.84f, size.height * 0.32f));
    }
}

void FriendsOfOtherTip::on_btn_VisitFriend(engine::Ref*, engine::ControlEvent) {
    // This local reference keeps the player alive, because closing may release the tip and
    // m_neighbor with it. After close() only the local is used.
    engine::RefPtr<Neighbor> player(m_neighbor);
    close();
    if (player) PlayerLogic::create()->load(std::to_string(player->id));
}

void FriendsOfOtherTip::on_btn_AddFriend(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<Neighbor> player(m_neighbor);
    close();
    // A null letter means nothing is sent, though the tip has closed by then.
    if (NeighborRequest* letter = NeighborRequest::friendRequestTo(player.get()))
        PlayerLogic::create()->sendNeighborRequset(letter);
}

engine::SEL_CCControlHandler FriendsOfOtherTip::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_VisitFriend", cccontrol_selector(FriendsOfOtherTip::on_btn_VisitFriend)},
                       {"on_btn_AddFriend", cccontrol_selector(FriendsOfOtherTip::on_btn_AddFriend)}});
}

bool FriendsOfOtherTip::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendName", m_name)
                            .add("lab_FriendLV", m_level)
                            .add("lab_FriendPlace", m_place)
                            .add("lab_FriendSignText", m_sign)
                            .add("img_FriendVip", m_vip),
                        memberName, node);
}
