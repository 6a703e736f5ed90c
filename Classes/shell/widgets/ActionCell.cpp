// Flying item icon.
#include "shell/widgets/ActionCell.h"

#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// A cell is created, has its icon bound by member name from the layout, and is then started
// through setIconInfo. The sequence run there ends in completeCallback, which takes the cell off
// its parent.
ActionCell* ActionCell::create() { return engine::createAutoreleased<ActionCell>(); }

bool ActionCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("img_Icon", m_icon), memberName, node);
}

void ActionCell::onExit() {
    TemplateWin::onExit();
    // The manager may outlive this cell if others hold it, so the delegate is cleared to leave no
    // dangling pointer, but only while it is still this cell.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager.reset();
}

void ActionCell::setAnimationManager(engine::AnimationManager* manager) {
    m_animationManager = engine::RefPtr<engine::AnimationManager>(manager);
}

void ActionCell::setIconInfo(const std::string& iconName, engine::FiniteTimeAction* action) {
    GlobalDrawing::changeSpriteWithPlist(iconName, m_icon.get());
    // Without an action nothing schedules the removal, and the cell stays until someone else
    // removes it.
    if (!action) return;
    runAction(engine::Sequence::create(
        action, engine::CallFuncN::create(this, callfuncN_selector(ActionCell::completeCallback))));
}

void ActionCell::completeCallback(engine::Node*) { removeFromParentAndCleanup(true); }
