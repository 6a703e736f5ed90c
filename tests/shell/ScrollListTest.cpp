// The row-by-row list (rows, cell layout, drawing ticks, delegate states) and the horizontal pager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "shell/widgets/CFScrollCellNode.h"
#include "shell/widgets/CFScrollLayer.h"
#include "shell/widgets/PagedScrollLayer.h"
#include "support/FreshFiles.h"
#include "support/InputTest.h"

using namespace engine;

namespace {

// Drives two scrolling widgets through real ticks and simulated touches. The list tests hand an
// Array of Strings to loadingDataAry, call reloadData and then advance time with step, since rows
// appear one per tick. SampleList builds each cell from its string and leaves the string on it as
// user object, which is how cellNames reads back what was laid out. StateLog records the reported
// states and can run a callback in the middle of a tick. The pager tests drag across plain layers
// and compare the chosen page, the layer's position and the calls gathered in the fixture's log.
Array* items(int n) {
    Array* a = Array::create();
    for (int i = 0; i < n; ++i) a->addObject(String::createWithFormat("item%d", i));
    return a;
}

// Cells of 40 x 30; an item named "none" makes no cell.
class SampleList : public CFScrollLayer {
public:
    // Raises both counts to at least 2 before init, so a request for 1 and 1 gives a list of 2 by
    // 2. After autorelease the caller owns no reference, so the list has to be added to a parent
    // to stay alive.
    static SampleList* create(const Size& size, int rows, int perRow) {
        auto* list = new SampleList();
        list->init(size, std::max(rows, 2), std::max(perRow, 2));
        list->autorelease();
        return list;
    }
    // The cast is unchecked, so the data array may hold nothing but Strings. Returning null leaves
    // the item out of its row.
    Node* getNode(Ref* item) override {
        const std::string& name = static_cast<String*>(item)->getString();
        if (name == "none") return nullptr;
        Node* cell = Node::create();
        cell->setContentSize(Size(40, 30));
        cell->setUserObject(item);
        return cell;
    }
};

struct StateLog : CFScrollLayerDelegate {
    std::vector<int> states;
    std::function<void(ScrollState)> then;
    void recvScrollDataState(ScrollState s) override {
        states.push_back(s);
        // Runs after the state is stored, so the log stays complete even when the callback removes
        // the list that is reporting.
        if (then) then(s);
    }
};

// Gives the names in child order. Each child needs a String as its user object, which
// SampleList::getNode sets.
std::vector<std::string> cellNames(const Node* row) {
    std::vector<std::string> out;
    for (Node* cell : row->getChildren()) out.push_back(static_cast<String*>(cell->getUserObject())->getString());
    return out;
}

class ScrollListTest : public InputTest {
protected:
    // Container rows from the top down.
    static std::vector<Node*> rows(CFScrollLayer* list) { return list->getScrollView()->getContainer()->getChildren(); }
};

}  // namespace

