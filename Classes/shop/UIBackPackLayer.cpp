// The backpack window: props, rewards and materials in a two-column grid.
#include "shop/UIBackPackLayer.h"

#include <vector>

#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIBackPackCellLayer.h"
#include "shop/UIBackPackItemCellLayer.h"

namespace {
// Builds a scrolling grid of cells from the player's items of the type that belongs to the current
// tab. Entering the window, choosing a tab and a change of the owned items all end in fill, which
// expects the old cells to be gone already. A tab change starts at the top, whereas an item change
// saves the scroll offset first and has fill restore it. The window also registers itself with the
// item service, which is how it hears of such changes.
constexpr int kPropsType = 1;     // item type of the props tab
constexpr int kMaterialType = 0;  // item type of the rewards and materials tabs

// Each entry ties a layout member and a selector name to a handler and a tab number; the base
// class receives the table in the constructor and resolveTab looks names up in it.
const ItemGridWin::Tab kTabs[] = {
    {"p", "onPropsBtnClicked", cccontrol_selector(UIBackPackLayer::onPropsBtnClicked), UIBackPackLayer::kTabProps},
    {"r", "onRewardBtnClicked", cccontrol_selector(UIBackPackLayer::onRewardBtnClicked), UIBackPackLayer::kTabRewards},
    {"m", "onMaterialBtnClicked", cccontrol_selector(UIBackPackLayer::onMaterialBtnClicked),
     UIBackPackLayer::kTabMaterials}};

}  // namespace

UIBackPackLayer::UIBackPackLayer() : ItemGridWin(kTabs, kTabProps) {}

UIBackPackLayer* UIBackPackLayer::create() { return engine::createAutoreleased<UIBackPackLayer>(); }

void UIBackPackLayer::onEnter() {
    engine::Layer::onEnter();
    // The container must be fetched before fill, which returns at once without it.
    m_container = m_grid ? m_grid->getContainer() : nullptr;
    markTab(kTabProps);
    fill();
    ItemLogic::create()->setRefreshItems(this);
}

void UIBackPackLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// ---- the grid ----

void UIBackPackLayer::chooseTab(int tab) {
    // Makes the next fill show the top of the new tab instead of the offset saved for the old one.
    m_firstFill = true;
    markTab(tab);
    removeCells();
    fill();
}

void UIBackPackLayer::removeCells() {
    if (m_container) m_container->removeAllChildrenWithCleanup(true);
}

void UIBackPackLayer::fill() {
    if (!m_grid || !m_container) return;
    engine::Array* items = PlayerLogic::create()->getItemsByType(m_tab == kTabProps ? kPropsType : kMaterialType);
    m_count = static_cast<int>(items->count());
    // An empty tab leaves before the offset is touched, so m_firstFill stays as it was and a first
    // fill still to come starts at the top.
    if (m_count == 0) return;
    const engine::Size view = m_grid->getViewSize();
    m_cellWidth = view.width / kColumns;
    m_cellHeight = view.height / kRowsShown;
    // Rounds up, so a half-filled last row counts: 7 items in 2 columns give 3 + 1 = 4 rows, and 6
    // items give 3.
    const int rows = m_count / kColumns + (m_count % kColumns ? 1 : 0);
    m_contentHeight = static_cast<float>(rows) * m_cellHeight;
    // Content shorter than the view is stretched to the view's height; otherwise a few cells would
    // sit at the bottom, as y grows upwards.
    if (m_contentHeight < view.height) m_contentHeight = view.height;
    m_grid->setContentSize(engine::Size(view.width, m_contentHeight));
    if (m_firstFill) {
        // Lines the content's top up with the view's top: with a view of 300 and a content of 400
        // the offset is -100, and with equal heights it is 0.
        m_grid->setContentOffset(engine::Point(0, view.height - m_contentHeight));
        m_firstFill = false;
    } else {
        m_grid->setContentOffset(engine::Point(0, m_savedOffset.y));
    }
    for (int i = 0; i < m_count; ++i) {
        auto* item = dynamic_cast<ItemObj*>(items->objectAtIndex(static_cast<unsigned int>(i)));
        // An entry that is not an ItemObj is skipped, but its index is still used up, so its place
        // in the grid stays empty.
        if (!item) continue;
        const int row = i / kColumns, column = i % kColumns;
        engine::Node* cell = nullptr;
        if (m_tab == kTabProps) {
            auto* props = dynamic_cast<UIBackPackItemCellLayer*>(
                GlobalWindows::openSubUI(UIBackPackItemCellLayer::kLayoutFile, UIBackPackItemCellLayer::kClassName,
                                         UIBackPackItemCellLayerLoader::loader(), nullptr));
            if (props) props->setIconInfo(item);
            cell = props;
        } else {
            auto* material = dynamic_cast<UIBackPackCellLayer*>(
                GlobalWindows::openSubUI(UIBackPackCellLayer::kLayoutFile, UIBackPackCellLayer::kClassName,
                                         UIBackPackCellLayerLoader::loader(), nullptr));
            if (material) material->setIconInfo(item);
            cell = material;
        }
        if (!cell) {
            engine::log(engine::LogLevel::Error, "backpack: a cell could not be read");
            // Stops the whole fill; the cells added so far remain.
            return;
        }
        // Rows are counted from the top but y from the bottom: with cells 100 high and a content
        // of 400, row 0 lies at y 300 and row 3 at y 0. Index 5 is row 2, column 1.
        cell->setPosition(static_cast<float>(column) * m_cellWidth,
                          m_contentHeight - static_cast<float>(row + 1) * m_cellHeight);
        m_container->addChild(cell);
    }
}

void UIBackPackLayer::replaceItemCallBack() {
    // The offset has to be saved before the rebuild, since fill sets the grid's offset from it.
    if (m_grid) m_savedOffset = m_grid->getContentOffset();
    removeCells();
    fill();
}

// ---- buttons ----

void UIBackPackLayer::onPropsBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabProps); }
void UIBackPackLayer::onRewardBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabRewards); }
void UIBackPackLayer::onMaterialBtnClicked(engine::Ref*, engine::ControlEvent) { chooseTab(kTabMaterials); }

void UIBackPackLayer::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeCells();
    // Must come before the removal from the parent, after which this object may no longer exist.
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

// ---- layout binding ----

engine::SEL_CCControlHandler UIBackPackLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    // Both tables are walked, so that a catalogue open over the call lists every name.
    const engine::SEL_CCControlHandler tab = resolveTab(selectorName);
    const engine::SEL_CCControlHandler own = resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClosedBtnClicked", cccontrol_selector(UIBackPackLayer::onClosedBtnClicked)}});
    return tab ? tab : own;
}

bool UIBackPackLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(bindTabs().add("v", m_grid).add("c", m_close), memberName, node);
}
