// The spending reward panel.
#include "events/UIGoldCostActiveLayer.h"

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ScrollView.h"
#include "events/UIGoldCostCellNode.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Builds a scrolling list of reward levels under a label with the gold spent. On entering, the
// cells are created once and placed from the top down, while the label is refreshed from the
// player's data on every entry. Each cell is then given its level number and looks after its own
// picture and claim.
UIGoldCostActiveLayer* UIGoldCostActiveLayer::create() { return engine::createAutoreleased<UIGoldCostActiveLayer>(); }

bool UIGoldCostActiveLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIGoldCostActiveLayer::onEnter() {
    engine::Layer::onEnter();
    createCell();
    initInfo();
    if (m_scrollView) m_scrollView->setZOrder(1000);
}

void UIGoldCostActiveLayer::initInfo() {
    if (m_gold) m_gold->setString(std::to_string(GlobalPlayers::get()->ownPlayer.res.useCash));
}

void UIGoldCostActiveLayer::createCell() {
    // Entering again must not add a second set of cells to the container, hence the flag.
    if (!m_scrollView || m_built) return;
    m_built = true;
    const engine::Size view = m_scrollView->getViewSize();
    const float h = view.height / kRowsInView;
    float height = kLevels * h;
    int rows = kLevels;
    // Content shorter than the view is stretched to it, and the rows are then counted from the
    // view's top. With three levels, level 0 would sit at 3h instead of 2h.
    if (view.height > height) {
        height = view.height;
        rows = kRowsInView;
    }
    m_scrollView->setContentSize(engine::Size(view.width, height));
    // The container's origin is at the bottom, so a negative offset is needed to start at level 0.
    // A view 400 high gives rows of 100, content of 700 and an offset of -300.
    m_scrollView->setContentOffset(engine::Point(0, -(height - view.height)));
    for (int i = 0; i < kLevels; ++i) {
        auto* cell = dynamic_cast<UIGoldCostCellNode*>(
            GlobalWindows::openSubUI(UIGoldCostCellNode::kLayoutFile, UIGoldCostCellNode::kClassName,
                                     UIGoldCostCellNodeLoader::loader(), m_scrollView->getContainer()));
        if (!cell) continue;
        // In that example level 0 lies at y 600 and level 6 at y 0. A cell that failed to open
        // leaves its row empty and does not shift the others.
        cell->setPosition(engine::Point(0, (rows - i - 1) * h));
        cell->initInfo(i);
    }
}

void UIGoldCostActiveLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

engine::SEL_CCControlHandler UIGoldCostActiveLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UIGoldCostActiveLayer::onCloseBtnClicked)}});
}

bool UIGoldCostActiveLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pGoldLabel", m_gold).add("m_pScrollView", m_scrollView), memberName,
                        node);
}
