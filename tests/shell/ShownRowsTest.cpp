// Rows built only near a scroll view: which rows exist at an offset, that scrolling builds and drops the right
// ones, that a list that grows keeps its rows, that rows scrolled out are handed back to a builder that asks,
// and that the view's own delegate still hears every scroll.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/ui/ScrollView.h"
#include "shell/widgets/ShownRows.h"
#include "support/EngineTest.h"

namespace {

// A 300 x 100 view of rows 20 high, row 0 at the top of a content node count rows high (at least the view).
struct Rows {
    engine::RefPtr<engine::ScrollView> view{engine::ScrollView::create(engine::Size(300, 100))};
    ShownRows rows;
    float height = 0;
    int builds = 0;

    void show(int count, int hole = -1) {
        height = std::max(20.0f * static_cast<float>(count), 100.0f);
        view->setContentSize(engine::Size(300, height));
        view->setContentOffset(engine::Point(0, 100 - height));
        rows.show(
            view.get(), count, 20,
            [this](int i) { return engine::Point(0, height - 20.0f * static_cast<float>(i + 1)); },
            [this, hole](int i) -> engine::Node* {
                if (i == hole) return nullptr;
                ++builds;
                engine::Node* row = engine::Node::create();
                row->setContentSize(engine::Size(300, 20));
                row->setTag(i);
                row->setPosition(engine::Point(0, height - 20.0f * static_cast<float>(i + 1)));
                view->getContainer()->addChild(row);
                return row;
            });
    }
    // Scrolls so that row i stands at the view's top.
    void scrollTo(int i) { view->setContentOffset(engine::Point(0, 100 - height + 20.0f * static_cast<float>(i))); }
    std::vector<int> built() const {
        std::vector<int> tags;
        for (engine::Node* child : view->getContainer()->getChildren()) tags.push_back(child->getTag());
        std::sort(tags.begin(), tags.end());
        return tags;
    }
};

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

}  // namespace

using ShownRowsTest = EngineTest;

TEST_F(ShownRowsTest, OnlyTheRowsInViewAndTwoBeyondEachEdgeAreBuilt) {
    // The view shows five rows (100 / 20); two more are kept on each side that has rows.
    struct Case {
        int count;
        int top;  // the row at the view's top
        std::vector<int> built;
    };
    const Case cases[] = {
        {0, 0, {}},
        {1, 0, {0}},
        {5, 0, range(0, 4)},
        {7, 0, range(0, 6)},
        {8, 0, range(0, 6)},  // row 7 is three rows below the view
        {100000, 0, range(0, 6)},
        {100000, 50000, range(49998, 50006)},
        {100000, 99995, range(99993, 99999)},  // the last screenful
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " rows from " + std::to_string(c.top));
        Rows list;
        list.show(c.count);
        list.scrollTo(c.top);
        EXPECT_EQ(list.built(), c.built);
        EXPECT_EQ(list.rows.builtCount(), c.built.size());
        for (int i : c.built) {
            ASSERT_NE(list.rows.rowAt(i), nullptr) << i;
            EXPECT_EQ(list.rows.rowAt(i)->getTag(), i);
        }
    }
}

TEST_F(ShownRowsTest, ScrollingBuildsTheRowsComingInAndDropsThoseFarOut) {
    Rows list;
    list.show(1000);
    ASSERT_EQ(list.builds, 7);
    list.scrollTo(1);  // row 7 comes within two rows of the bottom edge; nothing leaves yet
    EXPECT_EQ(list.built(), range(0, 7));
    EXPECT_EQ(list.builds, 8);
    list.scrollTo(3);
    EXPECT_EQ(list.built(), range(1, 9));
    list.scrollTo(500);
    EXPECT_EQ(list.built(), range(498, 506));
    list.scrollTo(0);
    EXPECT_EQ(list.built(), range(0, 6));
    // Far jumps cost a screenful each, whatever the distance.
    EXPECT_EQ(list.builds, 8 + 2 + 9 + 7);
    // A new list replaces the old rows at once.
    list.show(3);
    EXPECT_EQ(list.built(), range(0, 2));
    list.rows.clear();
    EXPECT_TRUE(list.built().empty());
    list.scrollTo(0);
    EXPECT_TRUE(list.built().empty()) << "a cleared list builds nothing on the next scroll";
}

