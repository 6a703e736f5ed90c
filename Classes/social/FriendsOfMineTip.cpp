// The tip beside a friend's cell of the older friends window.
#include "social/FriendsOfMineTip.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "social/HintLeaveMessageWin.h"
#include "social/SocialNotifications.h"

namespace {
// Shows a friend's details in a small tip and offers to delete, write to or visit that friend.
// setNeighbor fills the tip and decides which buttons work; ids up to this limit count as system
// friends, who can be neither deleted nor written to. Each button handler acts on the held friend
// and closes the tip, and deletion first goes through a message box.
constexpr int kLastSystemId = 100;
}

FriendsOfMineTip* FriendsOfMineTip::create() { return engine::createAutoreleased<FriendsOfMineTip>(); }

void FriendsOfMineTip::setNeighbor(Neighbor* player, bool withButtons) {
    showPlayer(player, m_name.get(), m_level.get(), m_place.get(), m_vip.get(), m_sign.get());
    // The limit itself is included: id 100 is a system friend, 101 is not. A null player counts as
    // not system.
    const bool system = player && player->id <= kLastSystemId;
    // Only deleting and messaging are switched off here; the visit button stays usable for a
    // system friend.
    if (m_delete && system) m_delete->setEnabled(false);
    if (m_message && system) m_message->setEnabled(false);
    if (withButtons) return;
    // Without buttons all three are hidden and disabled, whatever the id; one that the layout did
    // not bind is skipped.
    for (engine::ControlButton* button : {m_delete.get(), m_message.get(), m_visit.get()}) {
        if (!button) continue;
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void FriendsOfMineTip::on_btn_DelFriend(engine::Ref*, engine::ControlEvent) {
    // Nothing is deleted here: the box gets the name of the confirming notification and the
    // friend's id as text, so the deletion depends on the player's answer.
    if (m_neighbor)
        GlobalWindows::showMessageBox(
            CommonMessage::createWithMessage(kDeleteText, SocialNotifications::kFirendsDeleteOk, "",
                                             engine::String::create(std::to_string(m_neighbor->id))));
    close();
}

void FriendsOfMineTip::on_btn_SendMsg(engine::Ref*, engine::ControlEvent) {
    RootWin* frame = GlobalRegistry::get()->rootWin;
    // The message box needs the root window as its parent. If that, the friend or the loaded box
    // is missing, no box is filled, but the tip still closes.
    if (frame && m_neighbor)
        if (auto* box = dynamic_cast<HintLeaveMessageWin*>(GlobalWindows::openSubUI(
                "hint_LeaveMessage.ccbi", "HintBoxLeaveMessageLayer", HintLeaveMessageWinLoader::loader(), frame)))
            box->setNeighbor(m_neighbor.get());
    // Closing comes after the last use of m_neighbor, since the tip may not outlive it.
    close();
}

void FriendsOfMineTip::on_btn_VisitFriend(engine::Ref*, engine::ControlEvent) {
    // Here the tip closes before the visit starts, so a local reference carries the friend past
    // close, and no member is read afterwards.
    engine::RefPtr<Neighbor> player(m_neighbor);
    close();
    // The visit is a load of that player's data by id, passed as text.
    if (player) PlayerLogic::create()->load(std::to_string(player->id));
}

engine::SEL_CCControlHandler FriendsOfMineTip::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_DelFriend", cccontrol_selector(FriendsOfMineTip::on_btn_DelFriend)},
                       {"on_btn_SendMsg", cccontrol_selector(FriendsOfMineTip::on_btn_SendMsg)},
                       {"on_btn_VisitFriend", cccontrol_selector(FriendsOfMineTip::on_btn_VisitFriend)}});
}

bool FriendsOfMineTip::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Only names meant for the tip itself are bound; false tells the loader that this object did
    // not take the member.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendName", m_name)
                            .add("lab_FriendLV", m_level)
                            .add("lab_FriendPlace", m_place)
                            .add("img_FriendVip", m_vip)
                            .add("lab_FriendSignText", m_sign)
                            .add("btn_DelFriend", m_delete)
                            .add("btn_SendMsg", m_message)
                            .add("btn_VisitFriend", m_visit),
                        memberName, node);
}
