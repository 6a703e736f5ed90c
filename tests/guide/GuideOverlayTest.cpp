// The guides' overlay and dialog: the four bands around a target, the button and hand the overlay makes,
// what its touches do armed and unarmed, the dialog's pages and taps, and the help popup.
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"
#include "guide/GuideBands.h"
#include "guide/GuideButton.h"
#include "guide/MsgBoxGuide.h"
#include "guide/UIGuideHelpLayer.h"
#include "guide/UIGuideLayer.h"
#include "support/HubTest.h"
#include "support/LogCapture.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

// Shared pieces for the tests below, which send touches through the engine's input driver and then
// read back geometry, posts, log lines and a tap counter. The counter button goes into the scene
// before the overlay, dialog or popup, so its count tells whether a touch got past them.
class GuideOverlayTest : public HubTest {
protected:
    // A target on the scene: anchor, position and size as given.
    engine::Node* target(Point position, Size size, Point anchor = Point(0.5f, 0.5f)) {
        // With the default anchor the position names the middle of the target: (100, 100) with
        // size 40 by 20 covers x 80 to 120 and y 90 to 110. Passing (0, 0) makes the position its
        // lower-left corner instead.
        engine::Node* node = engine::Node::create();
        node->setAnchorPoint(anchor);
        node->setContentSize(size);
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }
    static Rect rectOf(const engine::LayerColor* band) {
        // Takes the band's position as its lower-left corner, so the result compares directly with
        // the rectangles GuideBands works out.
        return Rect(band->getPositionX(), band->getPositionY(), band->getContentSize().width,
                    band->getContentSize().height);
    }
    // A button under everything that counts the taps it gets.
    engine::ControlButton* counter(int* taps) {
        // The size and centre make it cover x 0 to 1024 and y 0 to 768, so a tap anywhere on that
        // area counts if nothing above swallows it. The handler keeps the raw pointer, so the int
        // must outlive the last tap sent to the button.
        engine::ControlButton* button = engine::ControlButton::create("x", "Helvetica", 20);
        button->setPreferredSize(Size(1024, 768));
        button->setPosition(512, 384);
        button->addHandlerForControlEvents([taps](engine::Ref*, engine::ControlEvent) { ++*taps; },
                                           engine::kControlEventTouchUpInside);
        scene()->addChild(button);
        return button;
    }
    static int buttonPresses(const testsupport::LogCapture& log) {
        int n = 0;
        // Adds one for a line whose whole text matches. The log text is the only sign of a press
        // used here, so rewording that message means changing this string too, or the counts drop
        // to 0.
        for (const auto& line : log.lines()) n += line.text == "guide layer button touch =====";
        return n;
    }
};

}  // namespace

