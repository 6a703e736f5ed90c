// The update window (its start timer, button and end step), its change-note list, and the
// spot-the-difference game with its regions and frames.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "login/AutoUpdateLayer.h"
#include "login/BlockObject.h"
#include "login/DrawSprite.h"
#include "login/LoadingByScene.h"
#include "login/NewCheckVersionScene.h"
#include "login/TipGame.h"
#include "login/UpdateContentNode.h"
#include "shell/boxes/MsgBoxWin.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

namespace {

// Empty strings are kept as entries of their own, so the list under test receives them and has to
// deal with them itself.
engine::Array* linesOf(const std::vector<std::string>& lines) {
    engine::Array* array = engine::Array::create();
    for (const std::string& line : lines) array->addObject(engine::String::create(line));
    return array;
}

// Opens the window by the layout and class names that NewCheckVersionScene holds, and judges a
// download start by the UPDATE_START post alone.
class AutoUpdateLayerTest : public HubTest {
protected:
    // The cast yields null if the layout builds another class. A function that returns a value
    // cannot use ASSERT, so this only records the failure and each caller asserts the pointer
    // again before using it.
    AutoUpdateLayer* openWindow() {
        auto* window = dynamic_cast<AutoUpdateLayer*>(Global::openSubUI(NewCheckVersionScene::kWindowLayout,
                                                                        NewCheckVersionScene::kWindowClass,
                                                                        AutoUpdateLayerLoader::loader(), scene()));
        EXPECT_NE(window, nullptr);
        watch("UPDATE_START");
        return window;
    }
    // Adds 1 for each post with the watched name, over the whole test so far. Tests therefore
    // compare running totals: a count that stays at 1 shows that no second start was posted.
    std::size_t starts() const {
        std::size_t n = 0;
        for (const Post& post : posts()) n += post.name == "UPDATE_START";
        return n;
    }
};

}  // namespace

TEST_F(AutoUpdateLayerTest, TheDownloadStartsByItselfAfterSixtySecondsWithTheGameOpen) {
    AutoUpdateLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getNewVersionLabel()->getString(), "1.1.5");
    ASSERT_NE(window->getProgressBar(), nullptr);
    window->setDownloadProgressTimer(40);
    EXPECT_FLOAT_EQ(window->getProgressBar()->getPercentage(), 40);
    EXPECT_EQ(window->getStateLabel()->getZOrder(), 2);
    EXPECT_FALSE(window->getEnterSprite()->isVisible());

    // Fifty-nine seconds stay just short of the limit. The 1.1 s step after them brings the total
    // to 60.1 s, a little past 60 so that rounding in the summed time cannot decide the result.
    step(1.0f, 59);
    EXPECT_EQ(starts(), 0u);
    EXPECT_TRUE(childrenOf<TipGame>(window).empty());
    step(1.1f);
    EXPECT_EQ(starts(), 1u);
    EXPECT_EQ(childrenOf<TipGame>(window).size(), 1u);
    // Another 70 s is longer than a whole second period, so a timer that repeated would show up
    // here as a second post.
    step(1.0f, 70);
    EXPECT_EQ(starts(), 1u);
}

