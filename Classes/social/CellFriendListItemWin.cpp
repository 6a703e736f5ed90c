// One player's cell of the older friends window's grid.
#include "social/CellFriendListItemWin.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Boxes.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/util/TipUtil.h"
#include "social/FriendsOfMineTip.h"
#include "social/FriendsOfOtherTip.h"

// Shows one player in a grid and opens that player's tip on a tap. A cell comes from spareOrRead,
// either reused or read from the layout, and setNeighbor then fills it, wiping what the previous
// player left behind. The mine flag given there decides which of two tips a tap opens. A task set
// afterwards with setTask travels to the tip on the first tap that opens one for a player who is
// no friend, and the guide arrow beside the cell goes with it.
CellFriendListItemWin* CellFriendListItemWin::create() { return engine::createAutoreleased<CellFriendListItemWin>(); }

CellFriendListItemWin* CellFriendListItemWin::spareOrRead(ShownRows& grid, engine::Node* content) {
    // A cell that comes from here may still carry its former player, mark and task until
    // setNeighbor runs.
    if (auto* cell = grid.spare<CellFriendListItemWin>()) return cell;
    return dynamic_cast<CellFriendListItemWin*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, CellFriendListItemWinLoader::loader(), content));
}

void CellFriendListItemWin::onEnter() {
    engine::Layer::onEnter();
    if (m_choose) m_choose->setVisible(false);
}

void CellFriendListItemWin::setNeighbor(Neighbor* player, bool mine) {
    // Restoring comes before the new values are written, otherwise it would undo them. The deleted
    // mark and the button are in the list because deleted() changes both.
    m_look.restore(
        {m_level.get(), m_distance.get(), m_name.get(), m_head.get(), m_deleted.get(), m_choose.get(), m_button.get()});
    m_neighbor = player;
    m_mine = mine;
    // A caller that wants the task on this cell has to call setTask after setNeighbor, since each
    // fill clears it.
    m_task = false;
    if (!player) {
        // An emptied cell gives up its old id, so a search by that player's id no longer finds it.
        setTag(kInvalidTag);
        return;
    }
    setTag(player->id);
    if (m_level) m_level->setString(std::to_string(player->level));
    if (m_distance) m_distance->setString(std::to_string(player->dis) + "米");
    if (m_name) m_name->setString(player->nickName);
    if (m_head) GlobalDrawing::setHead(m_head.get(), player->headIcon, -1);
}

engine::Node* CellFriendListItemWin::guideArrowIn(engine::Node* parent) {
    if (!parent) return nullptr;
    // Cells use player ids as tags and may sit under the same parent as the arrow, so the tag
    // alone does not identify it and the type is checked too.
    for (engine::Node* child : parent->getChildren())
        if (child->getTag() == Boxes::kArrowTag && !dynamic_cast<CellFriendListItemWin*>(child)) return child;
    return nullptr;
}

void CellFriendListItemWin::removeGuideArrow(engine::Node* parent) {
    // The search has finished before the removal, so the child list never changes while it is
    // being walked.
    if (engine::Node* arrow = guideArrowIn(parent)) arrow->removeFromParentAndCleanup(true);
}

void CellFriendListItemWin::deleted() {
    if (m_deleted) m_deleted->setVisible(true);
    unscheduleAllSelectors();
    if (m_button) m_button->setEnabled(false);
}

void CellFriendListItemWin::on_btn_FriendCell(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event)) || !m_neighbor) return;
    RootWin* frame = GlobalRegistry::get()->rootWin;
    engine::Node* content = frame ? frame->getContent() : nullptr;
    if (!content) return;
    if (m_mine) {
        auto* tip = dynamic_cast<FriendsOfMineTip*>(GlobalWindows::openSubUI(
            FriendsOfMineTip::kLayoutFile, FriendsOfMineTip::kClassName, FriendsOfMineTipLoader::loader(), content));
        if (!tip) return;
        TipUtil::setTipPosition(tip, this, 0);
        tip->setNeighbor(m_neighbor.get(), true);
        return;
    }
    auto* tip = dynamic_cast<FriendsOfOtherTip*>(GlobalWindows::openSubUI(
        FriendsOfOtherTip::kLayoutFile, FriendsOfOtherTip::kClassName, FriendsOfOtherTipLoader::loader(), content));
    if (!tip) return;
    TipUtil::setTipPosition(tip, this, 0);
    tip->setNeighbor(m_neighbor.get());
    // The task is given up only after the tip has opened. If the tip could not be read, the cell
    // keeps task and arrow and the next tap tries again.
    if (!m_task) return;
    m_task = false;
    tip->setTask(true);
    removeGuideArrow(getParent());
}

engine::SEL_CCControlHandler CellFriendListItemWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_FriendCell", cccontrol_selector(CellFriendListItemWin::on_btn_FriendCell)}});
}

bool CellFriendListItemWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendLV", m_level)
                            .add("lab_FriendDistance", m_distance)
                            .add("lab_FriendName", m_name)
                            .add("img_FriendHeadPic", m_head)
                            .add("img_Deleted", m_deleted)
                            .add("img_ItemChoose", m_choose)
                            .add("btn_FriendCell", m_button),
                        memberName, node);
}