// B the lower-left corner of the target; the bands leave exactly the target clear and never go negative.
TEST_F(GuideOverlayTest, BandsLeaveTheTargetClear) {
    // The rows are filled by position, so the field order matters. In the first row the corner is
    // (100 - 0.5 * 40, 100 - 0.5 * 20) = (80, 90); the top band starts at y 90 + 20 = 110 and is
    // 320 - 110 = 210 high, and the right one starts at x 80 + 40 = 120 and is 480 - 120 = 360
    // wide.
    struct Case {
        const char* name;
        Point position;
        Size size;
        Point anchor;
        Size window;
        Point corner;
        Rect top, bottom, left, right;
    };
    const Case cases[] = {
        {"the worked case",
         {100, 100},
         {40, 20},
         {0.5f, 0.5f},
         {480, 320},
         {80, 90},
         {0, 110, 480, 210},
         {0, 0, 480, 90},
         {0, 90, 80, 20},
         {120, 90, 360, 20}},
        {"flush with the left edge",
         {0, 50},
         {30, 10},
         {0, 0},
         {480, 320},
         {0, 50},
         {0, 60, 480, 260},
         {0, 0, 480, 50},
         {0, 50, 0, 10},
         {30, 50, 450, 10}},
        {"lower edge at 0",
         {200, 0},
         {40, 40},
         {0, 0},
         {480, 320},
         {200, 0},
         {0, 40, 480, 280},
         {0, 0, 480, 0},
         {0, 0, 200, 40},
         {240, 0, 240, 40}},
        {"reaching past the top right corner",
         {460, 300},
         {40, 40},
         {0, 0},
         {480, 320},
         {460, 300},
         {0, 340, 480, 0},
         {0, 0, 480, 300},
         {0, 300, 460, 40},
         {500, 300, 0, 40}},
        {"anchored at its top right",
         {100, 100},
         {40, 20},
         {1, 1},
         {1024, 768},
         {60, 80},
         {0, 100, 1024, 668},
         {0, 0, 1024, 80},
         {0, 80, 60, 20},
         {100, 80, 924, 20}},
    };
    for (const Case& c : cases) {
        // Targets partly outside the window test the clamping: one ending at (500, 340) in a 480
        // by 320 window gives a top band of height 0 and a right band of width 0, where plain
        // subtraction would give -20 for both. The side bands keep the target's full height of 40.
        const GuideBands bands = GuideBands::around(c.position, c.size, c.anchor, c.window);
        EXPECT_EQ(bands.corner, c.corner) << c.name;
        EXPECT_EQ(bands.top, c.top) << c.name;
        EXPECT_EQ(bands.bottom, c.bottom) << c.name;
        EXPECT_EQ(bands.left, c.left) << c.name;
        EXPECT_EQ(bands.right, c.right) << c.name;
    }
    // A node that ignores its anchor point counts as anchored at (0, 0); its parent takes it to the world.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(10, 20);
    scene()->addChild(parent);
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint(Point(0.5f, 0.5f));
    // The anchor is set to the middle first so that ignoring it makes a difference: the corner is
    // (10 + 100, 20 + 100) = (110, 120), while honouring the anchor would give (90, 110).
    node->ignoreAnchorPointForPosition(true);
    node->setContentSize(Size(40, 20));
    node->setPosition(100, 100);
    parent->addChild(node);
    const GuideBands bands = GuideBands::around(node, Size(480, 320));
    EXPECT_EQ(bands.corner, Point(110, 120));
    EXPECT_EQ(bands.left, Rect(0, 120, 110, 20));
}

