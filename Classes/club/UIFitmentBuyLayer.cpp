// The decoration shop of the second-generation decorate-mode bar.
#include "club/UIFitmentBuyLayer.h"

#include <algorithm>
#include <vector>

#include "club/DecorationBar.h"
#include "club/UIFitmentOptimize.h"
#include "club/UIItemIconCellLayer.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIItemButtonNode.h"

namespace {

// Runs the decoration shop: a column of category buttons and a two-column grid of item cells
// filled a little at a time. Picking a category clears the grid and calls buildList, which sizes
// the content and resets the counters; the scheduled update then calls loadStep until the rows run
// out. The scroll flag, the kept offset and the shop's position live on the bar behind bar(), so
// they outlast one shop object. onEnter must run before a list is built, because it measures the
// column width and row height. hide only parks the shop off screen, while close removes it.
DecorationBar* bar() { return GlobalRegistry::get()->decorationBar; }

// The null parent leaves the new cell unattached, so the caller has to place it. The result is
// null when the layout yields no cell of this class.
UIItemIconCellLayer* readCell() {
    return dynamic_cast<UIItemIconCellLayer*>(GlobalWindows::openSubUI(UIItemIconCellLayer::kLayoutFile,
                                                                       UIItemIconCellLayer::kClassName,
                                                                       UIItemIconCellLayerLoader::loader(), nullptr));
}

// The negative check has to come before the cast to unsigned, where -1 would turn into a huge
// index. An entry that is not a BuildConfig also gives null.
BuildConfig* rowAt(engine::Array* rows, int index) {
    if (!rows || index < 0 || static_cast<unsigned int>(index) >= rows->count()) return nullptr;
    return dynamic_cast<BuildConfig*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

}  // namespace

UIFitmentBuyLayer::UIFitmentBuyLayer() { GlobalRegistry::get()->fitmentBuyLayer = this; }

UIFitmentBuyLayer::~UIFitmentBuyLayer() { GlobalRegistry::clearEntry(GlobalRegistry::get()->fitmentBuyLayer, this); }

UIFitmentBuyLayer* UIFitmentBuyLayer::create() { return engine::createAutoreleased<UIFitmentBuyLayer>(); }

bool UIFitmentBuyLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool UIFitmentBuyLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

std::string UIFitmentBuyLayer::typeOf(int index) {
    // typeAt may give null, and a std::string must not be built from a null pointer, hence the
    // explicit empty string.
    const char* type = FitmentCategories::typeAt(index);
    return type ? type : std::string();
}

void UIFitmentBuyLayer::onEnter() {
    engine::Layer::onEnter();
    GlobalClubState::get()->fitmentBuyShown = true;
    // show() puts the shop back here after hide() has moved it away.
    if (DecorationBar* b = bar()) b->shopPosition = getPosition();
    if (m_scrollView) {
        const engine::Size view = m_scrollView->getViewSize();
        // The visible area holds two columns and three rows, so one loading step fills exactly one
        // screen of cells.
        m_columnWidth = view.width / columns;
        m_rowHeight = view.height / rowsPerStep;
        m_listContainer = m_scrollView->getContainer();
    }
    // A shop opened for a task gets its category from setButtonByTask, so no first button is
    // pressed here that would load another list.
    if (!bar() || !bar()->openedForTask) {
        // With -1 the first category picked finds no old cells to remove and leaves the bar's
        // scroll flag as it is.
        m_category = -1;
        buildCategoryButtons();
    }
    schedule(schedule_selector(UIFitmentBuyLayer::update), kStepSeconds);
}

void UIFitmentBuyLayer::buildCategoryButtons() {
    if (!m_buttonView) return;
    const engine::Size view = m_buttonView->getViewSize();
    // Five buttons fit the view; the others are reached by scrolling.
    const float h = view.height / 5;
    m_buttonView->setContentSize(engine::Size(view.width, kCategories * h));
    // Content is measured from its lower edge, so this offset brings its top edge level with the
    // top of the view, where the first button stands.
    m_buttonView->setContentOffset(engine::Point(0, view.height - kCategories * h));
    UIItemButtonNode* first = nullptr;
    for (int i = 0; i < kCategories; ++i) {
        auto* button = dynamic_cast<UIItemButtonNode*>(
            GlobalWindows::openSubUI(UIItemButtonNode::kLayoutFile, UIItemButtonNode::kClassName,
                                     UIItemButtonNodeLoader::loader(), m_buttonView->getContainer()));
        if (!button) continue;
        // The y axis points up, so the order is turned round: button 0 gets the highest place and
        // the last one gets y = 0.
        button->setPosition(engine::Point(view.width / 6, static_cast<float>(kCategories - 1 - i) * h));
        button->setMode(UIItemButtonNode::kDecorationShop);
        button->setSprite(i);
        if (i == 0) first = button;
    }
    if (first) {
        m_currentButton = first;
        first->onClicked();
    }
}

void UIFitmentBuyLayer::removeCells() {
    if (!m_listContainer) return;
    // Works on a copy, since each removal changes the container's own child list.
    std::vector<engine::Node*> cells(m_listContainer->getChildren().begin(), m_listContainer->getChildren().end());
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) (*it)->removeFromParentAndCleanup(true);
}