TEST_F(AutoUpdateLayerTest, TheButtonStartsOnceAndAfterTheEndLeadsIntoTheGame) {
    Global::instance()->writablePath = files.writable();
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "all.json", testsupport::withRequiredSections(R"({"lang": []})")));
    AutoUpdateLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    engine::ControlButton* button = window->getUpdateButton();
    // Ten seconds leave the automatic start still pending when the button is pressed. The 70 s
    // further down bring the window to 80 s, well past the moment it would have fired.
    step(10.0f);
    window->onUpdateVersion(button, engine::kControlEventTouchUpInside);
    EXPECT_EQ(starts(), 1u);
    EXPECT_FALSE(button->isEnabled());
    step(1.0f, 70);  // the 60 s start was cancelled
    EXPECT_EQ(starts(), 1u);

    window->goUpdateEnd();
    // The end step acts after a delay: nothing is shown at 1.4 s, and the message box is there at
    // 1.6 s.
    step(1.4f);
    EXPECT_TRUE(childrenOf<MsgBoxWin>(scene()).empty());
    step(0.2f);
    std::vector<MsgBoxWin*> boxes = childrenOf<MsgBoxWin>(scene());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getMessageLabel()->getString(), "资源更新完毕，是否进入游戏。");
    // The finished flag is what gives the next press its new meaning. The button is enabled again
    // but hidden, with the enter sprite showing, so the test calls the handler directly.
    EXPECT_TRUE(window->isFinished());
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(window->getEnterSprite()->isVisible());

    // A press now goes straight to the login's loading scene.
    window->onUpdateVersion(button, engine::kControlEventTouchUpInside);
    // A step of no length lets the scene change take effect before the running scene is read,
    // without moving any timer on.
    step(0);
    engine::Scene* running = director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(childrenOf<LoadingByScene>(running).size(), 1u);
    // Still the one start from the first press: after the end, the same handler no longer posts
    // one.
    EXPECT_EQ(starts(), 1u);
}

TEST_F(AutoUpdateLayerTest, NotesStandFirstOnTopAndWrapWhenTooWide) {
    UpdateContentNode* notes = UpdateContentNode::create();
    scene()->addChild(notes);
    engine::ScrollView* view = notes->getScrollView();
    ASSERT_NE(view, nullptr);
    // An empty list still has a height of 5, the same 5 that is added to the label heights further
    // down.
    EXPECT_FLOAT_EQ(view->getContentSize().height, 5);
    EXPECT_TRUE(view->getContainer()->getChildren().empty());

    notes->setContentList(linesOf({"first", "", "second"}));
    engine::LabelTTF* first = findLabel(view->getContainer(), "first");
    engine::LabelTTF* second = findLabel(view->getContainer(), "second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Three entries give two labels, because the empty one in the middle is skipped and takes up
    // no height.
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 2u);
    // The y axis points up, so the first note has the larger y and the last one rests at 0.
    EXPECT_GT(first->getPosition().y, second->getPosition().y);
    EXPECT_FLOAT_EQ(second->getPosition().y, 0);
    EXPECT_FLOAT_EQ(view->getContentSize().height,
                    first->getContentSize().height + second->getContentSize().height + 5);

    const float width = view->getContainer()->getContentSize().width;
    const std::string longLine(400, 'w');
    engine::LabelTTF* plain = engine::LabelTTF::create(longLine, "Helvetica", 22);
    // An unwrapped label serves as the measure. Its font and size must match those the notes use,
    // or the width and line height below would not be comparable.
    const float rendered = plain->getContentSize().width, lineHeight = plain->getContentSize().height;
    // If the line fitted the view, the checks after this would prove nothing about wrapping.
    ASSERT_GT(rendered, width);
    notes->setContentList(linesOf({longLine}));
    engine::LabelTTF* wrapped = findLabel(view->getContainer(), longLine);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, width);
    // The expected line count is the whole number of view widths in the text plus one. For
    // example, 1800 wide in a view of 500 gives floor(3.6) + 1 = 4 lines; an exact 1000 would give
    // 3, not 2.
    EXPECT_FLOAT_EQ(wrapped->getContentSize().height, (std::floor(rendered / width) + 1) * lineHeight);
}