TEST_F(ScrollListTest, RowCountGeometryAndOneRowPerTick) {
    // The expected row counts equal items / perRow in whole numbers plus 1, but at least the
    // visible rows. 4 items at 2 per row give 4 / 2 + 1 = 3 rows, the last one empty; 1 item at 3
    // per row gives 1, raised to the 4 visible.
    struct Case {
        int items, perRow, visible;
        int rows;
        std::vector<int> cellsPerRow;
    } cases[] = {
        {4, 2, 2, 3, {2, 2, 0}}, {1, 3, 4, 4, {1, 0, 0, 0}}, {0, 2, 3, 3, {0, 0, 0}},
        {5, 2, 2, 3, {2, 2, 1}}, {7, 1, 1, 4, {2, 2, 2, 1}},  // counts below 2 become 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        StateLog log;
        CFScrollLayer* list = SampleList::create(Size(240, 120), c.visible, c.perRow);
        // SampleList::create raises the counts itself, so the base class's own minimum is checked
        // on a separate CFScrollLayer. The list under test is then a fresh 2 by 2 SampleList.
        if (c.visible < 2 || c.perRow < 2)
            list = [&] {
                auto* l = CFScrollLayer::create(Size(240, 120), c.visible, c.perRow);
                EXPECT_EQ(l->getVisibleRows(), 2);
                EXPECT_EQ(l->getItemsPerRow(), 2);
                return SampleList::create(Size(240, 120), 2, 2);
            }();
        list->setDelegate(&log);
        scene()->addChild(list);
        list->loadingDataAry(items(c.items));
        list->reloadData();
        const int rowHeight = 120 / list->getVisibleRows();
        EXPECT_EQ(list->getScrollView()->getContentSize(), Size(240, c.rows * rowHeight));
        // Puts the top of the content at the top of the view. 3 rows of 60 are 180 high, so the
        // offset is 120 - 180 = -60.
        EXPECT_EQ(list->getScrollView()->getContentOffset(), Point(0, 120 - c.rows * rowHeight));
        for (int tick = 1; tick <= c.rows; ++tick) {
            step(0.1f);
            ASSERT_EQ(rows(list).size(), static_cast<std::size_t>(tick));
            Node* row = rows(list).back();
            // y grows upwards, so with 3 rows of 60 the ticks place rows at 120, 60 and 0.
            EXPECT_EQ(row->getPosition(), Point(0, (c.rows - tick) * rowHeight)) << "filled from the top";
            EXPECT_EQ(row->getContentSize(), Size(240, rowHeight));
            EXPECT_EQ(static_cast<int>(row->getChildrenCount()), c.cellsPerRow[tick - 1]);
        }
        // One tick beyond the last row is needed for the list to notice that nothing is left and
        // report the end.
        step(0.1f);
        std::vector<int> expected{ScrollStateAddData};
        // One loading state for each row tick and one for the closing tick: 3 rows give four of
        // them between the add and end states.
        expected.insert(expected.end(), c.rows + 1, ScrollStateDataLoading);
        expected.push_back(ScrollStateDataEnd);
        EXPECT_EQ(log.states, expected);
        EXPECT_FALSE(list->isLoadingRows());
        step(0.1f, 3);
        EXPECT_EQ(log.states.size(), expected.size());
        // The list stays in the scene after this pass while log goes out of scope, so the list
        // must not keep pointing to it.
        list->setDelegate(nullptr);
    }
}

TEST_F(ScrollListTest, CellsAreCentredInTheirColumnsAndAMissingCellLeavesAGapAtTheEnd) {
    CFScrollLayer* list = SampleList::create(Size(240, 120), 2, 3);
    scene()->addChild(list);
    Array* data = items(6);
    // Index 1 falls in the first row of three, so item2 moves up into the second column.
    data->replaceObjectAtIndex(1, String::create("none"));
    list->loadingDataAry(data);
    list->reloadData();
    // Two ticks draw the two rows that hold items.
    step(0.1f, 2);
    Node* first = rows(list)[0];
    EXPECT_EQ(cellNames(first), (std::vector<std::string>{"item0", "item2"}));
    // Columns of 80: cells of 40 x 30 at (20, 15) and (100, 15) in a row 60 high.
    EXPECT_EQ(first->getChildByTag(1000)->getPosition(), Point(20, 15));
    EXPECT_EQ(first->getChildByTag(1001)->getPosition(), Point(100, 15));
    EXPECT_EQ(first->getChildByTag(1002), nullptr);
    EXPECT_EQ(cellNames(rows(list)[1]), (std::vector<std::string>{"item3", "item4", "item5"}));
    EXPECT_EQ(list->getScrollViewForNode(), first->getChildByTag(1000));
}

// With two items per row the first row gets no cell at all, so the result stays null until the
// second tick draws "late".
TEST_F(ScrollListTest, GuideCellIsTheFirstRowThatHasOne) {
    CFScrollLayer* list = SampleList::create(Size(240, 120), 2, 2);
    scene()->addChild(list);
    Array* data = Array::create();
    for (const char* name : {"none", "none", "late", "none"}) data->addObject(String::create(name));
    list->loadingDataAry(data);
    list->reloadData();
    EXPECT_EQ(list->getScrollViewForNode(), nullptr);
    step(0.1f);
    EXPECT_EQ(list->getScrollViewForNode(), nullptr) << "the first row is empty";
    step(0.1f);
    ASSERT_NE(list->getScrollViewForNode(), nullptr);
    EXPECT_EQ(static_cast<String*>(list->getScrollViewForNode()->getUserObject())->getString(), "late");
}

