// The club's tip guide on the returning player's own club: the ten tips around their targets, the last
// picture, the arrow on the quest button, the jump, the stored state and a texts file that lacks a tip.
#include <gtest/gtest.h>

#include <string>

#include "club/GameScene.h"
#include "club/ViewMain.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "guide/Guide.h"
#include "guide/GuideManager.h"
#include "support/PlayerSession.h"

namespace {

// The tests find a tip as a Guide child of the club scene, move the tour on with touches, and read
// its end from the stored guide state and the arrow on the quest button.
class TipGuideTest : public PlayerSessionTest {
protected:
    static GameScene* club() { return Global::instance()->gameScene; }
    static std::vector<Guide*> tips() { return club() ? childrenOf<Guide>(club()) : std::vector<Guide*>(); }
    // Null for no tip and also for more than one, so a non-null result proves that exactly one is
    // showing.
    static Guide* tip() {
        std::vector<Guide*> shown = tips();
        return shown.size() == 1 ? shown[0] : nullptr;
    }
    // The main screen's tip targets: tips 0 to 2 inside the guide area's child tag 1, the others in the area.
    static engine::Node* target(int n) {
        // A missing link on the way gives null, which the caller reports with the tip's number.
        // Tag 1 serves twice: target(1) is child 1 of the area's child 1, while target(3) is the
        // area's own child 3.
        engine::Node* area =
            Global::instance()->viewMain ? Global::instance()->viewMain->member("lay_GuideArea") : nullptr;
        if (!area) return nullptr;
        engine::Node* parent = n <= 2 ? area->getChildByTag(1) : area;
        return parent ? parent->getChildByTag(n) : nullptr;
    }
    static engine::Node* questButton() {
        return Global::instance()->viewMain ? Global::instance()->viewMain->member("btn_Quest") : nullptr;
    }
    // The texts are keyed by the tip's number in decimal. A missing one becomes "(none)", so a
    // failed comparison shows something readable.
    static std::string shippedText(int n) {
        engine::Dictionary* texts = engine::readPlistDictionary("guide.plist");
        auto* text = texts ? dynamic_cast<engine::String*>(texts->objectForKey(std::to_string(n))) : nullptr;
        return text ? text->getString() : "(none)";
    }
    // A touch on the middle of the window, where no tip has a button.
    void tapAnywhere() {
        const engine::Size window = director()->getWinSize();
        engine::InputDriver::tap(window.width / 2, window.height / 2);
        // Runs the scene once with no time passing, so that the touch has taken effect before the
        // test looks.
        step(0);
    }
    // The darkened screen leaves exactly the target's rectangle clear.
    static void expectHoleAround(Guide* shown, engine::Node* around, int n) {
        // A failed ASSERT leaves only this helper and the calling test goes on, so each message
        // carries the tip's number.
        ASSERT_NE(shown, nullptr) << "tip " << n;
        ASSERT_NE(around, nullptr) << "tip " << n;
        const engine::Size size = around->getContentSize();
        // Both corners are taken to window coordinates, because the targets hang at different
        // depths under the main screen while the bands are measured against the window.
        const engine::Point low = around->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = around->convertToWorldSpace(engine::Point(size.width, size.height));
        const engine::Size window = director()->getWinSize();
        // Top and bottom run the full width; left and right fill only the target's height, so no
        // band overlaps another. In a 960 by 640 window with a target from (100, 200) to (300,
        // 260), top starts at 260 and is 380 high, bottom is 200 high, left is 100 wide, and right
        // starts at 300 and is 660 wide.
        engine::LayerColor* top = shown->getBand(0);
        engine::LayerColor* bottom = shown->getBand(1);
        engine::LayerColor* left = shown->getBand(2);
        engine::LayerColor* right = shown->getBand(3);
        ASSERT_TRUE(top && bottom && left && right) << "tip " << n;
        EXPECT_FLOAT_EQ(top->getPositionY(), high.y) << "tip " << n;
        EXPECT_FLOAT_EQ(top->getContentSize().height, window.height - high.y) << "tip " << n;
        EXPECT_FLOAT_EQ(top->getContentSize().width, window.width) << "tip " << n;
        EXPECT_FLOAT_EQ(bottom->getContentSize().height, low.y) << "tip " << n;
        EXPECT_FLOAT_EQ(left->getContentSize().width, low.x) << "tip " << n;
        EXPECT_FLOAT_EQ(left->getPositionY(), low.y) << "tip " << n;
        EXPECT_FLOAT_EQ(left->getContentSize().height, high.y - low.y) << "tip " << n;
        EXPECT_FLOAT_EQ(right->getPositionX(), high.x) << "tip " << n;
        EXPECT_FLOAT_EQ(right->getContentSize().width, window.width - high.x) << "tip " << n;
        // Below 255, so the club stays faintly visible, unlike behind the last picture.
        EXPECT_EQ(top->getOpacity(), 200) << "tip " << n;
    }
    static void expectArrowOnQuestButton() {
        engine::Node* quest = questButton();
        ASSERT_NE(quest, nullptr);
        engine::Node* arrow = quest->getChildByTag(1000);
        ASSERT_NE(arrow, nullptr) << "the arrow stands on the quest button";
        // The anchor is the middle of the arrow's lower edge and the position is the middle of the
        // button's upper edge, in the button's own coordinates, so the arrow stands on top of it.
        EXPECT_EQ(arrow->getAnchorPoint(), engine::Point(0.5f, 0));
        EXPECT_EQ(arrow->getPosition(),
                  engine::Point(quest->getContentSize().width / 2, quest->getContentSize().height));
    }
};

}  // namespace

