// One friend's head in the visiting overlay's strip.
#include "social/ViewFriendHomeCell.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Shows one friend as a small head cell and turns a tap on it into a visit. The layout reader
// binds the nodes through onAssignCCBMemberVariable, init then fills them from the Neighbor and
// keeps that record, and the tap handler later takes the id from it. Each bound node is tested
// before use, so a layout lacking one still shows the others.
const engine::Color3B kVipRed(255, 0, 0);
}

ViewFriendHomeCell* ViewFriendHomeCell::create() { return engine::createAutoreleased<ViewFriendHomeCell>(); }

// A null neighbor is stored as well: the nodes keep what they showed, and a later tap does
// nothing.
void ViewFriendHomeCell::init(Neighbor* neighbor) {
    m_neighbor = neighbor;
    if (!neighbor) return;
    if (m_level) m_level->setString(std::to_string(neighbor->level));
    if (m_name) {
        // Only a non-zero vip recolours the label; for other friends it keeps the colour it
        // already has.
        if (neighbor->vip != 0) m_name->setColor(kVipRed);
        m_name->setString(neighbor->nickName);
    }
    if (m_head) GlobalDrawing::setHead(m_head.get(), neighbor->headIcon, m_head->getScale());
    if (m_visited) m_visited->setVisible(neighbor->visited == 1);
}

void ViewFriendHomeCell::onGoFriendHomeBtnClicked(engine::Ref*, engine::ControlEvent) {
    // The numeric id travels as decimal text, so id 1024 is loaded as "1024".
    if (m_neighbor) PlayerLogic::create()->load(std::to_string(m_neighbor->id));
}

engine::SEL_CCControlHandler ViewFriendHomeCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_HeadBack", cccontrol_selector(ViewFriendHomeCell::onGoFriendHomeBtnClicked)}});
}

bool ViewFriendHomeCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_HadVisited", m_visited)
                            .add("lab_FriendLV", m_level)
                            .add("img_FriendHeadPic", m_head)
                            .add("lab_FriendName", m_name),
                        memberName, node);
}