TEST_F(ScrollListTest, NewDataOrADelegateThatDropsTheListInterruptsTheDrawing) {
    StateLog log;
    CFScrollLayer* list = SampleList::create(Size(240, 120), 2, 2);
    list->setDelegate(&log);
    scene()->addChild(list);
    list->loadingDataAry(items(10));
    list->reloadData();
    step(0.1f);
    // New data during a tick: the tick draws nothing more and the drawing stops.
    log.then = [&](ScrollState s) {
        // This runs inside the list's own tick, before that tick has added its row. The row from
        // the first tick stays, so the count below is still 1.
        if (s == ScrollStateDataLoading) list->loadingDataAry(items(1));
    };
    step(0.1f);
    EXPECT_EQ(rows(list).size(), 1u);
    EXPECT_FALSE(list->isLoadingRows());
    // The window closes the list while it draws: nothing is touched after.
    log.then = [&](ScrollState) { list->removeFromParent(); };
    list->reloadData();
    // One item makes two rows here, so three ticks would be enough to reach the end state if
    // drawing went on. The last state logged is still a loading one, which shows that it stopped.
    step(0.1f, 3);
    EXPECT_EQ(log.states.back(), ScrollStateDataLoading);
}

TEST_F(ScrollListTest, BaseCellsComeFromTheLayoutFileTheItemNames) {
    testsupport::FreshFiles files;
    LayoutNode cell("Node");
    cell.prop("contentSize", {50, 20}).prop("tag", 7);
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically("cell.ccbi", layoutText(cell)));
    CFScrollLayer* list = CFScrollLayer::create(Size(240, 120), 2, 2);
    scene()->addChild(list);
    Array* data = Array::create();
    // Both names share one row. The missing file yields no cell, so the cell from the second name
    // takes tag 1000.
    for (const char* name : {"missing.ccbi", "cell.ccbi"}) data->addObject(String::create(name));
    list->loadingDataAry(data);
    list->reloadData();
    step(0.1f);
    Node* row = rows(list)[0];
    ASSERT_EQ(row->getChildrenCount(), 1u);
    EXPECT_EQ(row->getChildByTag(1000)->getContentSize(), Size(50, 20));
    EXPECT_EQ(list->getScrollView()->getContainer()->getTag(), CFScrollLayer::kContainerTag);
}

namespace {

struct PagerLog : PagedScrollLayerDelegate {
    int started = 0;
    std::vector<int> reached;
    void scrollingStarted(PagedScrollLayer*) override { ++started; }
    void scrolledToPage(PagedScrollLayer*, int page) override { reached.push_back(page); }
};

class PagerTest : public InputTest {
protected:
    // Each pager in a test reports to the same log, so a test that makes several has to clear it
    // in between. Zero pages passes an empty array, not null.
    PagedScrollLayer* pager(int pages) {
        Array* list = Array::create();
        for (int i = 0; i < pages; ++i) list->addObject(Layer::create());
        PagedScrollLayer* p = PagedScrollLayer::nodeWithLayers(list, 0);
        p->setDelegate(&log);
        scene()->addChild(p);
        return p;
    }
    // A horizontal drag at height y in steps of 10.
    static void swipe(float fromX, float toX, float y = 100) {
        // The step count is the distance divided by 10, so 400 to 200 makes 20 moves.
        InputDriver::drag(Point(fromX, y), Point(toX, y), static_cast<int>(std::fabs(toX - fromX) / 10));
    }
    // friendHomePage lives in a global object that outlasts a test, and the pager writes its page
    // there, so each test starts it again from 0.
    void SetUp() override {
        InputTest::SetUp();
        Global::instance()->friendHomePage = 0;
    }
    PagerLog log;
};

}  // namespace

TEST_F(PagerTest, PagesSitSideBySideAndTheNearestPageRoundsAHalfDown) {
    PagedScrollLayer* p = pager(3);
    const auto& pages = p->getPages()->data();
    for (int i = 0; i < 3; ++i) {
        auto* page = static_cast<Node*>(pages[i]);
        EXPECT_EQ(page->getPosition(), Point(480.0f * i, 0));
        EXPECT_EQ(page->getParent(), p);
    }
    EXPECT_EQ(p->getPagesIndicatorPosition(), Point(240, 40));
    EXPECT_EQ(p->getMarginOffset(), 480);
    // Pages are 480 wide, so -240 is exactly half way and still counts as page 0, while -241 is
    // page 1. Positions beyond either end give the first or last page.
    const std::pair<float, int> cases[] = {{0, 0}, {-240, 0}, {-241, 1}, {-720, 1}, {-721, 2}, {100, 0}, {-5000, 2}};
    for (auto [x, page] : cases) {
        // The argument below is the same each time; the answer follows from the layer's own x.
        p->setPositionX(x);
        EXPECT_EQ(p->pageNumberForPosition(Point()), page) << x;
    }
}