// Unlike setButton, this rebuilds the list even when the index is the category already shown.
void UIFitmentBuyLayer::createItemCell(int index) {
    if (m_category != -1) {
        if (DecorationBar* b = bar()) b->scrollListToTop = true;
        removeCells();
    }
    m_category = index;
    buildList(typeOf(index));
}

void UIFitmentBuyLayer::buildList(const std::string& type) {
    engine::Array* rows = ConfigLogic::create()->getBuildConfigByType(type);
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    if (count == 0) {
        // Nothing of the type on sale: the rows of the last type must not go on loading into the grid.
        m_loading = false;
        m_rows = nullptr;
        return;
    }
    // Rounds up, so 7 items take (7 + 1) / 2 = 4 grid rows, the last one half filled.
    const int gridRows = (count + columns - 1) / columns;
    const engine::Size view = m_scrollView ? m_scrollView->getViewSize() : engine::Size();
    // A short list still gets the full view height, so it hangs from the top. With a view of 300
    // and rows of 100, 3 items need 200 but get 300, and the first row lands at y = 200.
    m_contentHeight = std::max(static_cast<float>(gridRows) * m_rowHeight, view.height);
    m_rowY = m_contentHeight;
    if (m_scrollView) {
        m_scrollView->setContentSize(engine::Size(view.width, m_contentHeight));
        const DecorationBar* b = bar();
        if (!b || b->scrollListToTop)
            m_scrollView->setContentOffset(engine::Point(0, -(m_contentHeight - view.height)));
        else m_scrollView->setContentOffset(engine::Point(0, b->listScrollOffset));
    }
    // The array is held by reference, because the loading steps of later frames go on reading it.
    m_rows = rows;
    m_loading = true;
    m_loadedCount = 0;
}

void UIFitmentBuyLayer::update(float) {
    if (m_loading) loadStep();
}

void UIFitmentBuyLayer::loadStep() {
    const int count = m_rows ? static_cast<int>(m_rows->count()) : 0;
    const bool guide = GlobalGuideState::get()->isInGuide();
    for (int r = 0; r < rowsPerStep; ++r) {
        // m_rowY starts at the content's top edge, so it is lowered before a row is placed and
        // then marks that row's lower edge.
        m_rowY -= m_rowHeight;
        for (int j = 0; j < columns; ++j) {
            // The count runs from 1 and ends one past the total. With 7 rows the first step places
            // 6 cells, and the second places the seventh and stops when the count reaches 8. With
            // exactly 6 rows, a second step is needed to notice the end.
            if (++m_loadedCount > count) {
                m_loading = false;
                return;
            }
            m_nextX = m_columnWidth * static_cast<float>(j);
            UIItemIconCellLayer* cell = readCell();
            BuildConfig* row = rowAt(m_rows.get(), m_loadedCount - 1);
            // The place has been counted already, so a cell that cannot be read leaves a gap and
            // the later ones keep their positions.
            if (!cell || !row) continue;
            cell->setPosition(engine::Point(m_nextX, m_rowY));
            cell->setInfo(row);
            if (m_listContainer) m_listContainer->addChild(cell);
            // In the guide, loading ends at the tagged cell, so nothing after it is placed. The
            // sixth cell is the last one of the first step.
            if (guide && m_category == kGuideCategory && m_loadedCount == kGuideCell) {
                cell->setTag(kGuideCellTag);
                m_loading = false;
                return;
            }
            // Compares codes, not pointers. m_taskRow is kept after the jump, so the hand shows
            // again whenever this row is loaded later.
            if (m_taskRow && m_taskRow->code == row->code) cell->showHand();
        }
    }
}

void UIFitmentBuyLayer::setButtonByTask(BuildConfig* row) {
    if (!row) return;
    m_taskRow = row;
    const std::string& type = row->type;
    m_category = FitmentCategories::indexOf(type);
    engine::Array* rows = ConfigLogic::create()->getBuildConfigByType(type);
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    int passedEven = 0;
    // Walks back from the last item and counts the grid rows below the wanted one; each even index
    // passed opens one such row. With 10 items and the wanted one at index 7, index 8 has been
    // passed, so the offset is the view height minus 2 rows. That puts the fourth of the five grid
    // rows at the top of the view.
    for (int i = count - 1; i >= 0; --i) {
        const BuildConfig* candidate = rowAt(rows, i);
        if (candidate && candidate->code == row->code) {
            const float viewHeight = m_scrollView ? m_scrollView->getViewSize().height : 0;
            if (DecorationBar* b = bar())
                b->listScrollOffset = viewHeight - static_cast<float>(passedEven + 1) * m_rowHeight;
            break;
        }
        if (i % 2 == 0) ++passedEven;
    }
    // Must be cleared before buildList, which otherwise scrolls to the top and ignores the offset
    // just worked out.
    if (DecorationBar* b = bar()) b->scrollListToTop = false;
    buildList(type);
}

