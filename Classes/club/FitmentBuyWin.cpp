// The decoration shop of decorate mode, inside the shared frame.
#include "club/FitmentBuyWin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "club/DecorationDesk.h"
#include "club/FitmentBuyItemCellWin.h"
#include "club/FitmentItemButtonWin.h"
#include "data/ConfigLogic.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"

namespace {

// Runs a shop of two scrolling lists, category buttons and a grid of item cells. The filter
// buttons go through createItemCell, which empties the grid and lets createCell size it and keep
// the filtered rows; the scheduled update then adds rowsPerStep lines of cells per call until the
// rows are used up. onEnter has to measure the item list before a category is shown, because the
// row height enters the content height. Category and scroll offsets outlive the shop in buyWinData
// and, after close, at the decoration desk.
constexpr int kArrowTag = 1000;

// A missing dictionary or key reads as an empty string, which atof turns into 0, so offsets never
// stored start at 0.
std::string textOf(const engine::Dictionary* data, const char* key) {
    const engine::String* value = data ? data->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

}  // namespace

FitmentBuyWin::FitmentBuyWin() : rows(engine::Array::create()) {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = Global::instance()->rootWin) frame->replayAnimation();
    Global::instance()->fitmentBuyWin = this;
}

FitmentBuyWin::~FitmentBuyWin() {
    // What the next shop of this decorate mode opens with.
    if (buyWinData) {
        // Values are kept as text for setWithOldData to parse. The longest "%f" text of a finite
        // float has 47 characters, so the buffer holds it.
        char text[64];
        std::snprintf(text, sizeof text, "%f", m_itemList ? m_itemList->getContentOffset().y : 0.0f);
        buyWinData->setObject(engine::String::create(text), "offset");
        std::snprintf(text, sizeof text, "%d", category);
        buyWinData->setObject(engine::String::create(text), "index");
        std::snprintf(text, sizeof text, "%f", m_categoryList ? m_categoryList->getContentOffset().y : 0.0f);
        buyWinData->setObject(engine::String::create(text), "buttonOffset");
    }
    // The hub may be absent when the shop is destroyed, so it is tested before the entry is
    // cleared.
    if (Global* hub = Global::existing()) Global::clearEntry(hub->fitmentBuyWin, this);
}

FitmentBuyWin* FitmentBuyWin::create() { return engine::createAutoreleased<FitmentBuyWin>(); }

bool FitmentBuyWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void FitmentBuyWin::onEnter() {
    engine::Layer::onEnter();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kIconSheet);
    if (m_itemList) {
        const engine::Size view = m_itemList->getViewSize();
        // Four columns share the width and two rows the height less a margin: a view of 800 by 440
        // gives cells 200 wide and, where RetinaScale(40) is 40, 200 high.
        columnWidth = view.width / 4;
        rowHeight = (view.height - RetinaTools::RetinaScale(40)) / 2;
        m_itemContainer = m_itemList->getContainer();
    }
    if (!m_built) {
        // Entering again (the frame shown once more) keeps the category the shop shows.
        m_built = true;
        // -1 stands for no category shown yet; createItemCell then has no grid to empty and leaves
        // the desk's scroll flag alone.
        category = -1;
        createItemButtonNode();
    }
    // Cells are added from this timer, which spreads the reading of their layouts over several
    // calls.
    schedule(schedule_selector(FitmentBuyWin::update), kLoadInterval);
}

void FitmentBuyWin::onExit() {
    RootWin::leaveHelpPage();
    // A load cut short here keeps its rows and counters, so the schedule of the next onEnter
    // carries on with it.
    unschedule(schedule_selector(FitmentBuyWin::update));
    engine::Layer::onExit();
}

FitmentItemButtonWin* FitmentBuyWin::getCategoryButton(int index) const {
    if (!m_categoryList || !m_categoryList->getContainer()) return nullptr;
    // Finds a button by the tag createItemButtonNode gave it; a child of another type gives null.
    return dynamic_cast<FitmentItemButtonWin*>(m_categoryList->getContainer()->getChildByTag(index));
}