TEST_F(TipGuideTest, AFirstVisitShowsTheTenTipsThenTheLastPictureThenTheArrowOnTheQuestButton) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    for (int n = 0; n < 10; ++n) {
        Guide* shown = tip();
        ASSERT_NE(shown, nullptr) << "tip " << n;
        EXPECT_EQ(shown->getText()->getString(), shippedText(n));
        EXPECT_EQ(shown->getText()->getFontName(), "Helvetica");
        EXPECT_EQ(shown->getBackground()->getZOrder(), 10000);
        EXPECT_EQ(shown->getJumpButton()->getZOrder(), 10000);
        EXPECT_TRUE(shown->getJumpButton()->isEnabled());
        // The step moves when a tip appears, not when it is touched away: it is 1 while tip 0
        // shows and 10 while tip 9 shows.
        EXPECT_EQ(GuideManager::create()->step(), n + 1) << "the step counts the tips shown";
        expectHoleAround(shown, target(n), n);
        // 101 marks the tour as done, so it must not be stored while a tip is still up; the player
        // would never see the rest.
        EXPECT_NE(SaveUserInfo::getGuideState(), 101);
        tapAnywhere();
    }
    // The last picture: black over everything, the jump button off, and the tour stored as done at once.
    Guide* last = tip();
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->getJumpButton()->isEnabled());
    // The layer and the picture are separate children, so each flag is gathered over all of them
    // and neither depends on their order.
    bool black = false, picture = false;
    for (engine::Node* child : last->getChildren()) {
        if (auto* layer = dynamic_cast<engine::LayerColor*>(child))
            black |= child->getZOrder() == 101 && layer->getOpacity() == 255 &&
                     layer->getColor() == engine::Color3B(0, 0, 0) &&
                     layer->getContentSize() == director()->getWinSize();
        if (dynamic_cast<engine::Sprite*>(child) && child->getZOrder() == 101)
            picture |= child->getPosition() ==
                       engine::Point(director()->getWinSize().width / 2, director()->getWinSize().height / 2);
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(picture);
    // Read before the closing touch: a player who leaves during the last picture has finished the
    // tour. The arrow, though, waits for that touch.
    EXPECT_EQ(SaveUserInfo::getGuideState(), 101);
    EXPECT_EQ(questButton()->getChildByTag(1000), nullptr);
    tapAnywhere();
    EXPECT_TRUE(tips().empty());
    expectArrowOnQuestButton();
}