TEST_F(GuideOverlayTest, PointingLaysTheButtonOverTheTargetAndTheHandOnItsTopEdge) {
    UIGuideLayer* overlay = UIGuideLayer::create();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(UIGuideLayer::create(), overlay) << "one overlay at a time";
    // The overlay makes its button and hand with itself.
    ASSERT_NE(overlay->getButton(), nullptr);
    ASSERT_NE(overlay->getHand(), nullptr);
    EXPECT_FALSE(overlay->isArmed());
    scene()->addChild(overlay);
    // The hand is a child of the scene, not of the overlay, so removing the overlay does not
    // remove it by way of the node tree.
    EXPECT_EQ(overlay->getHand()->getParent(), scene()) << "the hand stands on the running scene";

    engine::Node* spot = target(Point(100, 100), Size(40, 20));
    // The scale goes to the button alone. The preferred size, the bands and the hand's place still
    // follow the unscaled 40 by 20, which is why the left band below ends at x 80 and not at 70.
    spot->setScale(1.5f);
    overlay->initWithNode(spot);
    EXPECT_TRUE(overlay->isArmed());
    GuideButton* button = overlay->getButton();
    EXPECT_EQ(button->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(button->getPosition(), Point(100, 100));
    EXPECT_EQ(button->getPreferredSize(), Size(40, 20));
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    // The middle of the target's top edge: x is 80 + 40 / 2 and y is 90 + 20.
    EXPECT_EQ(overlay->getHand()->getPosition(), Point(100, 110));
    EXPECT_EQ(overlay->getHand()->getAnchorPoint(), Point(0.5f, 0.2f));
    EXPECT_TRUE(overlay->getHand()->isVisible());
    // Band indexes run top, bottom, left, right. The window is 1024 by 768 here, so the top band
    // is 768 - 110 = 658 high and the right one 1024 - 120 = 904 wide.
    EXPECT_EQ(rectOf(overlay->getBand(0)), Rect(0, 110, 1024, 658));
    EXPECT_EQ(rectOf(overlay->getBand(1)), Rect(0, 0, 1024, 90));
    EXPECT_EQ(rectOf(overlay->getBand(2)), Rect(0, 90, 80, 20));
    EXPECT_EQ(rectOf(overlay->getBand(3)), Rect(120, 90, 904, 20));
    EXPECT_EQ(overlay->getBand(0)->getOpacity(), 110);

    // Pointing again moves everything and leaves four bands, not eight.
    overlay->initWithNode(target(Point(300, 200), Size(60, 60), Point(0, 0)));
    EXPECT_EQ(button->getPosition(), Point(300, 200));
    // The target is anchored at its lower-left corner this time, so the middle of its top edge is
    // (300 + 60 / 2, 200 + 60).
    EXPECT_EQ(overlay->getHand()->getPosition(), Point(330, 260));
    int bands = 0;
    for (engine::Node* child : overlay->getChildren()) bands += dynamic_cast<engine::LayerColor*>(child) != nullptr;
    EXPECT_EQ(bands, 4);

    // Leaving the scene takes the hand along.
    overlay->removeFromParentAndCleanup(true);
    // The check for a cleared current overlay comes after this step, and the overlay and button
    // pointers are not used again from here on.
    step(0);
    EXPECT_EQ(UIGuideLayer::current(), nullptr);
}

TEST_F(GuideOverlayTest, APressInTheHoleAdvancesOnlyWhileArmedAndEveryOtherTouchIsSwallowed) {
    int under = 0;
    counter(&under);
    // Must exist before the first tap, since the presses are counted from the lines it captures.
    testsupport::LogCapture log;
    UIGuideLayer* overlay = UIGuideLayer::create();
    scene()->addChild(overlay);
    // The hole spans x 160 to 240 and y 170 to 230, so the tap at (200, 200) falls inside it and
    // the one at (700, 500) on a band.
    overlay->initWithNode(target(Point(200, 200), Size(80, 60)));
    EXPECT_EQ(engine::Director::getInstance()->getTouchDispatcher()->getPriority(overlay), -1);
    engine::InputDriver::tap(200, 200);
    EXPECT_EQ(buttonPresses(log), 1) << "the button over the target takes the press";
    engine::InputDriver::tap(700, 500);
    EXPECT_EQ(buttonPresses(log), 1) << "a touch outside the hole does nothing";
    EXPECT_EQ(under, 0) << "nothing under the overlay hears a touch";

    // No target: the spinner, nothing armed; the hole's button no longer advances.
    overlay->initWithNode(nullptr);
    EXPECT_NE(overlay->getChildByTag(UIGuideLayer::kSpinnerTag), nullptr);
    EXPECT_FALSE(overlay->isArmed());
    EXPECT_FALSE(overlay->getHand()->isVisible());
    // Calling the handler directly bypasses the touch path, so being unarmed must by itself stop
    // the advance; the tap after it tries the ordinary way. The count staying at 1 covers both.
    overlay->onGuideButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    engine::InputDriver::tap(200, 200);
    EXPECT_EQ(buttonPresses(log), 1);
    // Without the spinner it is a bare blocker that still swallows.
    overlay->initWithNode(nullptr, false);
    EXPECT_EQ(overlay->getChildByTag(UIGuideLayer::kSpinnerTag), nullptr);
    // Even with this set, an overlay that points at nothing must keep the tap from the counter.
    overlay->tapAnywhere = true;
    engine::InputDriver::tap(512, 384);
    EXPECT_EQ(under, 0);
}

TEST_F(GuideOverlayTest, TheDialogTurnsItsPagesAndReportsTapsOnlyWhileAPageShowsAndItTakesThem) {
    // Starts recording the posts of this name, which posts() returns later, so it has to come
    // before the taps.
    watch(MsgBoxGuide::kNext);
    int under = 0;
    counter(&under);
    MsgBoxGuide* dialog = MsgBoxGuide::createDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(MsgBoxGuide::createDlg(), dialog) << "one dialog";
    EXPECT_EQ(dialog->getParent(), scene());
    EXPECT_EQ(dialog->getZOrder(), 99);
    // Touch registration is checked only after this step, not straight after creation.
    step(0);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    ASSERT_TRUE(touches->isRegistered(dialog));
    EXPECT_EQ(touches->getPriority(dialog), 0);
    EXPECT_EQ(MsgBoxGuide::currentPage(), 101);
    // Pages are child nodes tagged with their page number. Page 101 is already visible and current
    // here, yet taps are not reported until setMessage has been called.
    ASSERT_NE(dialog->getChildByTag(101), nullptr);
    EXPECT_TRUE(dialog->getChildByTag(101)->isVisible());
    ASSERT_NE(dialog->getChildByTag(102), nullptr);
    EXPECT_FALSE(dialog->getChildByTag(102)->isVisible());

    // No page shown yet: the tap goes on below.
    tapNode(dialog);
    EXPECT_TRUE(posts().empty());
    EXPECT_EQ(under, 1);
    dialog->setMessage(102);
    EXPECT_FALSE(dialog->getChildByTag(101)->isVisible());
    EXPECT_TRUE(dialog->getChildByTag(102)->isVisible());
    EXPECT_EQ(MsgBoxGuide::currentPage(), 102);
    // A reported tap is also swallowed: one post is added and the counter stays at 1. With
    // acceptsTaps off it is the reverse, no post and the counter goes to 2.
    tapNode(dialog);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(under, 1);
    dialog->acceptsTaps = false;
    tapNode(dialog);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(under, 2);
    // A page the layout lacks hides the last one and shows nothing.
    dialog->setMessage(9999);
    EXPECT_FALSE(dialog->getChildByTag(102)->isVisible());

    // Another guide box going away leaves the dialog; closing it lets the next one start afresh.
    engine::RefPtr<MsgBoxGuide> older(MsgBoxGuide::create());
    older.reset();
    step(0);
    EXPECT_EQ(MsgBoxGuide::dialog(), dialog);
    MsgBoxGuide::close();
    step(0);
    EXPECT_EQ(MsgBoxGuide::dialog(), nullptr);
    // The closed dialog had moved off page 101 and had its taps turned off; neither setting may
    // carry over to the new one.
    MsgBoxGuide* fresh = MsgBoxGuide::createDlg();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(MsgBoxGuide::currentPage(), 101);
    EXPECT_TRUE(fresh->acceptsTaps);
}

TEST_F(GuideOverlayTest, TheHelpPopupTakesEveryTouchUntilItsButtonClosesIt) {
    int under = 0;
    counter(&under);
    auto* help = dynamic_cast<UIGuideHelpLayer*>(Global::openSubUI(
        UIGuideHelpLayer::kLayoutFile, UIGuideHelpLayer::kClassName, UIGuideHelpLayerLoader::loader(), scene()));
    ASSERT_NE(help, nullptr);
    engine::InputDriver::tap(20, 20);
    EXPECT_EQ(under, 0);
    // Calling the handler directly keeps the test independent of where the layout puts the button.
    help->onOkClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_TRUE(childrenOf<UIGuideHelpLayer>(scene()).empty());
    // The same point as before the popup closed, so the counter going from 0 to 1 shows that the
    // popup had been what stopped the first tap.
    engine::InputDriver::tap(20, 20);
    EXPECT_EQ(under, 1);
}
