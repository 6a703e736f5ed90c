// Table view: cells made on demand and reused, laid out top-down or bottom-up, tapped, inserted and removed.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/TableView.h"
#include "support/InputTest.h"

using namespace engine;

namespace {

// Rows of 100 x 20; each cell's tag is the value of its row.
struct Rows : TableViewDataSource {
    // Tests edit this vector directly and the table learns of it only through a later call, so the
    // change has to come before insertCellAtIndex, removeCellAtIndex, updateCellAtIndex or
    // reloadData.
    std::vector<int> values;
    int created = 0;
    // Requests per row. A row gets its key on its first request, so the map's size is the number
    // of different rows the table has asked for.
    std::map<unsigned int, int> asked;
    Size cellSizeForTable(TableView*) override { return Size(100, 20); }
    unsigned int numberOfCellsInTableView(TableView*) override { return static_cast<unsigned int>(values.size()); }
    // Takes a recycled cell if the table has one and makes a new cell only otherwise, so created
    // counts the cells that exist at all. The tag has to be set on both paths: a reused cell still
    // carries the tag of the row it showed before.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) override {
        ++asked[idx];
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setTag(values[idx]);
        return cell;
    }
};

struct Taps : TableViewDelegate {
    std::vector<std::string> log;
    // Cells handed back by the table; the scrolling test uses it to show that cells really are
    // reused.
    int recycled = 0;
    void tableCellTouched(TableView*, TableViewCell* c) override {
        log.push_back("touched " + std::to_string(c->getIdx()));
    }
    void tableCellHighlight(TableView*, TableViewCell* c) override {
        log.push_back("on " + std::to_string(c->getIdx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* c) override {
        log.push_back("off " + std::to_string(c->getIdx()));
    }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
};

}  // namespace

// A 100 x 100 table at (50, 50): five rows show at a time.
class TableViewTest : public InputTest {
protected:
    // Fills the source with 0, 1, 2 and so on, so a cell's tag equals its row until a test edits
    // the values. The source, the fill order and the delegate are in place before reloadData asks
    // for cells.
    void make(int rows, TableViewFillOrder order) {
        for (int i = 0; i < rows; ++i) source.values.push_back(i);
        table = TableView::create(&source, Size(100, 100));
        table->setVerticalFillOrder(order);
        table->setDelegate(&taps);
        table->setPosition(50, 50);
        scene()->addChild(table);
        table->reloadData();
    }
    // The world y of a row's bottom edge.
    float worldBottom(TableViewCell* cell) const { return cell->convertToWorldSpace(Point()).y; }
    // The shown cells are exactly the rows overlapping the view, each where its index puts it.
    void expectVisibleRowsOnly() {
        // Works out the expected rows from the offset alone, for top-down tables with at least one
        // view height of content. With 1000 rows at offset -19900, first is (20000 - 19900 - 100)
        // / 20 = 0 and last is 100 / 20 = 5: row 5, which only touches the lower edge, counts too.
        // At offset 0 the quotient for last is 1000, so it is capped at 999.
        float top = table->getContentSize().height;
        float offset = table->getContentOffset().y;
        unsigned int first = static_cast<unsigned int>((top + offset - 100) / 20);
        unsigned int last =
            std::min<unsigned int>(static_cast<unsigned int>((top + offset) / 20), table->getCellCount() - 1);
        ASSERT_EQ(table->usedCellCount(), last - first + 1) << offset;
        // Recycled cells must have left the container, or it would hold more children than there
        // are used cells.
        ASSERT_EQ(table->getContainer()->getChildrenCount(), last - first + 1);
        for (unsigned int i = first; i <= last; ++i) {
            TableViewCell* cell = table->cellAtIndex(i);
            ASSERT_NE(cell, nullptr) << i;
            ASSERT_EQ(cell->getIdx(), i);
            ASSERT_EQ(cell->getTag(), source.values[i]);
            // 50 is the table's own y, and row i ends 20 * (i + 1) below the top of the content.
            // Row 0 at offset -19900 gives 50 - 19900 + 20000 - 20 = 130.
            ASSERT_NEAR(worldBottom(cell), 50 + offset + top - 20.0f * static_cast<float>(i + 1), 0.01f);
        }
    }
    Rows source;
    Taps taps;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, ScrollingThousandRowsReusesAHandfulOfCells) {
    make(1000, TableViewFillOrder::TopDown);
    EXPECT_EQ(table->getContentSize(), Size(100, 20000));
    EXPECT_EQ(table->getContentOffset(), Point(0, -19900));  // row 0 at the top
    EXPECT_EQ(worldBottom(table->cellAtIndex(0)), 130);
    expectVisibleRowsOnly();
    // Down the whole list in uneven steps, then back up by dragging.
    for (float y = -19900; y <= 0; y += 7.0f) {
        // A step of 7 does not divide the row height of 20, so the view's edges fall at changing
        // places inside the rows.
        table->setContentOffset(Point(0, y));
        expectVisibleRowsOnly();
    }
    // The loop's last offset is -6, since 2842 steps of 7 make 19894. The exact end of the list
    // needs its own call.
    table->setContentOffset(Point(0, 0));
    expectVisibleRowsOnly();
    ASSERT_NE(table->cellAtIndex(999), nullptr);
    EXPECT_EQ(worldBottom(table->cellAtIndex(999)), 50);
    for (int i = 0; i < 20; ++i) {
        // The finger moves down 80 units, which pulls the content down and brings earlier rows
        // into view.
        InputDriver::drag(Point(100, 140), Point(100, 60), 8);
        // Waits until the table has come to rest, so that the next check reads a settled offset;
        // 600 bounds the wait.
        director()->runUntil([&] { return !table->isCoasting() && !table->isAnimatingOffset(); }, 600);
        expectVisibleRowsOnly();
    }
    // Twenty drags of 80 are 1600 units of finger travel, so the limit holds with room to spare
    // even if coasting adds nothing.
    EXPECT_LT(table->getContentOffset().y, -1000);
    EXPECT_EQ(source.asked.size(), 1000u);  // every row was shown
    // At most six rows count as visible at once, which leaves two spare cells for the change from
    // one row to the next.
    EXPECT_LE(source.created, 8);
    // The way down recycles rows 0 to 994, which is 995 cells; the drags back up have to supply
    // the rest.
    EXPECT_GT(taps.recycled, 1000);
}

TEST_F(TableViewTest, TapCallsTouchedWithTheRowUnderTheFinger) {
    make(50, TableViewFillOrder::TopDown);
    InputDriver::tap(100, 100);  // rows 0 and 1 fill the top 40 units: row 2 spans 90..110
    // The highlight goes on at touch down and is taken off before the touched call arrives.
    EXPECT_EQ(taps.log, (std::vector<std::string>{"on 2", "off 2", "touched 2"}));

    taps.log.clear();
    table->setContentOffset(Point(0, table->getContentOffset().y + 200));  // ten rows further down
    // Row 10 is now the top row and spans 130..150.
    InputDriver::tap(100, 145);
    EXPECT_EQ(taps.log, (std::vector<std::string>{"on 10", "off 10", "touched 10"}));

    // A drag is no tap; neither is a tap outside the view.
    taps.log.clear();
    // The drag starts on row 12, which spans 90..110, so that row lights up and goes dark again
    // without a touched call. The tap at y 20 lies below the table's lower edge at 50 and adds
    // nothing to the log.
    InputDriver::drag(Point(100, 100), Point(100, 130), 3);
    InputDriver::tap(100, 20);
    EXPECT_EQ(taps.log, (std::vector<std::string>{"on 12", "off 12"}));
}

TEST_F(TableViewTest, BottomUpPutsRowZeroAtTheBottom) {
    make(50, TableViewFillOrder::BottomUp);
    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(worldBottom(table->cellAtIndex(0)), 50);
    // Rows are stacked upwards here: 50 + 4 * 20 = 130, the place row 0 has in a top-down table.
    EXPECT_EQ(worldBottom(table->cellAtIndex(4)), 130);
    InputDriver::tap(100, 60);
    EXPECT_EQ(taps.log.back(), "touched 0");
}

TEST_F(TableViewTest, InsertAndRemoveShiftTheLaterRows) {
    make(10, TableViewFillOrder::TopDown);
    // Kept to show that the rows already on screen are moved to their new index, not replaced by
    // other cells.
    TableViewCell* oldFirst = table->cellAtIndex(0);
    // The source changes first because the table asks it for the new row 0. The value 100 lies
    // outside the old values 0 to 9, so the new cell cannot be mistaken for an old one.
    source.values.insert(source.values.begin(), 100);
    table->insertCellAtIndex(0);
    EXPECT_EQ(table->getCellCount(), 11u);
    EXPECT_EQ(table->cellAtIndex(1), oldFirst);
    EXPECT_EQ(table->cellAtIndex(0)->getTag(), 100);
    EXPECT_EQ(worldBottom(table->cellAtIndex(0)), 130);
    EXPECT_EQ(worldBottom(oldFirst), 110);

    source.values.erase(source.values.begin());
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(0), oldFirst);
    EXPECT_EQ(worldBottom(oldFirst), 130);
    for (unsigned int i = 0; i < table->getCellCount(); ++i)
        if (TableViewCell* c = table->cellAtIndex(i)) {
            // Rows out of view have no cell and are skipped; the ones shown must match the source
            // again after the removal.
            EXPECT_EQ(c->getTag(), source.values[i]);
        }
    table->removeCellAtIndex(99);  // no such row: nothing happens
    EXPECT_EQ(table->getCellCount(), 10u);
}