namespace {

class TipGameTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // A fixed seed makes the game's random choices the same on every run.
        engine::Random::seed(7);
    }
    // A game on the scene, its board in place.
    TipGame* openGame() {
        TipGame* game = TipGame::create();
        scene()->addChild(game);
        // The board needs about two seconds to arrive. Taps are worked out from its current
        // position, so they must wait until it rests.
        step(2.1f);
        return game;
    }
    // A level file in the writable folder, found before the shipped one: one level per candidate count.
    void writeLevels(const std::vector<int>& counts) {
        std::string body;
        for (std::size_t level = 0; level < counts.size(); ++level) {
            char key[32];
            // Level numbers start at 1 and are padded to two digits, so index 0 becomes
            // search_image_01.
            std::snprintf(key, sizeof key, "search_image_%.2d", static_cast<int>(level + 1));
            body += std::string("<key>") + key + "</key><array>";
            // Candidates lie on a grid five wide with a spacing of 60. Candidate 7, for example,
            // gets x = 20 + 60 * 2 = 140 and y = 20 + 60 * 1 = 80.
            for (int i = 0; i < counts[level]; ++i)
                body += "<dict><key>p</key><dict><key>x</key><real>" + std::to_string(20 + 60 * (i % 5)) +
                        "</real><key>y</key><real>" + std::to_string(20 + 60 * (i / 5)) +
                        "</real></dict><key>n</key><string>tipdiff_1.png</string></dict>";
            body += "</array>";
        }
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
            files.writable() + TipGame::kLevelFile,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>"));
    }
    // A bounding box is given in the parent's coordinates, here the board's, so the board does the
    // conversion. The result is the picture's lower-left corner in world space.
    static engine::Point corner(const TipGame* game, const engine::Sprite* picture) {
        return game->getBoard()->convertToWorldSpace(picture->boundingBox().origin);
    }
    // Taps the middle of a region on one of the pictures.
    static void tapRegion(const TipGame* game, unsigned int index, bool left = false) {
        // Region rectangles are relative to the picture's lower-left corner. With the corner at x
        // 100, a region at 20 that is 40 wide is tapped at 100 + 20 + 20 = 140. The index must be
        // below the block count.
        auto* block = static_cast<BlockObject*>(game->getBlocks()->objectAtIndex(index));
        const engine::Point at = corner(game, left ? game->getLeftPicture() : game->getRightPicture());
        const engine::Rect& r = block->getRect();
        engine::InputDriver::tap(at.x + r.origin.x + r.size.width / 2, at.y + r.origin.y + r.size.height / 2);
    }
    // A tap on the left picture's lower-left corner, where no region lies.
    static void tapMiss(const TipGame* game) {
        const engine::Point at = corner(game, game->getLeftPicture());
        // Two points inward keep the tap inside the picture, since a tap outside both pictures is
        // not counted as a miss.
        engine::InputDriver::tap(at.x + 2, at.y + 2);
    }
    static void findAll(const TipGame* game) {
        // Even indexes are tapped on the left picture and odd ones on the right, which shows that
        // either side can find a region.
        for (unsigned int i = 0; i < game->getBlocks()->count(); ++i) tapRegion(game, i, i % 2 == 0);
    }
};

}  // namespace

