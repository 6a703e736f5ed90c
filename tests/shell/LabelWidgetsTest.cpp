// The chat bubble, the floating texts and the horn line record.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/Global.h"
#include "shell/widgets/CFLabelTTF.h"
#include "shell/widgets/CommonLabel.h"
#include "shell/widgets/NumAction.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/Pictures.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

// Fixture for the text widgets. It gives each test its own files and picture caches, and advances
// time in small fixed frames so that actions can be checked at known moments. The caches are
// dropped after the base tear-down.
class LabelWidgetsTest : public SceneTest {
protected:
    void TearDown() override {
        SceneTest::TearDown();
        testsupport::FreshCaches::drop();
    }
    // Steps the time in frames of 0.05 s.
    void run(float seconds) {
        // The small tolerance absorbs the rounding of repeated additions, which could otherwise
        // add a frame: 1.0 s is meant to be 20 steps and 0.55 s to be 11.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) step(0.05f);
    }
    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};

}  // namespace

// An empty picture name gives a chat text without a bubble. The font size passed to createWith
// holds until the first setString, which puts the label at size 16 and at a width of 200 with free
// height.
TEST_F(LabelWidgetsTest, ChatBubbleWithoutPictureOnlySetsItsText) {
    CFLabelTTF* chat = CFLabelTTF::createWith("courier", 30, "");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getBubble(), nullptr);
    EXPECT_EQ(chat->getFontName(), "courier");
    EXPECT_FLOAT_EQ(chat->getTextLabel()->getFontSize(), 30);  // until the first text
    EXPECT_EQ(chat->getTextLabel()->getZOrder(), 3);
    EXPECT_EQ(chat->getLabelSize(), Size());  // no texture yet
    chat->setString("hello");
    EXPECT_EQ(chat->getString(), "hello");
    LabelTTF* label = chat->getTextLabel();
    EXPECT_FLOAT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(label->getDimensions(), Size(200, 0));
    EXPECT_EQ(label->getPosition(), Point(0, 5));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(chat->getSpriteSize(), Size());
    // One line at size 16 is 16 x 1.2 = 19.2 high, which is rounded up to 20.
    EXPECT_EQ(chat->getLabelSize(), Size(200, 20));  // whole pixels of a 200 x 19.2 texture
    chat->setPreferredSize(Size(10, 10));            // no bubble to pass it to
    EXPECT_EQ(chat->getPreferredSize(), Size(10, 10));
}

// Covers the three outcomes of the picture name: a cached frame, a file in the writable directory,
// and neither. The frame starts with empty cap insets, while the picture from a file gets fixed
// ones.
TEST_F(LabelWidgetsTest, ChatBubblePicksAFrameBeforeAFileAndGrowsAroundLongText) {
    ASSERT_TRUE(testsupport::writeWritable("chat.png", testsupport::pngBytes(111, 60)));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("chat.png", Rect(0, 0, 50, 40)), "framed.png");

    CFLabelTTF* framed = CFLabelTTF::createWith("", 16, "framed.png");
    ASSERT_NE(framed->getBubble(), nullptr);
    EXPECT_EQ(framed->getBubble()->getCapInsets(), Rect());
    EXPECT_EQ(framed->getBubble()->getOriginalSize(), Size(50, 40));

    CFLabelTTF* chat = CFLabelTTF::createWith("", 16, "chat.png");
    Scale9Sprite* bubble = chat->getBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getCapInsets(), Rect(10, 8, 4, 4));
    EXPECT_EQ(bubble->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(bubble->getZOrder(), 1);

    chat->setString(std::string(40, 'w'));  // 40 x 8 = 320 wide: wraps at 200 into two lines
    Size label = chat->getTextLabel()->getContentSize();
    EXPECT_EQ(label, Size(200, 2 * 19.2f));
    // The bubble is larger than the label by 20 in width and 30 in height: 200 + 20 = 220 and 38.4
    // + 30 = 68.4.
    EXPECT_EQ(chat->getSpriteSize(), Size(220, 2 * 19.2f + 30));
    EXPECT_EQ(bubble->getPreferredSize(), Size(220, 2 * 19.2f + 30));

    CFLabelTTF* missing = CFLabelTTF::createWith("", 16, "nowhere.png");
    ASSERT_NE(missing, nullptr);  // a missing picture leaves the text without background
    EXPECT_EQ(missing->getBubble(), nullptr);
}

// Size and insets are passed on to the bubble, whereas the label width and the line settings are
// just stored. No text is set here, so the label's dimensions remain zero.
TEST_F(LabelWidgetsTest, ChatBubbleAccessorsStoreAndReachTheBubble) {
    ASSERT_TRUE(testsupport::writeWritable("chat.png", testsupport::pngBytes(111, 60)));
    CFLabelTTF* chat = CFLabelTTF::createWith("", 16, "chat.png");
    Scale9Sprite* bubble = chat->getBubble();
    chat->setPreferredSize(Size(300, 90));
    chat->setCapInsets(Rect(12, 9, 5, 5));
    EXPECT_EQ(bubble->getPreferredSize(), Size(300, 90));
    EXPECT_EQ(bubble->getCapInsets(), Rect(12, 9, 5, 5));
    chat->setInsetLeft(3);
    chat->setInsetTop(4);
    chat->setInsetRight(6);
    chat->setInsetBottom(7);
    EXPECT_FLOAT_EQ(bubble->getInsetLeft(), 3);
    EXPECT_FLOAT_EQ(bubble->getInsetBottom(), 7);
    EXPECT_FLOAT_EQ(chat->getInsetRight(), 6);
    chat->setLabelWidht(150);
    chat->setLine(Color3B(1, 2, 3));
    chat->setLineMode(true);
    EXPECT_FLOAT_EQ(chat->getLabelWidht(), 150);
    EXPECT_EQ(chat->getTextLabel()->getDimensions(), Size());  // stored only

    RefPtr<engine::String> text(engine::String::create("line"));
    // Taken as a baseline because create may leave references of its own. The setter must add one
    // reference and give it back when null replaces the text.
    unsigned held = text->retainCount();
    chat->setTextObject(text.get());
    EXPECT_EQ(text->retainCount(), held + 1);
    chat->setTextObject(nullptr);
    EXPECT_EQ(text->retainCount(), held);
}

