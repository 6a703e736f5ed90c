// The horn marquee and its queue, stepped by the director: looks by kind, the pass, the party button, broadcasts that cannot show, a scene that goes, and a heartbeat broadcast over the club.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/GameScene.h"
#include "data/PingLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyLogic.h"
#include "shell/hub/Global.h"
#include "social/ScrollLabelCommand.h"
#include "social/ScrollLabelTTF.h"
#include "support/HubTest.h"
#include "support/PlayerSession.h"
#include "support/SentRequests.h"

namespace {

// These tests read the count of finished broadcasts from the posts the base fixture collects, so
// watching a second notification here would throw off every wait that uses finished().
class HornMarqueeTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Global::instance();  // the shell hands the queue its marquee
        watch("SCROLL_LABEL_FINISH");
    }
    void TearDown() override {
        // The scales are static and outlive a test. Left at 1.25 and 0.75, they would shift the
        // unscaled positions the other tests expect, such as 63 + 465.
        Global::wScale = 1.0f;
        Global::hScale = 1.0f;
        HubTest::TearDown();
    }
    // Each call reaches the same shared queue, so a broadcast added through one call is seen by
    // the next.
    static ScrollLabelCommand* queue() { return ScrollLabelCommand::create(); }
    // Looks in the scene running now and gives null when nothing shows. The pointer must be
    // fetched again after a finish, a reset or a scene change, since each of these takes the
    // marquee away.
    ScrollLabelTTF* marquee() const { return dynamic_cast<ScrollLabelTTF*>(scene()->getChildByTag(1122)); }
    // Steps the marquee's 0.03 s until the queue has finished count broadcasts; the steps taken.
    int stepUntilFinished(std::size_t count, int limit = 20000) {
        int steps = 0;
        // The count is the total since SetUp, not a number of further finishes: after one finish,
        // passing 2 waits for one more. The limit turns a marquee that never finishes into a
        // failed check instead of an endless loop; 20000 steps are 600 seconds.
        while (finished() < count && steps < limit) {
            step(0.03f);
            ++steps;
        }
        return steps;
    }
    std::size_t finished() const { return posts().size(); }
};

}  // namespace

TEST_F(HornMarqueeTest, EachKindShowsItsFrameColourAndWindow) {
    struct Case {
        int kind;
        const char* frame;
        engine::Color3B colour;
        float window;
    };
    const Case cases[] = {
        {0, "img_Horn_Normal.png", {255, 255, 255}, 465},
        {1, "img_Horn_Love.png", {245, 181, 194}, 421},
        {2, "img_Horn_Birthday.png", {202, 161, 255}, 421},
        {3, "img_Horn_Party.png", {227, 242, 115}, 421},
        {4, "img_Horn_GoldKing.png", {240, 240, 240}, 421},
        // A kind the game does not know looks like the normal horn.
        {9, "img_Horn_Normal.png", {255, 255, 255}, 465},
        {-1, "img_Horn_Normal.png", {255, 255, 255}, 465},
    };
    // Unequal scales show which one each measure follows. The window goes by width, 465 * 1.25 =
    // 581.25, and the font by height, 18 * 0.75 = 13.5.
    Global::wScale = 1.25f;
    Global::hScale = 0.75f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        queue()->addLabel("小明说:今晚我请客", c.kind, "1203", true);
        step(1.0f);
        ScrollLabelTTF* shown = marquee();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(queue()->isShowing());
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(shown->isFrameDisplayed(frame));
        EXPECT_EQ(shown->getDescription()->color, c.colour);
        EXPECT_EQ(shown->getTextLabel()->getColor(), c.colour);
        EXPECT_EQ(shown->getTextLabel()->getString(), "小明说:今晚我请客");
        EXPECT_FLOAT_EQ(shown->getTextLabel()->getFontSize(), 18 * 0.75f);
        EXPECT_FLOAT_EQ(shown->getWindowWidth(), c.window * 1.25f);
        EXPECT_FLOAT_EQ(shown->getMargin(), 63 * 1.25f);
        EXPECT_FLOAT_EQ(shown->getStep(), 2.5f * 1.25f);
        EXPECT_FLOAT_EQ(shown->getPositionX(), 512);
        // Only the distance from the top is scaled: 768 - 120 = 648. The x above stays at 512
        // whatever the width scale.
        EXPECT_FLOAT_EQ(shown->getPositionY(), 768 - 160 * 0.75f);
        // Without this the marquee would still be scrolling in the next round, and its frame would
        // be checked against the wrong kind.
        queue()->reset();
    }
}

