// One day cell of the consecutive-login rewards window.
#include "events/UILoginRewardCellNode.h"

#include <string>

#include "data/LoginRewardConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

// Fills one day cell from a login-reward row. The layout reader first passes the named nodes to
// onAssignCCBMemberVariable, which keeps them in the member pointers; initInfo then writes the row
// into them, so it has to run after the layout is read.
UILoginRewardCellNode* UILoginRewardCellNode::create() { return engine::createAutoreleased<UILoginRewardCellNode>(); }

void UILoginRewardCellNode::initInfo(const LoginRewardConfig* row) {
    if (!row) return;
    // Equality, not "up to": with loginDays at 7 the row of day 7 shows its focus, while those of
    // days 6 and 8 hide it.
    if (m_focus) m_focus->setVisible(row->day == GlobalPlayers::get()->ownPlayer.loginDays);
    if (m_day) m_day->setString(std::to_string(row->day));
    if (m_count) m_count->setString("x" + std::to_string(row->num));
    if (m_name) m_name->setString(row->name);
    if (m_icon) {
        m_icon->setScale(0.8f);
        // The row holds the icon's bare name, so the extension is added here.
        GlobalDrawing::changeSpriteWithPlist(row->icon + ".png", m_icon.get());
    }
}

bool UILoginRewardCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pFocusSprite", m_focus)
                            .add("m_pDayLabel", m_day)
                            .add("m_pCountLabel", m_count)
                            .add("m_pNameLabel", m_name)
                            .add("m_pIconSprite", m_icon),
                        memberName, node);
}
