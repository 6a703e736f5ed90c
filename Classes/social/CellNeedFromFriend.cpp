// One friend's cell of the ask-for-an-outfit window.
#include "social/CellNeedFromFriend.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {
// The list's content node, its scroll view, the window.
constexpr int kWindowDepth = 3;
}

CellNeedFromFriend* CellNeedFromFriend::create() { return engine::createAutoreleased<CellNeedFromFriend>(); }

void CellNeedFromFriend::UpdateInfo(Neighbor* neighbor) {
    setChoose(false);
    m_neighbor = neighbor;
    if (!neighbor) return;
    if (m_level) m_level->setString(std::to_string(neighbor->level));
    if (m_name) m_name->setString(neighbor->nickName);
    if (m_head) Global::setHead(m_head.get(), neighbor->icon, -1);
}

void CellNeedFromFriend::on_btn_FriendCell(engine::Ref*, engine::ControlEvent event) {
    if (!Global::instance()->isButtonClick(this, static_cast<int>(event)) || m_chosen) return;
    setChoose(true);
    engine::Node* window = this;
    for (int step = 0; step < kWindowDepth && window; ++step) window = window->getParent();
    // A cell outside the window's grid chooses nothing else.
    if (auto* asking = dynamic_cast<FriendChoice*>(window)) asking->choose(this);
}

void CellNeedFromFriend::setChoose(bool chosen) {
    if (!m_choose) return;
    m_chosen = chosen;
    m_choose->setVisible(chosen);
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
