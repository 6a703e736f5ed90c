// The new-year luxury milestones panel.
#include "events/UISpringActiveA.h"

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ScrollView.h"
#include "events/UISpringActiveACell.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Shows the player's luxury above a scrolling list of milestone rewards. The work is done on
// entry: onEnter has createCells load the cells and give each its index, then writes the luxury
// figure. List and label come from the layout, and each is skipped when it isn't bound.
UISpringActiveA* UISpringActiveA::create() { return engine::createAutoreleased<UISpringActiveA>(); }

void UISpringActiveA::onEnter() {
    SeasonalPanel::onEnter();
    createCells();
    if (m_gold) m_gold->setString(std::to_string(GlobalPlayers::get()->ownPlayer.res.degree));
    // The high order draws the list over those siblings in the layout that have a lower one.
    if (m_list && m_list->getParent()) m_list->getParent()->reorderChild(m_list.get(), 1000);
}

void UISpringActiveA::createCells() {
    if (!m_list) return;
    engine::Node* container = m_list->getContainer();
    // onEnter runs each time the panel enters a scene, so the old cells are cleared first;
    // otherwise a second set would pile up on them.
    container->removeAllChildrenWithCleanup(true);
    const engine::Size view = m_list->getViewSize();
    const float h = view.height / 4;
    m_list->setContentSize(engine::Size(view.width, kCells * h));
    // In a view 400 high a cell is 100 and the content 700, so the offset is -300 and cell 0, at y
    // = 600, appears at the top. The false sets this without a scrolling animation.
    m_list->setContentOffset(engine::Point(0, -(kCells * h - view.height)), false);
    for (int i = 0; i < kCells; ++i) {
        auto* cell = dynamic_cast<UISpringActiveACell*>(
            GlobalWindows::openSubUI(UISpringActiveACell::kLayoutFile, UISpringActiveACell::kClassName,
                                     UISpringActiveACellLoader::loader(), container));
        // A cell that fails to load leaves a gap, and the rest keep their rows.
        if (!cell) continue;
        cell->setPosition(engine::Point(0, (kCells - i - 1) * h));
        cell->initInfo(i);
    }
}

void UISpringActiveA::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    // A panel already taken off its parent has nothing left to close.
    if (getParent()) removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UISpringActiveA::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UISpringActiveA::onCloseBtnClicked)}});
}

bool UISpringActiveA::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pScrollView", m_list).add("m_pGoldLabel", m_gold), memberName, node);
}
