// The hub's picture, button, outline and scroll-list helpers.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "social/PhotoDown.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

// Exercises the hub's drawing helpers on real engine nodes: the click filter for buttons in scroll
// lists, head pictures, button backgrounds, and label outlines. Frames are found by name in the
// shared sprite-frame cache, so the tests that use a sheet load its plist before calling the
// helper. Where the outcome is a message, or the lack of one, a LogCapture made before the call
// holds the lines to check. The hub and the download queue outlive a single call, which is why
// TearDown resets the singletons.
class GlobalDrawingTest : public UiTest {
protected:
    void TearDown() override {
        UiTest::TearDown();
        // Without this, a hub made in one test would carry its state into the next.
        Singletons::resetAll();
    }
};

}  // namespace

// The call with 1 comes before the list moves and the call with 2 after it; the second says
// whether the press still counts as a click. From -500, a move to -492 is a click and a move to
// -491 is not, and the same limit holds in the other direction.
TEST_F(GlobalDrawingTest, ButtonClickFilterAllowsEightPointsOfScrollAndNoMore) {
    Global* hub = Singleton<Global>::instance();
    Global::hScale = 1.0f;  // after the hub, whose construction sets it
    ScrollView* view = ScrollView::create(Size(200, 200));
    // A 1000-high content in a 200-high view scrolls from -800 to 0, so -500 plus or minus 9 stays
    // clear of both ends and the full move takes effect.
    view->setContentSize(Size(200, 1000));
    scene()->addChild(view);
    Node* button = Node::create();
    view->addChild(button);  // into the container: the scroll view is the button's grandparent
    for (float moved : {8.0f, 9.0f, -8.0f, -9.0f}) {
        // Back to the start before each press, so the move of the previous round is not counted.
        view->setContentOffset(Point(0, -500));
        hub->isButtonClick(button, 1);
        view->setContentOffset(Point(0, -500 + moved));
        EXPECT_EQ(hub->isButtonClick(button, 2), std::abs(moved) <= 8) << moved;
    }
}

// The scale is set to 0.7 first so that a reset to 1, or a scale of -1, would show. A positive
// factor replaces the old scale rather than multiplying it: 0.5 gives 0.5, not 0.35.
TEST_F(GlobalDrawingTest, CachedHeadFrameWithFactorMinusOneKeepsTheScale) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    Sprite* head = Sprite::create();
    head->setScale(0.7f);
    Global::setHead(head, "r2.png", -1);
    EXPECT_FLOAT_EQ(head->getScale(), 0.7f);
    EXPECT_TRUE(head->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("r2.png")));
    Global::setHead(head, "r3.png", 0.5f);
    EXPECT_FLOAT_EQ(head->getScale(), 0.5f);
}

TEST_F(GlobalDrawingTest, LoosePictureIsScaledToTheDefaultHeadOfTheSheet) {
    // The default head exists only as a frame of the shipped head sheet (96 high); the picture is 48 high.
    FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    // Loaded after the resource root is set, because the sheet is looked up under that root.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonHeadImage.plist"));
    Sprite* head = Sprite::create();
    Global::setHead(head, "btn_Decorate_Return_1.png", 0.25f);
    // The target height is a quarter of the default head, 96 x 0.25 = 24, and a 48-high picture
    // reaches it at scale 0.5.
    EXPECT_FLOAT_EQ(head->getScale(), 96.0f * 0.25f / 48.0f);
}

// setDisableButton enables its first button and disables its second. Button a starts disabled and
// b enabled, so both have to change for the checks to pass.
TEST_F(GlobalDrawingTest, TabSwitchAndButtonBackgrounds) {
    ControlButton* a = ControlButton::create("a", "Arial", 20);
    ControlButton* b = ControlButton::create("b", "Arial", 20);
    a->setEnabled(false);
    Global::setDisableButton(a, b);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    Global::setDisableButton(nullptr, nullptr);  // either may be missing

    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    Global::setButtonBackImg(a, "r1.png");
    Global::changeButtonWithPlist("r4.png", a, kControlStateHighlighted);
    EXPECT_NE(a->getBackgroundSpriteForState(kControlStateNormal), nullptr);
    // The highlighted picture must be a background of its own, not the one the normal state shows.
    EXPECT_NE(a->getBackgroundSpriteForState(kControlStateHighlighted),
              a->getBackgroundSpriteForState(kControlStateNormal));
}