TEST_F(TipGameTest, LevelsGiveTheirTicksAndAWinLeadsToTheNextLevel) {
    TipGame* game = openGame();
    // The level file is read when the game starts, so the count is 0 until then.
    EXPECT_EQ(game->getLevelCount(), 0);
    game->onStartGame();
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->getLevelCount(), 3);  // the shipped level file
    // The time given falls by 4 with each level number: 116, 112 and 108 for levels 1 to 3, or 120
    // - 4 * level.
    EXPECT_EQ(game->getTimeGiven(), 116);
    ASSERT_EQ(game->getBlocks()->count(), 5u);
    // Pressing start again while the level runs changes nothing.
    step(1.0f);
    EXPECT_EQ(game->getTimeLeft(), 115);
    game->onStartGame();
    EXPECT_EQ(game->getTimeLeft(), 115);
    EXPECT_EQ(game->getBlocks()->count(), 5u);

    findAll(game);
    EXPECT_EQ(game->getFound(), 5);
    // Finding regions costs no time, and the taps themselves pass none.
    EXPECT_EQ(game->getTimeLeft(), 115);
    // Each found region is framed on both pictures; its star grows.
    EXPECT_EQ(childrenOf<DrawSprite>(game->getLeftPicture()).size(), 5u);
    EXPECT_EQ(childrenOf<DrawSprite>(game->getRightPicture()).size(), 5u);
    step(0.6f);
    // Star tags run on from the first, so + 4 is the fifth star, the last one found.
    EXPECT_FLOAT_EQ(game->getBoard()->getChildByTag(TipGame::kFirstStarTag + 4)->getScale(), 1);
    // The win is judged on the one-second tick, not on the tap. One second had passed before the
    // taps, and 0.6 + 0.5 brings the total to 2.1 s, just past the second tick.
    step(0.5f);  // the tick that sees the five
    EXPECT_NE(game->getBoard()->getChildByTag(TipGame::kWinTag), nullptr);
    // The flag stands for winning the last level, so the first of three must leave it unset.
    EXPECT_FALSE(Global::instance()->tipGameWon);
    step(1.0f, 4);
    step(0.1f);
    EXPECT_EQ(game->getLevel(), 2);
    EXPECT_EQ(game->getFound(), 0);
    EXPECT_TRUE(childrenOf<DrawSprite>(game->getLeftPicture()).empty());
    step(1.0f, 3);
    step(0.1f);
    EXPECT_EQ(game->getBoard()->getChildByTag(TipGame::kWinTag), nullptr);
    EXPECT_EQ(game->getTimeGiven(), 112);
}

TEST_F(TipGameTest, AMissCostsTenTicksAndCanLoseTheLevel) {
    TipGame* game = openGame();
    game->onStartGame();
    tapMiss(game);
    // 116 - 10 = 106, with no tick passed yet.
    EXPECT_EQ(game->getTimeLeft(), 106);
    tapRegion(game, 0);
    EXPECT_EQ(game->getFound(), 1);
    EXPECT_EQ(game->getTimeLeft(), 106);
    tapRegion(game, 0, true);  // found already, on the other picture: a miss
    EXPECT_EQ(game->getFound(), 1);
    EXPECT_EQ(game->getTimeLeft(), 96);
    // Outside both pictures nothing counts.
    engine::InputDriver::tap(2, 2);
    EXPECT_EQ(game->getTimeLeft(), 96);

    // 96 - 91 = 5, less than the cost of one miss.
    step(1.0f, 91);
    ASSERT_EQ(game->getTimeLeft(), 5);
    tapMiss(game);
    // The miss takes the time to 5 - 10 = -5, yet the level runs on until the next tick notices
    // it. Time left can therefore be negative, which is why the later check asks for 0 or less.
    EXPECT_TRUE(game->isPlaying());
    step(1.0f);
    EXPECT_FALSE(game->isPlaying());
    step(2.1f);
    EXPECT_FLOAT_EQ(game->getResultPanel()->getScale(), 1);
    // Touches after the end count for nothing; replay goes back to level 1.
    tapMiss(game);
    EXPECT_LE(game->getTimeLeft(), 0);
    game->onResetGame();
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_FLOAT_EQ(game->getResultPanel()->getScale(), 0);
}

