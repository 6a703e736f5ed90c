// An event row with its icon, title and text.
#include "events/UISalesPromotionCellNode.h"

#include "data/EventCf.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// Shows one event row as an icon, a title and a text. The layout reader hands over the three nodes
// through onAssignCCBMemberVariable, and initInfo then fills them from the row, so the layout has
// to be read first.
UISalesPromotionCellNode* UISalesPromotionCellNode::create() {
    return engine::createAutoreleased<UISalesPromotionCellNode>();
}

bool UISalesPromotionCellNode::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISalesPromotionCellNode::initInfo(const EventCf* row) {
    if (!row) return;
    // The icon is passed on unchanged, so the row has to hold the full frame name, extension
    // included.
    GlobalDrawing::changeSpriteWithPlist(row->icon, m_icon.get());
    if (m_name) m_name->setString(row->title);
    if (m_content) m_content->setString(row->content);
}

bool UISalesPromotionCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("m_pIconSprite", m_icon).add("m_pNameLabel", m_name).add("m_pContentLabel", m_content),
        memberName, node);
}