TEST_F(HornMarqueeTest, ABroadcastScrollsOnceAcrossItsWindowThenTheNextShows) {
    queue()->addLabel("第一条", 0, "", false);
    queue()->addLabel("第二条", 1, "", false);
    queue()->addLabel("第三条", 2, "", false);
    EXPECT_EQ(marquee(), nullptr) << "nothing shows before the queue's check";
    step(1.0f);
    ScrollLabelTTF* first = marquee();
    ASSERT_NE(first, nullptr);
    engine::LabelTTF* text = first->getTextLabel();
    // Copied now because the marquee and its label are gone once the pass ends, while the width is
    // still needed to work out the step count.
    const float textWidth = first->getTextWidth();
    ASSERT_GT(textWidth, 0);
    // Waiting just right of the window, a sliver of it shown.
    EXPECT_FLOAT_EQ(text->getPositionX(), 63 + 465);
    EXPECT_FLOAT_EQ(text->getPositionY(), first->getContentSize().height / 2);
    EXPECT_FLOAT_EQ(text->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(text->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(text->getTextureRect().size.width, 10);

    // Coming in: 2.5 points a step, the part inside the window shown.
    step(0.03f);
    // One step moves the text from 528 to 525.5, so exactly 2.5 points of it lie inside the
    // window, which is the width checked next.
    EXPECT_FLOAT_EQ(text->getPositionX(), 63 + 465 - 2.5f);
    EXPECT_FLOAT_EQ(text->getTextureRect().size.width, 2.5f);
    step(0.03f, 20);
    EXPECT_FLOAT_EQ(text->getPositionX(), 63 + 465 - 2.5f * 21);

    // Through the window and out on the left: one pass, then the next broadcast at the next check.
    const int steps = stepUntilFinished(1);
    // The left edge of the text starts at the right end of the window and must travel the window's
    // width plus its own. A text 60 points wide would need 525 / 2.5 = 210 steps.
    const int expected = static_cast<int>((465 + textWidth) / 2.5f);
    // The 21 steps taken above belong to the same pass. The tolerance covers rounding and the
    // steps at either end.
    EXPECT_NEAR(steps + 21, expected, 3);
    EXPECT_EQ(marquee(), nullptr);
    // The finished broadcast has left the queue already, before the next check brings up the
    // second one.
    ASSERT_EQ(queue()->getLabels().size(), 2u);
    EXPECT_FALSE(queue()->isShowing());
    step(1.0f);
    ASSERT_NE(marquee(), nullptr);
    EXPECT_EQ(marquee()->getTextLabel()->getString(), "第二条");
    EXPECT_FLOAT_EQ(marquee()->getWindowWidth(), 421);
    stepUntilFinished(2);
    step(1.0f);
    ASSERT_NE(marquee(), nullptr);
    EXPECT_EQ(marquee()->getTextLabel()->getString(), "第三条");
    stepUntilFinished(3);
    EXPECT_TRUE(queue()->getLabels().empty());
    EXPECT_EQ(finished(), 3u);
}

TEST_F(HornMarqueeTest, OnlyAnotherPlayersPartyHornOffersTheParty) {
    struct Case {
        int kind;
        bool own;
        bool button;
    };
    // All four carry the same party id, so the id alone is not enough for a button: the kind must
    // be 3 and the sender someone else.
    for (const Case& c : {Case{3, false, true}, Case{3, true, false}, Case{0, false, false}, Case{4, false, false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.own ? " own" : " other"));
        queue()->addLabel("派对开始啦", c.kind, "1203", c.own);
        step(1.0f);
        ASSERT_NE(marquee(), nullptr);
        engine::ControlButton* button = marquee()->getPartyButton();
        EXPECT_EQ(button != nullptr, c.button);
        if (button) {
            EXPECT_EQ(button->getParent(), marquee());
            EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "进入派对:1203");
            EXPECT_FLOAT_EQ(button->getPositionX(), marquee()->getContentSize().width * 2 / 3);
            EXPECT_FLOAT_EQ(button->getPositionY(), marquee()->getContentSize().height / 2);
            // Pressing down joins the party, without a password.
            testsupport::SentRequests sent;
            // The button acts on touch down, not on release, so no touch-up event is needed for
            // the request to go out.
            button->sendActionsForControlEvents(engine::kControlEventTouchDown);
            ASSERT_TRUE(sent.waitFor("partyCheck"));
            // An ordered_json compares members in order too, so pw must come before pid.
            EXPECT_EQ(sent.last("partyCheck"), nlohmann::ordered_json::parse(R"({"pw":"","pid":"1203"})"));
        }
        queue()->reset();
    }
}

TEST_F(HornMarqueeTest, ResetRemovesTheMarqueeAtOnceAndTheNextShowsWithinASecond) {
    queue()->addLabel("一", 0, "", false);
    queue()->addLabel("二", 0, "", false);
    step(1.0f);
    ASSERT_NE(marquee(), nullptr);
    queue()->reset();
    EXPECT_EQ(marquee(), nullptr);
    EXPECT_TRUE(queue()->getLabels().empty());
    EXPECT_FALSE(queue()->isShowing());
    // A reset drops broadcasts without posting a finish, so code waiting for that notification
    // hears nothing of them.
    EXPECT_EQ(finished(), 0u);
    queue()->addLabel("三", 2, "", false);
    step(1.0f);
    ASSERT_NE(marquee(), nullptr);
    EXPECT_EQ(marquee()->getTextLabel()->getString(), "三");
}

TEST_F(HornMarqueeTest, AMarqueeItsSceneTakesAwayShowsAgainOnTheNext) {
    queue()->addLabel("换场景", 1, "", false);
    queue()->addLabel("之后", 0, "", false);
    step(1.0f);
    ASSERT_NE(marquee(), nullptr);
    // Moves the text 25 points in, from 484 to 459, so that a restart can later be told from a
    // pass that simply went on.
    step(0.03f, 10);
    engine::Scene* next = engine::Scene::create();
    director()->replaceScene(next);
    // The swap needs the director to step; these steps are too short to count as the queue's next
    // one-second check.
    step(0.1f, 2);
    ASSERT_EQ(director()->getRunningScene(), next);
    EXPECT_FALSE(queue()->isShowing()) << "the broadcast never finished";
    // Only a finished pass takes a broadcast off the queue, so the interrupted one is still at the
    // front and shows first again.
    ASSERT_EQ(queue()->getLabels().size(), 2u);
    step(1.0f);
    auto* again = dynamic_cast<ScrollLabelTTF*>(next->getChildByTag(1122));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTextLabel()->getString(), "换场景");
    EXPECT_EQ(again->getPasses(), 0);
    // The bound is 464. Had the text kept its old place it would be at 459 or further left and
    // fail here.
    EXPECT_GE(again->getTextLabel()->getPositionX(), 63 + 421 - 2.5f * 8);  // from the start
    EXPECT_EQ(finished(), 0u);
}