TEST_F(PagerTest, ReleaseSettlesOnTheCurrentNearestOrNeighbouringPage) {
    struct Case {
        int start;
        float from, to;
        int page;
    } cases[] = {
        {0, 400, 310, 0},  // 60 past the slide start: back
        {0, 400, 250, 1},  // 120: nearest is still 0, so the next page
        {0, 470, 10, 1},   // 430: nearest is 1
        {1, 100, 300, 0},  // rightwards: the previous page
        {2, 400, 250, 2},  // leftwards on the last page: back onto it
        {0, 100, 300, 0},  // rightwards on the first page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from - c.to);
        PagedScrollLayer* p = pager(3);
        // No tick runs before the drag, so selectPage has to place the layer at once for the
        // position check below to hold.
        p->selectPage(c.start);
        // Drops what earlier cases and selectPage may have reported, so that only this release
        // counts.
        log.reached.clear();
        InputDriver::touchBegan(0, c.from, 100);
        const int steps = static_cast<int>(std::fabs(c.to - c.from) / 10);
        for (int i = 1; i <= steps; ++i) InputDriver::touchMoved(0, c.from + (c.to - c.from) * i / steps, 100);
        // While sliding the layer follows the finger from where sliding began, past the end pages too.
        const float slideStart = c.from + (c.to > c.from ? 30.0f : -30.0f);
        // The first 30 units only start the slide and do not move the layer. From 400 to 250
        // sliding begins at 370, so x is 250 - 370 = -120; from page 1, 100 to 300 gives -480 +
        // 170 = -310.
        EXPECT_FLOAT_EQ(p->getPositionX(), -480.0f * c.start + (c.to - slideStart));
        InputDriver::touchEnded(0, c.to, 100);
        // The page is decided on release, before any tick; the layer reaches its place only during
        // the ticks below.
        EXPECT_EQ(p->getCurrentScreen(), c.page);
        EXPECT_EQ(Global::instance()->friendHomePage, c.page);
        step(0.1f, 4);
        EXPECT_FLOAT_EQ(p->getPositionX(), -480.0f * c.page);
        // One report for each release, also when the layer returns to the page it came from.
        EXPECT_EQ(log.reached, std::vector<int>{c.page});
        p->removeFromParent();
    }
}

TEST_F(PagerTest, BottomFifthOnlyWhenTheTouchTypeIsOff) {
    PagedScrollLayer* p = pager(2);
    p->setTouchType(false);
    // A fifth of 320 is 64, so a touch at 80 is ignored and the one at 48 is taken.
    swipe(400, 200, 320 * 0.25f);
    EXPECT_EQ(p->getCurrentScreen(), 0);
    EXPECT_EQ(log.started, 0);
    swipe(400, 200, 320 * 0.15f);
    EXPECT_EQ(p->getCurrentScreen(), 1);
    EXPECT_EQ(log.started, 1);
}

TEST_F(PagerTest, SlidingStealsTheTouchFromTheCellsButShortMovesLeaveIt) {
    struct Cell : Layer {
        int began = 0, ended = 0, cancelled = 0;
        // Accepts a touch wherever it falls, so the cell also hears drags made while its page is
        // out of view.
        bool ccTouchBegan(Touch*, Event*) override { return ++began, true; }
        void ccTouchEnded(Touch*, Event*) override { ++ended; }
        void ccTouchCancelled(Touch*, Event*) override { ++cancelled; }
    };
    PagedScrollLayer* p = pager(2);
    auto* cell = new Cell();
    cell->init();
    cell->setTouchMode(TouchMode::OneByOne);
    // The pager registers at priority 0 without swallowing, so a cell at 1 receives the same
    // touches.
    cell->setTouchPriority(1);
    cell->setTouchEnabled(true);
    static_cast<Node*>(p->getPages()->objectAtIndex(0))->addChild(cell);
    // The page holds the cell now; this gives up the reference that came from new.
    cell->release();
    swipe(300, 280);  // below the slide threshold: a tap for the cell
    EXPECT_EQ(cell->ended, 1);
    EXPECT_EQ(cell->cancelled, 0);
    // Once the slide starts the cell gets a cancel in place of an end, so its ended count stays at
    // 1.
    swipe(300, 100);
    EXPECT_EQ(cell->began, 2);
    EXPECT_EQ(cell->cancelled, 1);
    EXPECT_EQ(cell->ended, 1);
    EXPECT_EQ(p->getCurrentScreen(), 1);
    EXPECT_TRUE(Director::getInstance()->getTouchDispatcher()->isRegistered(p));

    p->setStealTouches(false);
    swipe(100, 300);
    EXPECT_EQ(cell->cancelled, 1);
    EXPECT_EQ(cell->ended, 2) << "without stealing the cell keeps its touch";
    EXPECT_EQ(p->getCurrentScreen(), 0);
}