void UIFitmentBuyLayer::setButton(int index, const std::string& type) {
    if (index == m_category) return;
    if (m_category != -1) {
        if (DecorationBar* b = bar()) b->scrollListToTop = true;
        removeCells();
    }
    m_category = index;
    buildList(type);
    // Loads the first step at once, so in the guide's category the tagged cell can exist as soon
    // as this returns instead of one timer step later.
    if (GlobalGuideState::get()->isInGuide() && m_loading) loadStep();
}

void UIFitmentBuyLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) { hide(); }

void UIFitmentBuyLayer::hide() {
    // The bar's buttons do nothing while this flag is set, so hiding has to clear it. The shop
    // stays in the scene and keeps its category, and a list still loading goes on.
    GlobalClubState::get()->fitmentBuyShown = false;
    setPosition(engine::Point(-3000, -3000));
}

void UIFitmentBuyLayer::show() {
    GlobalClubState::get()->fitmentBuyShown = true;
    if (DecorationBar* b = bar()) setPosition(b->shopPosition);
}

void UIFitmentBuyLayer::close() {
    if (DecorationBar* b = bar()) {
        // Cleared so that the next shop builds its category buttons again.
        b->openedForTask = false;
        b->scrollListToTop = false;
    }
    // A shop removed while in view would leave the next bar's buttons inert.
    GlobalClubState::get()->fitmentBuyShown = false;
    unscheduleAllSelectors();
    // May release this; nothing of it is touched after.
    removeFromParentAndCleanup(true);
}

void UIFitmentBuyLayer::start() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"wujianicon", "zhuangxiu"}) {
        const std::string picture = std::string(sheet) + ".png";
        // The frames cut from a sheet need its texture, so a sheet whose picture fails to load is
        // skipped and the other is still tried.
        if (engine::Texture2D* texture = textures->addImage(picture))
            frames->addSpriteFramesWithFile(std::string(sheet) + ".plist", texture);
    }
}

void UIFitmentBuyLayer::initData(engine::Array* list, const std::string& type) {
    if (!list) return;
    engine::Array* rows = ConfigLogic::create()->getBuildConfigByType(type);
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    for (int i = 0; i < count; ++i) {
        UIItemIconCellLayer* cell = readCell();
        if (!cell) continue;
        cell->setInfo(rowAt(rows, i));
        list->addObject(cell);
    }
}

void UIFitmentBuyLayer::setCopyData(UIFitmentOptimize* cache) {
    // A new array each time, so a missing cache or an unknown category leaves an empty copy and
    // not the cells of the last call. The cells themselves are shared with the cache.
    m_cachedCells = engine::Array::create();
    engine::Array* cells = cache ? cache->cellsOf(m_category) : nullptr;
    if (!cells) return;
    for (engine::Ref* cell : *cells) m_cachedCells->addObject(cell);
}

void UIFitmentBuyLayer::loadItemObject(int rowCount) {
    const int count = m_cachedCells ? static_cast<int>(m_cachedCells->count()) : 0;
    // Only a call that starts from the very first cell may set the guide tag; later batches add
    // untagged cells.
    bool first = m_loadedCount == 0;
    for (int r = 0; r < rowCount; ++r) {
        m_rowY -= m_rowHeight;
        for (int j = 0; j < columns; ++j) {
            if (m_loadedCount >= count) return;
            auto* cell = dynamic_cast<UIItemIconCellLayer*>(
                m_cachedCells->objectAtIndex(static_cast<unsigned int>(m_loadedCount++)));
            if (!cell || !m_listContainer) continue;
            // A cached cell may still stand in the list of an earlier visit.
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            m_nextX = m_columnWidth * static_cast<float>(j);
            cell->setPosition(engine::Point(m_nextX, m_rowY));
            m_listContainer->addChild(cell);
            if (first) cell->setTag(kGuideCellTag);
            first = false;
        }
    }
}

engine::SEL_CCControlHandler UIFitmentBuyLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UIFitmentBuyLayer::onCloseBtnClicked)}});
}

bool UIFitmentBuyLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // onEnter takes its measures from these two views, so they must be bound by then; the bar adds
    // the shop to the scene only after the layout has been read.
    return BIND_MEMBERS(MemberBindings().add("m_ScrollView", m_scrollView).add("m_pItemButtonScrollView", m_buttonView),
                        memberName, node);
}