TEST_F(TableViewTest, ScrollToIndexUpdateAndReloadWithFewerRows) {
    make(1000, TableViewFillOrder::TopDown);
    // With false the new offset is in place when the call returns, so the cell can be read at
    // once.
    table->scrollToCellIndex(500, false);
    TableViewCell* cell = table->cellAtIndex(500);
    ASSERT_NE(cell, nullptr);
    EXPECT_GE(worldBottom(cell), 50);
    EXPECT_LE(worldBottom(cell) + 20, 150);
    // Read before the update because scrolling has already asked for this row; the update must add
    // exactly one request.
    int asked = source.asked[500];
    source.values[500] = -5;
    table->updateCellAtIndex(500);
    EXPECT_EQ(source.asked[500], asked + 1);
    EXPECT_EQ(table->cellAtIndex(500)->getTag(), -5);

    source.values.resize(3);
    table->reloadData();
    // Three rows are 60 high in a view of 100, so the content is raised by 100 - 60 = 40 to touch
    // the top edge.
    EXPECT_EQ(table->getContentOffset(), Point(0, 40));  // short content sits at the top
    EXPECT_EQ(table->usedCellCount(), 3u);
    EXPECT_EQ(worldBottom(table->cellAtIndex(0)), 130);
    source.values.clear();
    table->reloadData();
    EXPECT_EQ(table->usedCellCount(), 0u);
    taps.log.clear();
    InputDriver::tap(100, 100);  // nothing to touch
    EXPECT_TRUE(taps.log.empty());
}