TEST_F(TipGameTest, ALevelWithTooFewDifferencesIsPassedOverAndTheOthersKeepTheirPictures) {
    const auto picture = [](const TipGame* game) {
        const engine::Texture2D* texture = game->getLeftPicture()->getTexture();
        // Gives the bare file name. Without a slash, npos + 1 wraps to 0 and the whole path is
        // returned; without a texture the result is empty.
        const std::string path = texture ? texture->getPath() : std::string();
        return path.substr(path.find_last_of('/') + 1);
    };
    // A short level in the middle: the win before it leads to the one after it.
    writeLevels({8, 7, 8});
    TipGame* game = openGame();
    game->onStartGame();
    // The count covers the short level as well, though only levels 1 and 3 can be played here.
    EXPECT_EQ(game->getLevelCount(), 3);
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(picture(game), "search_image_01.png");
    EXPECT_EQ(game->getBlocks()->count(), 5u);
    findAll(game);
    step(1.0f);
    EXPECT_FALSE(Global::instance()->tipGameWon);
    step(1.0f, 4);
    step(0.1f);
    EXPECT_EQ(game->getLevel(), 3);
    EXPECT_EQ(picture(game), "search_image_03.png");
    EXPECT_EQ(game->getBlocks()->count(), 5u);
    step(1.0f, 3);
    step(0.1f);
    // The time follows the level number, not the number of levels played: 120 - 4 * 3 = 108.
    EXPECT_EQ(game->getTimeGiven(), 108);
    findAll(game);
    step(1.0f);
    EXPECT_TRUE(Global::instance()->tipGameWon);
    EXPECT_FALSE(game->isPlaying());
    game->onResetGame();
    // A replay does not take back a win once it is recorded.
    EXPECT_TRUE(Global::instance()->tipGameWon);

    // A short first level: the game starts on the second, with its own picture.
    writeLevels({7, 8});
    TipGame* second = openGame();
    second->onStartGame();
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(second->getLevel(), 2);
    EXPECT_EQ(picture(second), "search_image_02.png");

    // A file whose every level is too short offers nothing to start.
    writeLevels({7});
    TipGame* empty = openGame();
    empty->onStartGame();
    EXPECT_FALSE(empty->isPlaying());
    // The level is counted although it cannot be played, so a count above 0 does not mean that a
    // game can start.
    EXPECT_EQ(empty->getLevelCount(), 1);
}

TEST_F(TipGameTest, ClosingSlidesTheBoardOutOnceAndRemovesTheGame) {
    TipGame* game = openGame();
    game->onStartGame();
    // This reference keeps the game alive after the scene lets go of it, so its parent can still
    // be read below.
    engine::RefPtr<TipGame> held(game);
    game->onClose();
    // A second close during the slide must neither restart it nor fail.
    game->onClose();
    EXPECT_TRUE(game->isClosing());
    step(1.0f);
    // The game stays in the scene while the board slides and is removed only at the end, between
    // 1.0 and 2.1 s after closing.
    EXPECT_EQ(game->getParent(), scene());
    step(1.1f);
    EXPECT_EQ(game->getParent(), nullptr);
    step(1.0f);  // the timer went with it
}

TEST_F(TipGameTest, AFrameDrawsOneYellowOutlineOfItsSize) {
    DrawSprite* frame = DrawSprite::create();
    frame->setSize(engine::Size(40, 30));
    frame->draw();
    frame->draw();
    // The second draw leaves one operation, not two, so redrawing a frame does not pile up
    // outlines.
    ASSERT_EQ(frame->getOperations().size(), 1u);
    const engine::DrawNode::Operation& op = frame->getOperations()[0];
    EXPECT_EQ(op.kind, engine::DrawNode::Operation::Kind::Polygon);
    EXPECT_FLOAT_EQ(op.borderWidth, 5);
    EXPECT_FLOAT_EQ(op.border.r, 1);
    EXPECT_FLOAT_EQ(op.border.g, 1);
    EXPECT_FLOAT_EQ(op.border.b, 0);
    // The fill is fully transparent, so the picture shows through inside the frame.
    EXPECT_FLOAT_EQ(op.fill.a, 0);
    ASSERT_EQ(op.points.size(), 4u);
    // The third point is the corner diagonally opposite the origin, so it carries the full width
    // and height.
    EXPECT_FLOAT_EQ(op.points[2].x, 40);
    EXPECT_FLOAT_EQ(op.points[2].y, 30);
    BlockObject* block = BlockObject::createWithRect(engine::Rect(1, 2, 3, 4));
    EXPECT_FALSE(block->isFound());
    block->setCheckState(true);
    EXPECT_TRUE(block->isFound());
}