TEST_F(HornMarqueeTest, ABroadcastWhoseMarqueeCannotBeMadeLeavesTheQueue) {
    // Without the horn frames no marquee can be made: each check drops the first broadcast, so none
    // holds back the ones after it.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // Emptying the cache is not enough if the frames can be loaded again from disk, so the
    // resource root moves to the test's own folder as well.
    engine::FileUtils::getInstance()->setResourceRoot(files.folder().path());
    EXPECT_EQ(ScrollLabelTTF::create(CommonLabel::create(), 63, 465, 0), nullptr);
    queue()->addLabel("一", 0, "", false);
    queue()->addLabel("二", 3, "12", false);
    step(1.0f);
    EXPECT_EQ(marquee(), nullptr);
    EXPECT_FALSE(queue()->isShowing());
    // One check drops one broadcast and does not go on to the second in the same second, so two
    // checks are needed to empty the queue.
    ASSERT_EQ(queue()->getLabels().size(), 1u);
    EXPECT_EQ(queue()->getLabels()[0].text, "二");
    step(1.0f);
    EXPECT_TRUE(queue()->getLabels().empty());
}

namespace {

// Kept apart from the fixture above because the broadcast has to arrive through a logged-in
// player's heartbeat instead of a direct call to the queue.
class ClubHornTest : public PlayerSessionTest {};

}  // namespace

TEST_F(ClubHornTest, AHeartbeatBroadcastScrollsOverTheClub) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    auto* club = dynamic_cast<GameScene*>(director()->getRunningScene());
    ASSERT_NE(club, nullptr);
    // The scripted answer is only fetched when a heartbeat goes out, so the loop below would run
    // in vain if this were not running.
    ASSERT_TRUE(PingLogic::create()->isRunning());
    // The msgType of 3 becomes the party kind, and addInfo becomes the party id that the button
    // title shows.
    server.script(
        "ping",
        R"({"ret":"0","p":{"b":[{"msg":"阿杰:今晚派对不见不散","id":"5501","msgType":"3","addInfo":"7301"}]}})");
    ScrollLabelTTF* shown = nullptr;
    for (int second = 0; second < 12 && !shown; ++second) {
        director()->step(1.0f);
        // Lets the pending answers arrive before the scene is searched, as simulated seconds can
        // pass faster than the server replies.
        ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
        shown = dynamic_cast<ScrollLabelTTF*>(club->getChildByTag(1122));
    }
    ASSERT_NE(shown, nullptr) << "no horn marquee over the club";
    EXPECT_EQ(shown->getTextLabel()->getString(), "阿杰:今晚派对不见不散");
    ASSERT_NE(shown->getPartyButton(), nullptr);
    EXPECT_EQ(shown->getPartyButton()->getTitleForState(engine::kControlStateNormal), "进入派对:7301");
    keep({"SCROLL_LABEL_FINISH"});
    // Capped at 5000 steps, or 150 seconds, so a marquee that never finishes fails the next check
    // instead of hanging.
    for (int i = 0; i < 5000 && keptNamed("SCROLL_LABEL_FINISH").empty(); ++i) director()->step(0.03f);
    EXPECT_EQ(keptNamed("SCROLL_LABEL_FINISH").size(), 1u);
    EXPECT_EQ(club->getChildByTag(1122), nullptr);
    EXPECT_TRUE(ScrollLabelCommand::create()->getLabels().empty());
}