void FitmentBuyWin::createItemButtonNode() {
    if (!m_categoryList) return;
    const float buttonHeight = FitmentItemButtonWin::sizeList(m_categoryList.get(), kCategoryCount);
    const float left = m_categoryList->getViewSize().width / 9;
    for (int i = 0; i < kCategoryCount; ++i) {
        FitmentItemButtonWin* button = FitmentItemButtonWin::openIn(m_categoryList.get());
        if (!button) continue;
        // y grows upwards, so index 0 gets the highest place and the last category lies at 0.
        button->setPosition(engine::Point(left, static_cast<float>(kCategoryCount - i - 1) * buttonHeight));
        button->setMode(0);
        button->setSprite(i);
        button->setTag(i);
    }
    // Pressed after the loop, because the button is looked up by its tag.
    if (FitmentItemButtonWin* wall = getCategoryButton(0)) wall->press();
}

// ---- categories, filter and rows ----

const char* FitmentBuyWin::getItemObjectTypeByButtonIndex(int index) {
    // One past the categories lists them all.
    if (index == kCategoryCount) return "all";
    const char* type = FitmentCategories::typeAt(index);
    return type ? type : "";
}

engine::Array* FitmentBuyWin::getItemObjectInfoByType(const std::string& type) const {
    engine::Array* found = engine::Array::create();
    // Holds the config list while its rows are picked; rows whose sale is not 1 are left out.
    engine::RefPtr<engine::Array> all(ConfigLogic::create()->getBuildConfigByType(type));
    for (unsigned int i = 0; all && i < all->count(); ++i)
        if (auto* row = dynamic_cast<BuildConfig*>(all->objectAtIndex(i)); row && row->sale == 1) found->addObject(row);
    return found;
}

// Filters by luxuryType: 1 drops rows with luxury 0, and 0 drops rows with luxury 1. A row with
// another luxury value passes both filters, and another luxuryType keeps every row.
engine::Array* FitmentBuyWin::colate(engine::Array* list) const {
    engine::Array* kept = engine::Array::create();
    for (unsigned int i = 0; list && i < list->count(); ++i) {
        auto* row = dynamic_cast<BuildConfig*>(list->objectAtIndex(i));
        if (!row) continue;
        if (luxuryType == 1 && row->luxury == 0) continue;
        if (luxuryType == 0 && row->luxury == 1) continue;
        kept->addObject(row);
    }
    return kept;
}

engine::Array* FitmentBuyWin::filteredRows(const std::string& type) const {
    return colate(getItemObjectInfoByType(type));
}

void FitmentBuyWin::on_btn_NormalDecorate(engine::Ref*, engine::ControlEvent) {
    // Set before the grid is rebuilt, since colate reads it. The button of the active filter is
    // disabled, so the same filter cannot be chosen twice in a row.
    luxuryType = 0;
    if (m_normal) m_normal->setEnabled(false);
    if (m_luxury) m_luxury->setEnabled(true);
    createItemCell(category);
}

void FitmentBuyWin::btn_AdvancedDecorate(engine::Ref*, engine::ControlEvent) {
    luxuryType = 1;
    if (m_normal) m_normal->setEnabled(true);
    if (m_luxury) m_luxury->setEnabled(false);
    createItemCell(category);
}

void FitmentBuyWin::releaseCell() {
    // An open buy tip is a child of its cell and goes with it.
    if (m_itemContainer) m_itemContainer->removeAllChildrenWithCleanup(true);
}

void FitmentBuyWin::createItemCell(int index) {
    if (category != -1) {
        // A newly filled grid starts at its top line instead of the remembered offset.
        if (DecorationDesk* window = Global::instance()->decorationDesk) window->scrollListToTop = true;
        releaseCell();
    }
    const char* type = FitmentCategories::typeAt(index);
    createCell(type ? type : "");
}

