// Scroll view: offset range and clamping, dragging, coasting to rest, bounce back, animation and stealing.
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "support/InputTest.h"

using namespace engine;

namespace {

struct Counter : ScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

}  // namespace

// A 100 x 100 view at (50, 50) over a 100 x 400 container; offset y runs from -300 (top shown) to 0.
class ScrollViewTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        view = ScrollView::create(Size(100, 100));
        view->setPosition(50, 50);
        view->setContentSize(Size(100, 400));
        view->setDirection(ScrollViewDirection::Vertical);
        view->setDelegate(&counter);
        scene()->addChild(view);
        view->setContentOffset(Point(0, -300));
    }
    bool atRest() const { return !view->isCoasting() && !view->isAnimatingOffset(); }
    // Steps frames until the view rests; returns the number of frames.
    int settle() {
        unsigned long before = director()->getTotalFrames();
        EXPECT_TRUE(director()->runUntil([&] { return atRest(); }, 600));
        return static_cast<int>(director()->getTotalFrames() - before);
    }
    ScrollView* view = nullptr;
    Counter counter;
};

TEST_F(ScrollViewTest, OffsetRangeFollowsContentAndViewSizes) {
    EXPECT_EQ(view->minContainerOffset(), Point(0, -300));
    EXPECT_EQ(view->maxContainerOffset(), Point(0, 0));
    EXPECT_EQ(view->getContentSize(), Size(100, 400));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(100, 400));
    EXPECT_EQ(view->getViewRect(), Rect(50, 50, 100, 100));
    // Smaller content sits at the top-left and cannot move.
    view->setContentSize(Size(40, 60));
    EXPECT_EQ(view->minContainerOffset(), Point(0, 40));
    EXPECT_EQ(view->maxContainerOffset(), Point(0, 40));
    // Children added to the view go into the container.
    Node* child = Node::create();
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getContainer());
    view->removeAllChildren();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getContainer()->getParent(), view);
}

TEST_F(ScrollViewTest, WithoutBounceOffsetsAndDragsStayInRange) {
    view->setBounceable(false);
    view->setContentOffset(Point(0, 50));
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
    view->setContentOffset(Point(0, -1000));
    EXPECT_EQ(view->getContentOffset(), Point(0, -300));

    struct Case {
        float startY, dragX, dragY, expectY;
    };
    const Case cases[] = {
        {-300, 0, 60, -240},   // up: the content follows the finger
        {-300, 0, -60, -300},  // down past the top edge: held at the edge
        {-20, 0, 60, 0},       // up past the bottom edge: held
        {-300, 40, 3, -300},   // sideways in a vertical view, and a wiggle under the threshold: no move
    };
    for (const Case& c : cases) {
        view->setContentOffset(Point(0, c.startY));
        InputDriver::drag(Point(100, 100), Point(100 + c.dragX, 100 + c.dragY), 6);
        EXPECT_EQ(view->getContentOffset(), Point(0, c.expectY)) << c.startY << " " << c.dragY;
        settle();
        Point rest = view->getContentOffset();
        EXPECT_GE(rest.y, -300);
        EXPECT_LE(rest.y, 0);
        EXPECT_EQ(rest.x, 0);
    }
}

TEST_F(ScrollViewTest, ReleasedDragCoastsAndComesToRest) {
    int scrollsBefore = counter.scrolls;
    InputDriver::drag(Point(100, 80), Point(100, 140), 6);  // 10 units per move
    EXPECT_FALSE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Point(0, -240));
    EXPECT_TRUE(view->isCoasting());
    int frames = settle();
    float rest = view->getContentOffset().y;
    // It kept going well past the release point, slowed down and stopped inside the range.
    EXPECT_GT(frames, 20);
    EXPECT_GT(rest, -240 + 100);
    EXPECT_LE(rest, 0);
    EXPECT_GT(counter.scrolls - scrollsBefore, frames / 2);
    step(1.0f / 60, 30);
    EXPECT_EQ(view->getContentOffset().y, rest);
}