TEST_F(PagerTest, IndicatorDotsStayWithinTheirMarksBeyondAHundredPages) {
    // At most 100 grey marks are drawn, 16 apart and centred on 240. With more pages they stand
    // for a run of 100 that stays within the page range: page 249 of 250 is mark 99 of the run
    // from 150, so x is 240 + (99 - 49.5) * 16.
    struct Case {
        int pages, current;
        std::size_t grey;
        float whiteX;
    } cases[] = {
        {3, 1, 3, 240},
        {1, 0, 1, 240},
        {100, 99, 100, 240 + 49.5f * 16},
        {150, 120, 100, 240 + (120 - 50 - 49.5f) * 16},  // the hundred from page 50
        {150, 0, 100, 240 - 49.5f * 16},
        {250, 249, 100, 240 + 49.5f * 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        PagedScrollLayer* p = pager(c.pages);
        p->selectPage(c.current);
        // The dots are rebuilt on visit, so a change of page or of the indicator setting shows
        // only after the next one.
        p->visit();
        const auto& dots = p->getIndicatorDots();
        ASSERT_EQ(dots.size(), c.grey + 1);
        for (std::size_t i = 0; i < c.grey; ++i) {
            EXPECT_EQ(dots[i].color, Color4B(150, 150, 150, 255));
            EXPECT_FLOAT_EQ(dots[i].position.x, 240 + (i - (c.grey - 1) * 0.5f) * 16);
            EXPECT_EQ(dots[i].position.y, 40);
            EXPECT_EQ(dots[i].size, 6);
        }
        // The white dot comes last, after the grey ones.
        EXPECT_EQ(dots.back().color, Color4B(255, 255, 255, 255));
        EXPECT_FLOAT_EQ(dots.back().position.x, c.whiteX);
        p->setShowPagesIndicator(false);
        p->visit();
        EXPECT_TRUE(p->getIndicatorDots().empty());
        p->removeFromParent();
    }
}

TEST_F(PagerTest, NoPagesIsReportedAndEveryPageOperationIgnoresBadNumbers) {
    // Shown boxes are kept across tests, so old ones would spoil the count below.
    clearShownMessageBoxes();
    PagedScrollLayer* empty = pager(0);
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].title, "Assert error");
    // The text is matched only up to "line:", so moving code in the pager does not break the test.
    EXPECT_NE(shownMessageBoxes()[0].text.find("PagedScrollLayer.cpp function:initWithLayers line:"),
              std::string::npos);
    empty->visit();
    EXPECT_TRUE(empty->getIndicatorDots().empty());
    swipe(400, 100);
    empty->moveToPage(0);
    EXPECT_EQ(empty->getCurrentScreen(), 0);
    EXPECT_EQ(PagedScrollLayer::nodeWithLayers(nullptr, 0)->getTotalScreens(), 0);

    PagedScrollLayer* p = pager(2);
    // With two pages, 2 is the first number past the end.
    for (int bad : {2, 5, -1}) {
        p->moveToPage(bad);
        p->selectPage(bad);
        p->removePageWithNumber(bad);
    }
    EXPECT_EQ(p->getCurrentScreen(), 0);
    EXPECT_EQ(p->getTotalScreens(), 2);
}

TEST_F(PagerTest, AddingAndRemovingPagesLaysThemOutAgain) {
    PagedScrollLayer* p = pager(2);
    p->selectPage(1);
    Layer* extra = Layer::create();
    p->addPage(extra, 0);
    EXPECT_EQ(extra->getPosition(), Point(0, 0));
    EXPECT_EQ(static_cast<Node*>(p->getPages()->objectAtIndex(2))->getPositionX(), 960);
    // The higher number goes first so that the next one still names the page meant. The new layer
    // is the one left.
    p->removePageWithNumber(2);
    p->removePageWithNumber(1);
    EXPECT_EQ(p->getTotalScreens(), 1);
    EXPECT_EQ(p->getCurrentScreen(), 0) << "clamped to the last page";
    step(0.1f, 4);
    EXPECT_EQ(p->getPositionX(), 0);
    // Removal from the scene may drop the last other reference, and the pager is still read
    // afterwards.
    RefPtr<PagedScrollLayer> keep(p);
    p->removeFromParent();
    EXPECT_EQ(p->getChildrenCount(), 0u);
    EXPECT_EQ(p->getTotalScreens(), 1) << "the pages stay in the array";
}
