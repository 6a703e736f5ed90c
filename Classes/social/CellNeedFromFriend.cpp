// One friend cell of the outfit ask-friends window.
#include "social/CellNeedFromFriend.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/NeedFromFriendChooser.h"
#include "social/Neighbor.h"

// Shows one friend and reports a tap to the window that holds the grid. UpdateInfo fills the cell
// and clears its choice; a tap marks the cell and then calls friendCellChosen on the nearest
// ancestor that is a NeedFromFriendChooser. The cell never unmarks its siblings, so keeping a
// single choice is up to that window, through setChoose.
CellNeedFromFriend* CellNeedFromFriend::create() { return engine::createAutoreleased<CellNeedFromFriend>(); }

void CellNeedFromFriend::UpdateInfo(Neighbor* neighbor) {
    // A cell filled again must not keep the former friend's choice. This also happens for a null
    // friend, which otherwise leaves the old texts and head in place.
    setChoose(false);
    m_neighbor = neighbor;
    if (!neighbor) return;
    if (m_level) m_level->setString(std::to_string(neighbor->level));
    if (m_name) m_name->setString(neighbor->nickName);
    if (m_head) GlobalDrawing::setHead(m_head.get(), neighbor->icon, -1);
}

void CellNeedFromFriend::setChoose(bool chosen) {
    // Flag and mark change together, so a cell whose layout has no mark never counts as chosen.
    if (!m_choose) return;
    m_chosen = chosen;
    m_choose->setVisible(chosen);
}

void CellNeedFromFriend::on_btn_FriendCell(engine::Ref*, engine::ControlEvent event) {
    // A tap on the chosen cell is ignored: it neither takes the choice back nor reports it twice.
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event)) || m_chosen) return;
    // The mark is set before the window hears of it, so isChosen() is already true inside
    // friendCellChosen.
    setChoose(true);
    // The window that holds the grid, found by its type rather than a fixed number of parents up.
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* window = dynamic_cast<NeedFromFriendChooser*>(up)) {
            window->friendCellChosen(this);
            return;
        }
}

engine::SEL_CCControlHandler CellNeedFromFriend::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_FriendCell", cccontrol_selector(CellNeedFromFriend::on_btn_FriendCell)}});
}

bool CellNeedFromFriend::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendInfo", m_level)
                            .add("lab_FriendName", m_name)
                            .add("img_FriendHeadPic", m_head)
                            .add("img_ItemChoose", m_choose),
                        memberName, node);
}