// Prepares the grid for a type and creates no cell itself; update does that once loading is set.
void FitmentBuyWin::createCell(const std::string& type) {
    engine::RefPtr<engine::Array> found(filteredRows(type));
    if (found->count() == 0) {
        // Nothing of the last category may load into the emptied grid.
        rows = engine::Array::create();
        loading = false;
        loadedCount = 0;
        return;
    }
    const int count = static_cast<int>(found->count());
    // Rounds up: with 4 columns, 9 rows give (9 + 3) / 4 = 3 lines.
    const int lines = (count + columns - 1) / columns;
    const engine::Size view = m_itemList ? m_itemList->getViewSize() : engine::Size();
    // Never less than the view, so a short list still begins at the view's top edge.
    contentHeight = std::max(static_cast<float>(lines) * rowHeight, view.height);
    nextCellY = contentHeight;
    nextCellX = 0;
    DecorationDesk* window = Global::instance()->decorationDesk;
    if (m_itemList) {
        m_itemList->setContentSize(engine::Size(view.width, contentHeight));
        // The top line shows at view height minus content height: a view of 440 over a content of
        // 600 gives -160. With the flag off, the desk's remembered offset is used.
        const float y = !window || window->scrollListToTop ? view.height - contentHeight : window->listScrollOffset.y;
        m_itemList->setContentOffset(engine::Point(0, y));
        m_itemList->setTouchEnabled(count > kScrollFrom);
    }
    // Rows and counter change together, so a category chosen in the middle of a load starts from
    // its own first row.
    rows = found;
    loading = true;
    loadedCount = 0;
}

void FitmentBuyWin::update(float) {
    if (loading) loadItemObject();
    updataDownTag();
}

void FitmentBuyWin::loadItemObject() {
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    for (int line = 0; line < rowsPerStep; ++line) {
        // Lowered before the line is placed: a content height of 600 with rows of 200 puts the
        // lines at 400, 200 and 0.
        nextCellY -= rowHeight;
        for (int c = 0; c < columns; ++c) {
            ++loadedCount;
            // The end is noticed one count past the last row. With 4 rows in 4 columns that is the
            // start of the next line, possibly in the next update, so loading stays true until
            // then.
            if (loadedCount > count) {
                loading = false;
                Global::closeWaitWin();
                return;
            }
            nextCellX = columnWidth * static_cast<float>(c);
            auto* cell = dynamic_cast<FitmentBuyItemCellWin*>(
                Global::openSubUI(FitmentBuyItemCellWin::kLayoutFile, FitmentBuyItemCellWin::kClassName,
                                  FitmentBuyItemCellWinLoader::loader(), m_itemList.get()));
            // The counter has already moved on, so a cell that fails to open leaves a gap and the
            // others keep their places.
            if (!cell) continue;
            cell->setPosition(engine::Point(nextCellX, nextCellY));
            const auto* row =
                static_cast<BuildConfig*>(rows->objectAtIndex(static_cast<unsigned int>(loadedCount - 1)));
            cell->setInfo(row);
            // The first two cells of each four open the tip to the right, the other two to the
            // left.
            cell->tipToRight = (loadedCount - 1) % 4 < 2 ? 1 : 0;
            if (!targetCode.empty() && row->code == targetCode) {
                Global::addArrow(cell);
                // The arrow just added is looked up by its tag and moved to the middle of the
                // cell, nine tenths of the way up.
                if (engine::Node* arrow = cell->getChildByTag(kArrowTag)) {
                    const engine::Size& size = cell->getContentSize();
                    arrow->setPosition(engine::Point(size.width / 2, size.height * 0.9f));
                }
            }
        }
    }
}

void FitmentBuyWin::updataDownTag() {
    // An offset of 0 is the lower end of the list; below it more content lies underneath. The
    // margin of 5 keeps the mark hidden when the list rests almost at the end.
    if (m_downLeft && m_categoryList) m_downLeft->setVisible(m_categoryList->getContentOffset().y < -5);
    if (m_downRight && m_itemList) m_downRight->setVisible(m_itemList->getContentOffset().y < -5);
}

// ---- reopening and the task jump ----

void FitmentBuyWin::setWithOldData() {
    const std::string index = textOf(buyWinData.get(), "index");
    category = index.empty() ? 0 : std::atoi(index.c_str());
    // A shop that never showed a category leaves -1: the next one starts at "wall".
    FitmentItemButtonWin* button = getCategoryButton(category);
    if (!button) button = getCategoryButton(category = 0);
    if (button) button->press();
    if (m_categoryList)
        m_categoryList->setContentOffset(
            engine::Point(0, static_cast<float>(std::atof(textOf(buyWinData.get(), "buttonOffset").c_str()))));
    // Restored after the button press, because filling the grid sets this offset too.
    if (m_itemList)
        m_itemList->setContentOffset(
            engine::Point(0, static_cast<float>(std::atof(textOf(buyWinData.get(), "offset").c_str()))));
    // Only cells still to load close the wait window again.
    if (loading) Global::openWaitWin();
}