TEST_F(GlobalDrawingTest, AFrameNoLoadedSheetHoldsIsAnErrorAndChangesNothing) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("r1.png");
    ControlButton* button = ControlButton::create("a", "Arial", 20);
    Global::setButtonBackImg(button, "r1.png");
    // Kept to compare by pointer: a failed change must leave this very object in place, not an
    // equal copy.
    Scale9Sprite* back = button->getBackgroundSpriteForState(kControlStateNormal);
    // Starts after the setup, so only lines from the three failing calls are collected.
    testsupport::LogCapture log;
    Global::changeSpriteWithPlist("img_No_Such_Frame.png", sprite);
    Global::changeButtonWithPlist("btn_No_Such_Frame_1.png", button, kControlStateNormal);
    // A record without a picture name asks for none.
    Global::changeSpriteWithPlist(".png", sprite);
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("r1.png")));
    EXPECT_EQ(button->getBackgroundSpriteForState(kControlStateNormal), back);
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    // Compares the whole list in order, which also proves that the ".png" call logged no error.
    EXPECT_EQ(errors, (std::vector<std::string>{"sprite frame not found: img_No_Such_Frame.png",
                                                "sprite frame not found: btn_No_Such_Frame_1.png"}));
}

TEST_F(GlobalDrawingTest, NewOutlineReplacesTheOldOneAndDrawsTwelveTimes) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    LabelTTF* label = LabelTTF::create("星光值 100", "Arial", 20);
    label->setPosition(50, 40);
    // The tag 7 is how createNewStroke finds the label; the outline it adds carries 1000 + 7 =
    // 1007.
    parent->addChild(label, 3, 7);
    // Called twice on purpose: if the second call did not remove the first outline, the count
    // below would be 2.
    Global::createNewStroke(parent, 7, 2, Color3B(0, 0, 0));
    Global::createNewStroke(parent, 7, 2, Color3B(0, 0, 0));
    int outlines = 0;
    for (Node* child : parent->getChildren()) outlines += child->getTag() == 1007;
    EXPECT_EQ(outlines, 1);
    auto* outline = dynamic_cast<RenderTexture*>(parent->getChildByTag(1007));
    ASSERT_NE(outline, nullptr);
    // The last child is drawn last, so the outline has to sit before the label in this list.
    EXPECT_EQ(parent->getChildren().back(), label);  // the label draws on top
    EXPECT_EQ(label->getPosition(), Point(50, 40));  // restored after drawing
    EXPECT_EQ(label->getColor(), Color3B::white());
    int draws = 0;
    // Counts only visits, as other recorded operations are not drawings of the label.
    for (const auto& op : outline->getOperations()) draws += op.kind == RenderTexture::Operation::Kind::Visit;
    EXPECT_EQ(draws, 12);

    // With no text there is nothing to outline: the call removes the old outline and adds none.
    label->setString("");
    Global::createNewStroke(parent, 7, 2, Color3B(0, 0, 0));
    EXPECT_EQ(parent->getChildByTag(1007), nullptr);
}

TEST_F(GlobalDrawingTest, AnUploadedHeadNotHereYetIsQueuedWithoutAMissingPictureLineUntilTheGameResets) {
    testsupport::LogCapture log;
    Singleton<Global>::instance();
    Sprite* head = Sprite::create();
    Global::setHead(head, "head_20533_1699990000.png", 1);
    EXPECT_FALSE(log.contains("head_20533_1699990000.png")) << "a head still to download is expected";
    // Held in one variable because begin() and end() must come from the same vector.
    const std::vector<std::string> queued = PhotoDown::queuedNames();
    EXPECT_NE(std::find(queued.begin(), queued.end(), "head_20533_1699990000.png"), queued.end());
    // Another missing picture is still reported.
    Global::setHead(head, "nowhere.png", 1);
    // Shows that the capture does see missing pictures, so the silence about the uploaded head
    // means something.
    EXPECT_TRUE(log.contains("nowhere.png"));
    // The waiting names are the session's: a reset of the game forgets them.
    Singletons::resetAll();
    EXPECT_TRUE(PhotoDown::queuedNames().empty());
}