// Mode 0 is green, mode 1 is red, and another value such as 5 leaves the label white. A display
// mode of 1 or 2 halves the font size from 20 to 10.
TEST_F(LabelWidgetsTest, CentredNoticeRisesFadesAndGoesInItsModeColour) {
    struct Case {
        int mode, displayMode;
        Color3B color;
        float size;
    } cases[] = {
        {0, 0, Color3B(0, 255, 0), 20},     {1, 0, Color3B(255, 0, 0), 20},
        {5, 0, Color3B(255, 255, 255), 20},  // the label's own colour
        {0, 1, Color3B(0, 255, 0), 10},     {1, 2, Color3B(255, 0, 0), 10},
    };
    for (const Case& c : cases) {
        Global::instance()->displayMode = c.displayMode;
        // The test holds its own reference, because the notice removes itself from the scene and
        // its parent is read after that.
        RefPtr<NumAction> notice(NumAction::create());
        notice->startActionWithMsg("已保存", c.mode);
        ASSERT_EQ(notice->getParent(), scene());
        EXPECT_EQ(notice->getZOrder(), NumAction::kCentredZOrder);
        EXPECT_EQ(notice->getPosition(), Point(512, 384));
        EXPECT_TRUE(notice->getColor() == c.color) << c.mode;
        EXPECT_FLOAT_EQ(notice->getFontSize(), c.size);
        EXPECT_EQ(notice->getFontName(), "Helvetica");
        run(1.0f);
        // The notice starts at the middle, 384, and rises by 192, a quarter of the height of 768,
        // within one second.
        EXPECT_NEAR(notice->getPositionY(), 576, 0.01);
        run(0.55f);
        EXPECT_EQ(notice->getParent(), nullptr) << c.mode;
    }
}

// This form starts at the given point and uses size 24. After one second it stands at 200 + 100 =
// 300 with x unchanged, and the fade then removes it within 0.55 s.
TEST_F(LabelWidgetsTest, NoticeAtAPointRisesAHundredAboveIt) {
    Global::instance()->displayMode = 0;
    RefPtr<NumAction> notice(NumAction::create());
    notice->startActionWithMsg(Point(100, 200), "+50");
    EXPECT_EQ(notice->getZOrder(), NumAction::kPointZOrder);
    EXPECT_FLOAT_EQ(notice->getFontSize(), 24);
    EXPECT_TRUE(notice->getColor() == Color3B(0, 255, 0));
    run(1.0f);
    EXPECT_NEAR(notice->getPositionY(), 300, 0.01);
    EXPECT_NEAR(notice->getPositionX(), 100, 0.01);
    run(0.55f);
    EXPECT_EQ(notice->getParent(), nullptr);
}

// The static startAction works on a label that is not a NumAction. The label starts at half size,
// reaches full size after 0.5 s, and fades and leaves its parent by 1.05 s.
TEST_F(LabelWidgetsTest, PopAndFadeRunsOnAPlainLabel) {
    RefPtr<LabelTTF> income(LabelTTF::create("+30", "", 20));
    scene()->addChild(income.get());
    NumAction::startAction(income.get());
    EXPECT_FLOAT_EQ(income->getScale(), 0.5f);
    run(0.5f);
    EXPECT_NEAR(income->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(income->getParent(), scene());
    run(0.55f);
    EXPECT_EQ(income->getParent(), nullptr);
}

// The font size is fixed at creation from the current screen, so the first record has the full 24
// and the one made after the screen change has 24 x 0.6 = 14.4.
TEST_F(LabelWidgetsTest, HornLineStartsWithItsDefaults) {
    CommonLabel* line = CommonLabel::create();
    EXPECT_EQ(line->fontName, "courier");
    EXPECT_FLOAT_EQ(line->fontSize, 24);
    EXPECT_TRUE(line->color == Color3B(255, 255, 255));
    EXPECT_EQ(line->text, "");
    EXPECT_EQ(line->partyId, "");
    EXPECT_EQ(line->own, 0);
    // A double-density small screen takes 0.6 of the size.
    GLView::shared()->setFrameSize(480, 320);
    GLView::shared()->setDesignResolutionSize(480, 320, ResolutionPolicy::ExactFit);
    // Window size and content scale have to be set before the second create, which reads them
    // once.
    director()->setContentScaleFactor(2);
    EXPECT_FLOAT_EQ(CommonLabel::create()->fontSize, 24 * 0.6f);
}