void FitmentBuyWin::setButtonByTask(const BuildConfig* row) {
    if (!row) return;
    taskRow = *row;
    const int index = FitmentCategories::indexOf(row->type);
    // A type outside the categories changes nothing but the stored task row.
    if (index < 0) return;
    if (m_categoryList) {
        if (row->type == BuildConfig::TYPE_CHAIR) m_categoryList->setContentOffset(engine::Point(0, -50));
        else if (row->type == BuildConfig::TYPE_BAR) m_categoryList->setContentOffset(engine::Point(0, -100));
        else if (row->type == BuildConfig::TYPE_ORNAMENT) m_categoryList->setContentOffset(engine::Point(0, 0));
    }
    if (FitmentItemButtonWin* button = getCategoryButton(index)) button->press();
    DecorationDesk* window = Global::instance()->decorationDesk;
    const float viewHeight = m_itemList ? m_itemList->getViewSize().height : 0.0f;
    float y = window ? window->listScrollOffset.y : 0.0f;
    engine::RefPtr<engine::Array> list(filteredRows(row->type));
    int n = 0;
    // Counts from the end, so n becomes the number of lines below the wanted row. With 16 rows and
    // the target at index 5, n rises at 12 and 8 to 2; a view of 440 and rows of 200 then give y =
    // 440 - 3 * 200 = -160, which puts the target's line at the top of the view.
    for (int i = static_cast<int>(list->count()) - 1; i >= 0; --i) {
        if (static_cast<BuildConfig*>(list->objectAtIndex(static_cast<unsigned int>(i)))->code == row->code) {
            // loadItemObject puts the arrow on the cell with this code.
            targetCode = row->code;
            y = viewHeight - static_cast<float>(n + 1) * rowHeight;
            if (window) window->listScrollOffset.y = y;
            break;
        }
        if (i % 4 == 0) ++n;
    }
    // createItemCell may have set the flag to true; it must be off before createCell runs, or the
    // grid would start at its top line.
    if (window) window->scrollListToTop = false;
    // Removes cells already in the grid, so the second filling does not double them.
    releaseCell();
    createCell(row->type);
    // Needed when there is no desk, as createCell then scrolls to the top.
    if (m_itemList) m_itemList->setContentOffset(engine::Point(0, y));
}

// ---- kept for callers ----

void FitmentBuyWin::close() {
    Global* hub = Global::instance();
    if (DecorationDesk* window = hub->decorationDesk) {
        // Stored before the removal, while the category and the list can still be read.
        window->shopCategory = category;
        if (m_itemList) window->listScrollOffset = m_itemList->getContentOffset();
        window->secondShop = false;
    }
    hub->fitmentBuyShown = false;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

// Moved far off the screen rather than made invisible; the cells stay and loading goes on. show
// brings the shop back to the desk's position.
void FitmentBuyWin::hide() { setPosition(engine::Point(-3000, -3000)); }

void FitmentBuyWin::show() {
    if (DecorationDesk* window = Global::instance()->decorationDesk) setPosition(window->shopPosition);
}

// The second argument is ignored, and an index without a button does nothing.
void FitmentBuyWin::setButton(int index, int) {
    if (FitmentItemButtonWin* button = getCategoryButton(index)) button->press();
}

// ---- layout binding ----

engine::SEL_CCControlHandler FitmentBuyWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    if (target != this) return nullptr;
    // The layout's selector "on_btn_AdvancedDecorate" leads to a method named without the "on_"
    // prefix.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_NormalDecorate", cccontrol_selector(FitmentBuyWin::on_btn_NormalDecorate)},
                       {"on_btn_AdvancedDecorate", cccontrol_selector(FitmentBuyWin::btn_AdvancedDecorate)}});
}

bool FitmentBuyWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // A name the layout lacks leaves its member null, which is why the lists and buttons are
    // tested before use.
    return BIND_MEMBERS(MemberBindings()
                            .add("img_DownTagLeft", m_downLeft)
                            .add("img_DownTagRight", m_downRight)
                            .add("btn_NormalDecorate", m_normal)
                            .add("btn_AdvancedDecorate", m_luxury)
                            .add("scr_ItemArea", m_itemList)
                            .add("scr_MenuITemArea", m_categoryList),
                        memberName, node);
}