TEST_F(ScrollViewTest, ResistsFlingAfterTheFingerRested) {
    InputDriver::touchBegan(0, 100, 80);
    InputDriver::touchMoved(0, 100, 120);
    step(0.2f);
    InputDriver::touchEnded(0, 100, 120);
    settle();
    EXPECT_EQ(view->getContentOffset(), Point(0, -260));
}

TEST_F(ScrollViewTest, ContentDraggedPastAnEdgeBouncesBackInside) {
    struct Case {
        float startY, dragY, expectY;
    };
    for (const Case& c : {Case{0, 60, 0}, Case{-300, -70, -300}}) {
        view->setContentOffset(Point(0, c.startY));
        InputDriver::drag(Point(100, 100), Point(100, 100 + c.dragY), 7);
        EXPECT_EQ(view->getContentOffset().y, c.startY + c.dragY);  // bounce lets it past the edge
        int frames = settle();
        EXPECT_EQ(view->getContentOffset(), Point(0, c.expectY));
        EXPECT_LT(frames, 120);
    }
}

TEST_F(ScrollViewTest, AnimatedOffsetTakesATenthOfASecond) {
    view->setContentOffset(Point(0, -100), true);
    step(1.0f / 60, 3);
    float mid = view->getContentOffset().y;
    EXPECT_GT(mid, -300);
    EXPECT_LT(mid, -100);
    int frames = settle() + 3;
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 7);
    EXPECT_EQ(view->getContentOffset(), Point(0, -100));
}

TEST_F(ScrollViewTest, TouchOutsideTheViewIsNotClaimedAndATouchStopsCoasting) {
    InputDriver::touchBegan(0, 10, 10);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(dispatcher()->claims(view, dispatcher()->findTouch(0)));
    InputDriver::touchEnded(0, 10, 10);

    InputDriver::drag(Point(100, 80), Point(100, 140), 6);
    ASSERT_TRUE(view->isCoasting());
    step(1.0f / 60, 3);
    InputDriver::touchBegan(0, 100, 100);
    EXPECT_FALSE(view->isCoasting());
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    InputDriver::touchEnded(0, 100, 100);

    // The engine's own way to stop a list coasting, as the picker wheels do.
    InputDriver::drag(Point(100, 80), Point(100, 120), 4);
    view->unscheduleAllSelectors();
    float y = view->getContentOffset().y;
    step(1.0f / 60, 10);
    EXPECT_EQ(view->getContentOffset().y, y);
}

TEST_F(ScrollViewTest, DragPastTheThresholdCancelsTheCellsTouchesOnlyWhenStealing) {
    struct Cell : Layer {
        std::string last;
        bool ccTouchBegan(Touch*, Event*) override { return true; }
        void ccTouchEnded(Touch*, Event*) override { last = "ended"; }
        void ccTouchCancelled(Touch*, Event*) override { last = "cancelled"; }
    };
    auto* cell = createAutoreleased<Cell>();
    cell->setTouchMode(TouchMode::OneByOne);
    cell->setTouchPriority(kControlTouchPriority);
    cell->setTouchEnabled(true);
    view->addChild(cell);
    for (bool steal : {false, true}) {
        view->setContentOffset(Point(0, -300));
        view->setStealTouchesOnDrag(steal);
        cell->last.clear();
        InputDriver::drag(Point(100, 80), Point(100, 120), 4);
        EXPECT_EQ(cell->last, steal ? "cancelled" : "ended");
        // The view, asked before the cell, scrolls either way.
        EXPECT_EQ(view->getContentOffset().y, -260) << steal;
    }
}

TEST_F(ScrollViewTest, TouchesOffOrHiddenViewTakesNoTouch) {
    view->setVisible(false);
    InputDriver::touchBegan(0, 100, 100);
    EXPECT_FALSE(view->isDragging());
    InputDriver::touchEnded(0, 100, 100);
    view->setVisible(true);
    InputDriver::touchBegan(0, 100, 100);
    EXPECT_TRUE(view->isDragging());
    view->setTouchEnabled(false);  // mid-touch: the drag is dropped, not left hanging
    EXPECT_FALSE(view->isDragging());
    InputDriver::touchEnded(0, 100, 100);
    view->setTouchEnabled(true);
    InputDriver::touchBegan(1, 100, 100);
    EXPECT_TRUE(view->isDragging());
}