TEST_F(ShownRowsTest, AnIndexWithoutARowIsAskedOnceAndARowTakenOutIsReported) {
    Rows list;
    list.show(20, 2);
    EXPECT_EQ(list.built(), (std::vector<int>{0, 1, 3, 4, 5, 6}));
    list.scrollTo(0);
    EXPECT_EQ(list.builds, 6) << "the empty index is not asked again while in view";
    list.rows.rowAt(4)->removeFromParentAndCleanup(true);
    EXPECT_EQ(list.rows.leftRows(), std::vector<int>{4});
}

TEST_F(ShownRowsTest, AGrowingListKeepsItsRowsAndTheViewsDelegateStillHearsScrolls) {
    struct Listener : engine::ScrollViewDelegate {
        int scrolls = 0;
        void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }
    } listener;
    Rows list;
    list.view->setDelegate(&listener);
    list.show(0);
    list.rows.setCount(3);
    engine::Node* first = list.rows.rowAt(0);
    list.rows.setCount(6);
    EXPECT_EQ(list.rows.rowAt(0), first);
    EXPECT_EQ(list.built(), range(0, 5));
    const int before = listener.scrolls;
    list.scrollTo(1);
    EXPECT_EQ(listener.scrolls, before + 1);
    {
        ShownRows other;
        other.show(
            list.view.get(), 0, 20, [](int) { return engine::Point(); }, [](int) { return nullptr; });
    }
    EXPECT_NE(list.view->getDelegate(), nullptr) << "a list that goes hands the view back to the delegate it found";
}

TEST_F(ShownRowsTest, ABuilderThatAsksForSpareRowsGetsThoseThatScrolledOut) {
    // Each row is a node whose tag is the index it shows; a builder that reuses refills it.
    Rows list;
    std::vector<engine::RefPtr<engine::Node>> made;
    const float height = 20.0f * 1000;
    list.height = height;
    list.view->setContentSize(engine::Size(300, height));
    list.view->setContentOffset(engine::Point(0, 100 - height));
    list.rows.show(
        list.view.get(), 1000, 20, [&](int i) { return engine::Point(0, height - 20.0f * static_cast<float>(i + 1)); },
        [&](int i) -> engine::Node* {
            engine::Node* row = list.rows.spare<engine::Node>();
            if (!row) {
                row = engine::Node::create();
                made.emplace_back(row);
                list.view->getContainer()->addChild(row);
            }
            row->setTag(i);
            row->setPosition(engine::Point(0, height - 20.0f * static_cast<float>(i + 1)));
            return row;
        });
    ASSERT_EQ(made.size(), 7u);
    engine::Node* top = list.rows.rowAt(0);
    top->runAction(engine::DelayTime::create(5));
    // Far and back: each scroll refills the rows that left; none is made and none is shown twice.
    for (int at : {3, 500, 993, 0, 1, 500}) {
        SCOPED_TRACE(at);
        list.scrollTo(at);
        const std::vector<int> tags = list.built();
        EXPECT_EQ(std::set<int>(tags.begin(), tags.end()).size(), tags.size());
        for (int i : tags) EXPECT_EQ(list.rows.rowAt(i)->getTag(), i);
        EXPECT_EQ(tags.front(), std::max(at - 2, 0));
        EXPECT_LE(list.rows.spareCount(), list.rows.builtCount()) << "the pool never outgrows a view";
    }
    EXPECT_LE(made.size(), 9u) << "a band of rows serves the whole list";
    EXPECT_EQ(top->numberOfRunningActions(), 0u) << "a row that scrolled out stops what it was doing";
    // A row something else took out is not handed out again; a new list starts with no spare rows.
    engine::Node* taken = list.rows.rowAt(500);
    taken->removeFromParentAndCleanup(true);
    list.scrollTo(0);
    list.scrollTo(500);
    EXPECT_NE(list.rows.rowAt(500), taken);
    EXPECT_EQ(taken->getParent(), nullptr);
    list.rows.clear();
    EXPECT_EQ(list.rows.spareCount(), 0u);
}