TEST_F(TipGuideTest, TheJumpEndsTheTourForGoodAndARebuiltMainScreenShowsTheNextTip) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    tapAnywhere();
    tapAnywhere();
    ASSERT_NE(tip(), nullptr);
    // The club left while tip 2 shows takes the tip with it; the next main screen shows tip 3.
    tip()->removeFromParentAndCleanup(true);
    // With tip 2 up the step is already 3, and it outlives the removed tip. The rebuilt screen
    // therefore goes on with tip 3 and does not repeat tip 2.
    club()->createOwnerMainGameUI();
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getText()->getString(), shippedText(3));
    expectHoleAround(tip(), target(3), 3);

    // The jump button, touched.
    engine::ControlButton* jump = tip()->getJumpButton();
    // The driver takes window coordinates, so the button's middle is converted from its own.
    const engine::Point centre =
        jump->convertToWorldSpace(engine::Point(jump->getContentSize().width / 2, jump->getContentSize().height / 2));
    engine::InputDriver::tap(centre.x, centre.y);
    step(0);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(SaveUserInfo::getGuideState(), 101);
    // With the manager gone no step is left, so it is the stored 101 that keeps the rebuilt screen
    // below free of tips.
    EXPECT_FALSE(GuideManager::exists());
    expectArrowOnQuestButton();
    club()->createOwnerMainGameUI();
    EXPECT_TRUE(tips().empty()) << "the tour does not come back";
}

TEST_F(TipGuideTest, AStoredTourShowsNoTip) {
    // Stored before the login, since entering the club is what starts the tour.
    SaveUserInfo::setGuideState(10001, 101);
    ASSERT_TRUE(loginAndEnterOwnClub());
    EXPECT_TRUE(tips().empty());
    // The arrow comes with the end of a tour, not with the stored state.
    EXPECT_EQ(questButton()->getChildByTag(1000), nullptr);
}

// A texts file that lacks a tip's text ends the tour there, as the jump does, instead of showing an empty tip.
TEST_F(TipGuideTest, ATipWithoutItsTextEndsTheTour) {
    // tipsShown is the number of tips that appear, and must be touched away, before the missing
    // text ends the tour.
    struct Case {
        const char* name;
        std::string file;
        int tipsShown;
    };
    // Keys 0 and 1 only, so the touch on the second tip asks for key 2 and finds nothing.
    std::string twoTips =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>0</key><string>第一条</string><key>1</key><string>第二条</string></dict></plist>\n";
    const Case cases[] = {
        {"no key 2", twoTips, 2},
        {"no plist", "<plist><dict><key>0</key></plist>", 0},
    };
    // The cases share one session: the first logs in, the next rebuilds the main screen of the
    // club already open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The test relies on a copy in the writable folder being read in place of the shipped
        // texts.
        ASSERT_TRUE(files->writeFileAtomically(files->getWritablePath() + "guide.plist", c.file));
        // The case before left 101 here. Without this reset no tour would start, and a case
        // expecting zero tips would pass for the wrong reason.
        SaveUserInfo::setGuideState(10001, 0);
        // A manager left over would go on from its old step instead of tip 0.
        if (GuideManager::exists()) GuideManager::releaseShared();
        if (!club()) ASSERT_TRUE(loginAndEnterOwnClub());
        else club()->createOwnerMainGameUI();
        for (int n = 0; n < c.tipsShown; ++n) {
            ASSERT_NE(tip(), nullptr) << n;
            tapAnywhere();
        }
        EXPECT_TRUE(tips().empty());
        EXPECT_EQ(SaveUserInfo::getGuideState(), 101);
        expectArrowOnQuestButton();
    }
}
