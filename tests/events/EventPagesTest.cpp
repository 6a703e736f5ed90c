// The nine pages of the older event window, each filled from a small record: rows, claim looks, and a claim's look before its reply and after a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/StarCardConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "events/Active.h"
#include "events/ContentHighInvite.h"
#include "events/EventActionCarnival.h"
#include "events/EventActionHeartReward.h"
#include "events/EventActionLuxuryReward.h"
#include "events/EventActionStar.h"
#include "events/EventActionSuperBag.h"
#include "events/EventActionSuperCollect.h"
#include "events/EventActionTheThanksFromTovi.h"
#include "events/EventContentHighInviteLayer.h"
#include "events/EventContentReturnToGame.h"
#include "events/EventTitle.h"
#include "events/OldPlayerReturn.h"
#include "events/StarGiftInfo.h"
#include "events/SuperCollectInfo.h"
#include "events/SuperGiftInfo.h"
#include "events/ThanksFromToViInfo.h"
#include "shell/hub/Global.h"
#include "staff/HireStarCell.h"
#include "support/FixtureFrames.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// What a claim button can look like. The first four check the picture along with the enabled
// state; Disabled and Enabled check the state alone. Claimable and PendingEnabled both take
// presses and differ in the picture: a press on a pending one explains what is missing instead of
// claiming.
enum class Look { Claimable, Claimed, PendingEnabled, PendingDisabled, Disabled, Enabled };

// Fixture for pages that are opened from their layouts and filled from records built in the test.
// Claims follow one pattern: the server holds the reply, the button is checked while the request
// waits, then a refusal is scripted and released and the button is checked again.
class EventPagesTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // looks() compares sprite frames by pointer with those of this cache, so the sheet is
        // loaded before a page is shown.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist"));
    }
    // The page read from its layout onto the running scene and filled from a title carrying the record.
    // A step given may arrange the read page before it is filled.
    template <class Page, class Loader>
    Page* show(engine::Ref* record, const std::function<void(Page*)>& arrange = nullptr) {
        // A layout that gives another node type yields null here. EXPECT is used because ASSERT
        // returns without a value and so cannot stand in a function that returns a pointer;
        // callers check the result themselves.
        auto* page = dynamic_cast<Page*>(
            Global::openSubUI(Page::kLayoutFile, Page::kClassName, Loader::loader(), director()->getRunningScene()));
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        // Has to run before setEventInfo, which places the areas and cards by the sizes it finds
        // on the page.
        if (arrange) arrange(page);
        engine::RefPtr<EventTitle> title(EventTitle::create());
        title->period = "1日至7日";
        title->describe = "说明";
        title->info = record;
        // The local reference ends with this function while the page is used long after, so the
        // fixture keeps the title alive until the test is over.
        m_titles.push_back(title);
        page->setEventInfo(title.get());
        return page;
    }
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }
    // Null stands for a missing button, a missing background or a background without a frame, so
    // callers need no checks of their own.
    static engine::SpriteFrame* background(engine::ControlButton* b, engine::ControlState state) {
        engine::Scale9Sprite* s = b ? b->getBackgroundSpriteForState(state) : nullptr;
        return s ? s->getSpriteFrame() : nullptr;
    }
    // A button may look right and still do nothing when pressed; this tells whether something is
    // registered for the touch-up event.
    static bool hasHandler(engine::ControlButton* b) {
        return b && b->getTargetCount(engine::kControlEventTouchUpInside) > 0;
    }
    // Whether the button shows the look (pictures by the claim looks of the event pages).
    static testing::AssertionResult looks(engine::ControlButton* b, Look look) {
        // buttonIn gives null for a missing row or a child of another type; that becomes a
        // readable failure here rather than a crash.
        if (!b) return testing::AssertionFailure() << "no button";
        bool ok = false;
        switch (look) {
            case Look::Claimable:
                ok = b->isEnabled() && background(b, engine::kControlStateNormal) == frame("btn_Get_Reward_1.png") &&
                     hasHandler(b);
                break;
            case Look::Claimed:
                // The picture is read for the disabled state, as that is the one a disabled button
                // draws. The handler does not matter for a button that takes no presses.
                ok = !b->isEnabled() &&
                     background(b, engine::kControlStateDisabled) == frame("btn_Has_Get_Reward_2.png");
                break;
            case Look::PendingEnabled:
                ok = b->isEnabled() && background(b, engine::kControlStateNormal) == frame("btn_Get_Reward_2.png") &&
                     hasHandler(b);
                break;
            // Same picture as PendingEnabled, but looked up under the disabled state. A page that
            // sets it just for the normal state does not pass here.
            case Look::PendingDisabled:
                ok = !b->isEnabled() && background(b, engine::kControlStateDisabled) == frame("btn_Get_Reward_2.png");
                break;
            case Look::Disabled: ok = !b->isEnabled(); break;
            case Look::Enabled: ok = b->isEnabled(); break;
        }
        if (ok) return testing::AssertionSuccess();
        // Reports the state and the handler, so a failure where both are right points at the
        // picture.
        return testing::AssertionFailure() << "enabled " << b->isEnabled() << ", handler " << hasHandler(b);
    }
    // Rows are found by tag and hold their button under tag 3 unless told otherwise. A missing
    // parent, row or button gives null.
    static engine::ControlButton* buttonIn(engine::Node* parent, int rowTag, int buttonTag = 3) {
        engine::Node* row = parent ? parent->getChildByTag(rowTag) : nullptr;
        return row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(buttonTag)) : nullptr;
    }
    static std::string textIn(engine::Node* parent, int tag) {
        auto* label = parent ? dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : std::string("<none>");
    }
    // Presses the button as a touch would end on it and hands the requests it sent to the server.
    std::size_t press(engine::ControlButton* b) {
        // The returned count shows whether a press reached the server: 0 means the page answered
        // it by itself.
        return sentBy([b] { b->sendActionsForControlEvents(engine::kControlEventTouchUpInside); });
    }
    static std::string takeBox() {
        MsgBoxWin* box = lastBox();
        // The text is read before OK is pressed, because the press closes the box.
        const std::string text = boxText(box);
        if (box) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        return text;
    }
    static engine::RefPtr<StarCard> starCard(const char* code) {
        engine::RefPtr<StarCard> c = engine::adopt(new StarCard());
        // Card rows are keyed by code plus a suffix: "star01" looks up "star01_0_1".
        c->config = ConfigLogic::create()->getStarCardConfigByCode(std::string(code) + "_0_1");
        c->rank = 1;
        return c;
    }
    // One reward entry. The picture is given without its extension: "sk_cash" is shown as the
    // frame "sk_cash.png".
    static engine::RefPtr<ActivityReward> line(const char* picture, const char* name, int num) {
        engine::RefPtr<ActivityReward> r = engine::adopt(new ActivityReward());
        r->picture = picture;
        r->name = name;
        r->num = num;
        return r;
    }

    // Titles handed to pages during the test, released together with the fixture.
    std::vector<engine::RefPtr<EventTitle>> m_titles;
};

}  // namespace

TEST_F(EventPagesTest, HeartRewardCountsTodaysActivitiesAndClaimsAtItsThresholds) {
    // Activities 1, 3 and 7 done: 35 points.
    Active* record = Active::create(replyDict({{"k1", "-1"}, {"k3", "-1"}, {"k7", "-1"}, {"k2", "4"}, {"t2", "0"}}));
    auto* page = show<EventActionHeartReward, EventActionHeartRewardLoader>(record);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTodayHeart(), 35);
    engine::Node* body = page->getLayerContent();
    // The rewards stand at 20, 40, 60, 80 and 100 points, so 35 reaches the first alone.
    const Look looks35[] = {Look::Claimable, Look::PendingEnabled, Look::PendingEnabled, Look::PendingEnabled,
                            Look::PendingEnabled};
    // A reward's row tag is 100 plus its points: j = 1 gives 120, j = 5 gives 200.
    for (int j = 1; j <= 5; ++j) EXPECT_TRUE(looks(buttonIn(body, 100 + 20 * j), looks35[j - 1])) << j;
    // The marks carry the activity's number as their tag: 1 is done, 2 is not.
    auto* mark1 = dynamic_cast<engine::Sprite*>(page->getOptionArea()->getChildByTag(1));
    auto* mark2 = dynamic_cast<engine::Sprite*>(page->getOptionArea()->getChildByTag(2));
    EXPECT_TRUE(mark1->isFrameDisplayed(frame("img_Radio_Choose.png")));
    EXPECT_TRUE(mark2->isFrameDisplayed(frame("img_Radio_Normal.png")));

    // 5 short of 40: said, nothing sent, the button as it was.
    EXPECT_EQ(press(buttonIn(body, 140)), 0u);
    EXPECT_EQ(takeBox(), "还需要5点心动值可以领取该奖励");
    EXPECT_TRUE(looks(buttonIn(body, 140), Look::PendingEnabled));

    // The 20-point reward: claimed look at once, kept after a refusal.
    server.hold("takeActive");
    // Sent without press(), since the button has to be examined while the request is still
    // waiting.
    buttonIn(body, 120)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForHeld("takeActive", 1));
    EXPECT_TRUE(looks(buttonIn(body, 120), Look::Claimed));
    // The refusal is scripted before the release, so the held request is answered with it.
    server.script("takeActive", R"({"ret":146})");
    server.release("takeActive");
    // Waits until no request is pending; before that the reply might not have been handled and the
    // checks below would prove nothing.
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    // The claim names the reward by its points, sent as text.
    EXPECT_EQ(server.requestsNamed("takeActive").back().params(), nlohmann::json::parse(R"({"value":"20"})"));
    EXPECT_EQ(takeBox(), "该奖励已经兑换,请明天再来!");
    EXPECT_TRUE(looks(buttonIn(body, 120), Look::Claimed));

    // A taken reward shows claimed below its threshold; all fifteen activities give 115.
    engine::Dictionary* all = engine::Dictionary::create();
    for (int i = 1; i <= 15; ++i) all->setObject(engine::String::create("-1"), "k" + std::to_string(i));
    // Marks the fifth reward as taken. Its button, tag 200, then shows claimed although 115 points
    // reach it, while the four others can be claimed.
    all->setObject(engine::String::create("1"), "t5");
    page = show<EventActionHeartReward, EventActionHeartRewardLoader>(Active::create(all));
    EXPECT_EQ(page->getTodayHeart(), 115);
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(looks(buttonIn(page->getLayerContent(), 100 + 20 * j), Look::Claimable));
    EXPECT_TRUE(looks(buttonIn(page->getLayerContent(), 200), Look::Claimed));
}

TEST_F(EventPagesTest, HeartRewardGivesEachActivityItsPointsAndOpensEachRewardAtItsThreshold) {
    // Expected points, with activity i at index i - 1.
    const int points[] = {10, 5, 10, 5, 5, 10, 15, 5, 5, 10, 10, 5, 5, 5, 10};
    for (int i = 1; i <= 15; ++i) {
        const std::string key = "k" + std::to_string(i);
        // With a single activity done, the page's total is that activity's points and nothing
        // else.
        auto* page = show<EventActionHeartReward, EventActionHeartRewardLoader>(
            Active::create(replyDict({{key.c_str(), "-1"}})));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTodayHeart(), points[i - 1]) << i;
        // Removes the page before the next one is shown, so fifteen of them do not pile up on the
        // scene.
        page->removeFromParentAndCleanup(true);
    }
    // Done activities worth 20, 40, ..., 100 points (and one short of each): reward j opens at 20 x j.
    const struct {
        // The points come in steps of 5, so 15, 35, 55 and 75 are the nearest totals below 20, 40,
        // 60 and 80. Example: activities 1, 3, 6 and 2 give 10 + 10 + 10 + 5 = 35.
        std::vector<int> done;
        int points;
    } days[] = {{{2, 4, 5}, 15},
                {{1, 3}, 20},
                {{1, 3, 6, 2}, 35},
                {{1, 3, 6, 10}, 40},
                {{1, 3, 6, 10, 7}, 55},
                {{1, 3, 6, 10, 11, 15}, 60},
                {{1, 3, 6, 10, 11, 15, 7}, 75},
                {{1, 3, 6, 10, 11, 15, 7, 2}, 80},
                {{1, 3, 6, 10, 11, 15, 7, 2, 4, 5, 8, 9}, 100}};
    for (const auto& day : days) {
        engine::Dictionary* values = engine::Dictionary::create();
        for (int i : day.done) values->setObject(engine::String::create("-1"), "k" + std::to_string(i));
        auto* page = show<EventActionHeartReward, EventActionHeartRewardLoader>(Active::create(values));
        ASSERT_NE(page, nullptr);
        // Confirms the table's own sum first; with a wrong total the looks below would be judged
        // against the wrong points.
        ASSERT_EQ(page->getTodayHeart(), day.points);
        // With 35 points, j = 1 needs 20 and is open, while j = 2 needs 40 and stays pending.
        for (int j = 1; j <= 5; ++j)
            EXPECT_TRUE(looks(buttonIn(page->getLayerContent(), 100 + 20 * j),
                              day.points >= 20 * j ? Look::Claimable : Look::PendingEnabled))
                << day.points << " points, reward " << j;
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(EventPagesTest, LuxuryRewardOpensEachMilestoneAtItsValue) {
    // Milestone values in row order: the row with tag t opens at index t - 1.
    const int thresholds[] = {500, 1000, 5000, 10000, 30000, 50000, 80000, 120000};
    // Empty means no milestone has been taken, so the looks depend on the luxury value alone.
    Global::instance()->ownPlayer.event8 = "";
    for (int tag = 1; tag <= 8; ++tag) {
        // Tries both sides of the limit: for tag 3 the luxury is 5000, which opens the row, and
        // then 4999, which does not.
        for (const auto& [degree, look] : {std::pair{thresholds[tag - 1], Look::Claimable},
                                           std::pair{thresholds[tag - 1] - 1, Look::PendingEnabled}}) {
            Global::instance()->ownPlayer.res.degree = degree;
            // The page is given no record; it reads the luxury and the taken milestones from the
            // player, so both are set before it is shown.
            auto* page = show<EventActionLuxuryReward, EventActionLuxuryRewardLoader>(nullptr);
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(looks(buttonIn(page->getLayerContent(), tag), look)) << degree;
            // Reaching one milestone must not open the next. The last row has none after it.
            if (tag < 8) {
                EXPECT_TRUE(looks(buttonIn(page->getLayerContent(), tag + 1), Look::PendingEnabled)) << degree;
            }
            EXPECT_EQ(page->getLuxuryLabel()->getString(), std::to_string(degree));
            page->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(EventPagesTest, LuxuryRewardFollowsTheClubsLuxuryAndTheTakenMilestones) {
    Player& own = Global::instance()->ownPlayer;
    // Taken milestones are listed by value between commas; 1000 is the second row.
    own.event8 = ",1000,";
    // The third value is what is missing to the first milestone: 0 at 500, and 500 - 499 = 1 at
    // 499.
    for (const auto& [degree, first, missing] :
         {std::tuple{500, Look::Claimable, 0}, std::tuple{499, Look::PendingEnabled, 1}}) {
        own.res.degree = degree;
        auto* page = show<EventActionLuxuryReward, EventActionLuxuryRewardLoader>(nullptr);
        ASSERT_NE(page, nullptr);
        engine::Node* body = page->getLayerContent();
        EXPECT_TRUE(looks(buttonIn(body, 1), first)) << degree;
        EXPECT_TRUE(looks(buttonIn(body, 2), Look::Claimed)) << degree;  // taken, whatever the luxury
        EXPECT_TRUE(looks(buttonIn(body, 8), Look::PendingEnabled)) << degree;
        // Below the milestone the press is answered on the page with the missing amount, and no
        // request goes out.
        if (missing) {
            EXPECT_EQ(press(buttonIn(body, 1)), 0u);
            EXPECT_EQ(takeBox(), "还需要1点心动值可以领取该奖励");
            continue;
        }
        server.script("takeEvent8", R"({"ret":157})");
        EXPECT_EQ(press(buttonIn(body, 1)), 1u);
        // The claim is named by the milestone's value, not by its row tag.
        EXPECT_EQ(server.requestsNamed("takeEvent8").back().params(), nlohmann::json::parse(R"({"num":"500"})"));
        EXPECT_EQ(takeBox(), "活动不在有效期内");
        // The refusal does not bring the button back: it keeps the claimed look it took on when
        // pressed.
        EXPECT_TRUE(looks(buttonIn(body, 1), Look::Claimed));
    }
}

TEST_F(EventPagesTest, CarnivalShowsTheDaysTasksByTheirStates) {
    Global::instance()->loginDays = 10;  // day 7's tasks from the eighth day on
    // Task number to state: "2" is claimed, "1" can be claimed, "0" is not yet reached.
    auto* states = replyDict({{"1", "2"}, {"2", "1"}, {"3", "0"}, {"4", "0"}});
    auto* page = show<EventActionCarnival, EventActionCarnivalLoader>(states);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDayLabel()->getString(), "第10天");
    engine::Node* tasks = page->getTaskFrame();
    EXPECT_EQ(textIn(tasks->getChildByTag(2), 1), "卖出70杯酒水");
    EXPECT_TRUE(looks(buttonIn(tasks, 1), Look::Claimed));
    EXPECT_TRUE(looks(buttonIn(tasks, 2), Look::Claimable));
    // Checked without looks(), because this row carries the pending picture under the normal
    // state, while PendingDisabled reads the one under the disabled state.
    EXPECT_FALSE(buttonIn(tasks, 3)->isEnabled());
    EXPECT_EQ(background(buttonIn(tasks, 3), engine::kControlStateNormal), frame("btn_Get_Reward_2.png"));
    // The fourth button sits in the reward frame rather than among the tasks, and here the pending
    // picture is set for the disabled state.
    EXPECT_TRUE(looks(buttonIn(page->getRewardFrame(), 4), Look::PendingDisabled));

    server.hold("takeEvent7");
    buttonIn(tasks, 2)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForHeld("takeEvent7", 1));
    // The button changes as soon as the claim is sent, which keeps a second press from sending it
    // twice.
    EXPECT_TRUE(looks(buttonIn(tasks, 2), Look::Claimed));
    server.script("takeEvent7", R"({"ret":154})");
    server.release("takeEvent7");
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    // The claim carries the task's number within the day, here row 2.
    EXPECT_EQ(server.requestsNamed("takeEvent7").back().params(), nlohmann::json::parse(R"({"num":"2"})"));
    EXPECT_EQ(takeBox(), "未达到领取条件");
    EXPECT_TRUE(looks(buttonIn(tasks, 2), Look::Claimed));
}

TEST_F(EventPagesTest, StarGiftShowsBothCardsItsRewardAndItsState) {
    auto card = starCard;
    engine::RefPtr<StarGiftInfo> info = engine::adopt(new StarGiftInfo());
    info->card1 = card("star01");
    info->card2 = card("star02");
    // Marks the first card as owned. The second flag is left at its default, so only the first
    // mark shows below.
    info->isExist1 = true;
    info->reward.push_back(line("sk_item11", "体力药水", 3));
    info->id = 301;
    auto* page = show<EventActionStar, EventActionStarLoader>(info.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(childrenOf<HireStarCell>(page->getCardPlace(1)).size(), 1u);
    EXPECT_EQ(childrenOf<HireStarCell>(page->getCardPlace(2)).size(), 1u);
    EXPECT_TRUE(page->getStateMark(1)->isVisible());
    EXPECT_FALSE(page->getStateMark(2)->isVisible());
    // Both marks get the order, the hidden one too.
    EXPECT_EQ(page->getStateMark(1)->getZOrder(), 2);
    EXPECT_EQ(page->getStateMark(2)->getZOrder(), 2);
    EXPECT_EQ(page->getItemName()->getString(), "体力药水");
    EXPECT_EQ(page->getItemCount()->getString(), "x3");
    EXPECT_TRUE(looks(page->getRewardButton(), Look::PendingDisabled));  // status 0

    // A record without its reward line or a card hides them.
    engine::RefPtr<StarGiftInfo> bare = engine::adopt(new StarGiftInfo());
    bare->card1 = card("star01");
    bare->status = 1;
    bare->id = 302;
    page = show<EventActionStar, EventActionStarLoader>(bare.get());
    EXPECT_FALSE(page->getItemName()->isVisible());
    EXPECT_FALSE(page->getItemCount()->isVisible());
    EXPECT_TRUE(childrenOf<HireStarCell>(page->getCardPlace(2)).empty());
    // Checked without looks(), as Claimable would also demand a registered handler; the handler is
    // called directly a few lines further down.
    ASSERT_TRUE(page->getRewardButton()->isEnabled());
    EXPECT_EQ(background(page->getRewardButton(), engine::kControlStateNormal), frame("btn_Get_Reward_1.png"));
    // The pressed look uses the picture that stands for pending elsewhere.
    EXPECT_EQ(background(page->getRewardButton(), engine::kControlStateHighlighted), frame("btn_Get_Reward_2.png"));

    server.hold("getActivityReward");
    page->on_btn_GetReward(page->getRewardButton(), engine::kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForHeld("getActivityReward", 1));
    EXPECT_TRUE(looks(page->getRewardButton(), Look::Claimed));
    server.script("getActivityReward", R"({"ret":5})");
    server.release("getActivityReward");
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    // The claim is named by the id of the record, sent as text.
    EXPECT_EQ(server.requestsNamed("getActivityReward").back().params(), nlohmann::json::parse(R"({"code":"302"})"));
    EXPECT_EQ(lastBox(), nullptr) << "a refused claim ends without a box";
    EXPECT_TRUE(looks(page->getRewardButton(), Look::Claimed));

    // No record at all: the period and description only.
    page = show<EventActionStar, EventActionStarLoader>(nullptr);
    // Without a record there is nothing to claim, so the reward area and its button are both
    // hidden.
    EXPECT_FALSE(page->getRewardArea()->isVisible());
    EXPECT_FALSE(page->getRewardButton()->isVisible());
}

TEST_F(EventPagesTest, SuperBagFillsItsSlotsAndBuysAfterTheQuestion) {
    engine::RefPtr<SuperGiftInfo> info = engine::adopt(new SuperGiftInfo());
    // Two lines for four slots, so filled and empty slots can be told apart.
    info->reward.push_back(line("sk_coins", "钞票", 5000));
    info->reward.push_back(line("sk_item15", "喇叭", 2));
    // This is the price: it fills the price label and the question asked before buying.
    info->num = 88;
    info->id = 401;
    info->status = 0;
    auto* page = show<EventActionSuperBag, EventActionSuperBagLoader>(info.get());
    ASSERT_NE(page, nullptr);
    engine::Node* slots = page->getRewardArea();
    // Slots are found by tag from 1 in the order of the reward lines. Inside a slot, child 2 is
    // the name and child 3 the count.
    EXPECT_EQ(textIn(slots->getChildByTag(1), 2), "钞票");
    EXPECT_EQ(textIn(slots->getChildByTag(2), 3), "x2");
    EXPECT_TRUE(slots->getChildByTag(2)->isVisible());
    EXPECT_FALSE(slots->getChildByTag(3)->isVisible());  // no line: the slot is hidden
    EXPECT_FALSE(slots->getChildByTag(4)->isVisible());
    EXPECT_FALSE(page->getCardPlace()->isVisible());  // no card
    EXPECT_EQ(page->getPriceLabel()->getString(), "88");
    EXPECT_FALSE(page->getBuyButton()->isEnabled());  // status 0 may not be bought

    page->removeFromParentAndCleanup(true);  // one page listens for the question at a time, as in the window
    // The same record is shown again with status 1, which opens the buy button.
    info->status = 1;
    page = show<EventActionSuperBag, EventActionSuperBagLoader>(info.get());
    ASSERT_TRUE(page->getBuyButton()->isEnabled());
    // Buying asks first; the request leaves after OK.
    page->on_btn_Buy(page->getBuyButton(), engine::kControlEventTouchUpInside);
    ASSERT_NE(lastBox(), nullptr);
    EXPECT_EQ(boxText(lastBox()), "是否花费88金币购买超级大礼包?");
    // Cancel sends nothing.
    EXPECT_EQ(sentBy([] { lastBox()->on_back_click(nullptr, engine::kControlEventTouchUpInside); }), 0u);
    EXPECT_TRUE(page->getBuyButton()->isEnabled());
    // Asked anew, because cancelling closed the first question.
    page->on_btn_Buy(page->getBuyButton(), engine::kControlEventTouchUpInside);
    server.hold("getActivityReward");
    lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForHeld("getActivityReward", 1));
    // The button is off while the reply is held, so the bag cannot be bought twice.
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
    server.release("getActivityReward");
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(server.requestsNamed("getActivityReward").back().params(), nlohmann::json::parse(R"({"code":"401"})"));
    // No refusal is scripted for this purchase; after the server's own answer the button stays
    // off.
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
}

TEST_F(EventPagesTest, RewardAreaSitsUnderTheTitleAndCardsFillTheirPlacesAtTheirScale) {
    // Sizes that tell the axes apart: a 300 x 40 title at (10, 400), a 200 x 60 reward area at x 25, 120 x 160
    // card places.
    auto arrange = [](engine::Node* title, engine::Node* reward, std::vector<engine::Node*> places) {
        // The sizes are set between reading the layout and filling the page, so the page has to
        // work from them. Width and height differ everywhere, which exposes a mix-up of the axes.
        title->setContentSize(engine::Size(300, 40));
        title->setPosition(engine::Point(10, 400));
        reward->setContentSize(engine::Size(200, 60));
        reward->setPosition(engine::Point(25, 0));
        for (engine::Node* place : places) place->setContentSize(engine::Size(120, 160));
    };
    // The area moves in height alone: 400 for the title's position, less its height of 40 and half
    // the area's 60, gives 330. Its x stays 25.
    auto placed = [](engine::Node* reward) {
        EXPECT_FLOAT_EQ(reward->getPosition().x, 25);
        EXPECT_FLOAT_EQ(reward->getPosition().y, 400 - 40 - 60 / 2);
    };
    // A card is centred in its place: half of 120 x 160 is (60, 80). That needs the anchor at the
    // middle and the ignore flag off, since a node that ignores its anchor is placed by its lower
    // left corner.
    auto cardIn = [](engine::Layer* place, float scale) {
        const auto cells = childrenOf<HireStarCell>(place);
        // A fatal failure here leaves this lambda, not the whole test, so the other places are
        // still checked.
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_FLOAT_EQ(cells[0]->getScale(), scale);
        EXPECT_EQ(cells[0]->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_FALSE(cells[0]->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(cells[0]->getPosition(), engine::Point(60, 80));
    };

    engine::RefPtr<StarGiftInfo> gift = engine::adopt(new StarGiftInfo());
    gift->card1 = starCard("star01");
    gift->card2 = starCard("star02");
    auto* star = show<EventActionStar, EventActionStarLoader>(gift.get(), [&arrange](EventActionStar* p) {
        arrange(p->getTitleArea(), p->getRewardArea(), {p->getCardPlace(1), p->getCardPlace(2)});
    });
    ASSERT_NE(star, nullptr);
    placed(star->getRewardArea());
    // The two cards of this page are scaled to 0.64, the single card of the bag page to 0.8.
    cardIn(star->getCardPlace(1), 0.64f);
    cardIn(star->getCardPlace(2), 0.64f);

    engine::RefPtr<SuperGiftInfo> bag = engine::adopt(new SuperGiftInfo());
    bag->card = starCard("star03");
    auto* super = show<EventActionSuperBag, EventActionSuperBagLoader>(bag.get(), [&arrange](EventActionSuperBag* p) {
        arrange(p->getTitleArea(), p->getRewardArea(), {p->getCardPlace()});
    });
    ASSERT_NE(super, nullptr);
    placed(super->getRewardArea());
    cardIn(super->getCardPlace(), 0.8f);
}

TEST_F(EventPagesTest, SuperBagRefreshReappliesOnlyItsStateAndReceivedFlag) {
    engine::RefPtr<SuperGiftInfo> info = engine::adopt(new SuperGiftInfo());
    info->reward.push_back(line("sk_coins", "钞票", 5000));
    info->status = 1;
    auto* page = show<EventActionSuperBag, EventActionSuperBagLoader>(info.get());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getBuyButton()->isEnabled());
    EXPECT_TRUE(page->getFirstSendTitle()->isVisible());
    EXPECT_FALSE(page->getHasGet()->isVisible());

    // The record is changed in place, as the page reads it again when told to refresh.
    info->status = 0;
    info->flag = 1;
    info->reward[0]->name = "金币";
    // The refresh turns the button off for status 0, and the flag swaps the first-send title for
    // the received mark.
    engine::NotificationCenter::getInstance()->postNotification("event_superbag_refresh");
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
    EXPECT_FALSE(page->getFirstSendTitle()->isVisible());
    EXPECT_TRUE(page->getHasGet()->isVisible());
    EXPECT_EQ(textIn(page->getRewardArea()->getChildByTag(1), 2), "钞票");  // the slots stay as filled
    // A state of 1 again never enables the button here.
    info->status = 1;
    // The notice can turn the button off but not on; that takes a new filling of the page.
    engine::NotificationCenter::getInstance()->postNotification("event_superbag_refresh");
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
}

TEST_F(EventPagesTest, ListPagesShowOneRowPerEntryAndHideTheRest) {
    // Builds n tasks whose status runs with the index, so three tasks cover the three states. The
    // ids start at 500.
    auto collectOf = [](int n) {
        auto* list = engine::Array::create();
        for (int i = 0; i < n; ++i) {
            engine::RefPtr<SuperCollectInfo> task = engine::adopt(new SuperCollectInfo());
            task->describe = "任务" + std::to_string(i + 1);
            task->currNum = 2;
            task->num = 5;
            task->reward = "可领取 钞票x500 ";
            task->status = i;  // 0, 1, 2
            task->id = 500 + i;
            // The array keeps the task alive; the local reference ends with this round of the
            // loop.
            list->addObject(task.get());
        }
        return list;
    };
    auto* collect = show<EventActionSuperCollect, EventActionSuperCollectLoader>(collectOf(3));
    ASSERT_NE(collect, nullptr);
    engine::Node* rows = collect->getRewardArea();
    // Three entries leave rows 4 to 7 hidden.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(rows->getChildByTag(k)->isVisible(), k <= 3) << k;
    // The text joins the description with the progress, here 2 of 5.
    EXPECT_EQ(textIn(rows->getChildByTag(1), 1), "任务1[2/5]");
    EXPECT_EQ(textIn(rows->getChildByTag(1), 2), "可领取 钞票x500 ");
    // Status 0 is pending and disabled, 1 can be claimed, 2 is claimed.
    EXPECT_TRUE(looks(buttonIn(rows, 1), Look::PendingDisabled));
    EXPECT_TRUE(looks(buttonIn(rows, 2), Look::Claimable));
    EXPECT_TRUE(looks(buttonIn(rows, 3), Look::Claimed));
    server.script("getActivityReward", R"({"ret":9})");
    EXPECT_EQ(press(buttonIn(rows, 2)), 1u);
    // Row 2 holds the entry with index 1, so its id is 500 + 1.
    EXPECT_EQ(server.requestsNamed("getActivityReward").back().params(), nlohmann::json::parse(R"({"code":"501"})"));
    EXPECT_EQ(lastBox(), nullptr);
    EXPECT_TRUE(looks(buttonIn(rows, 2), Look::Claimed));

    // Thanks: seven entries show the first six.
    auto* thanks = engine::Array::create();
    // One entry more than the page has rows. The number in the text tells which entry a row shows.
    for (int i = 0; i < 7; ++i) {
        engine::RefPtr<ThanksFromToViInfo> reward = engine::adopt(new ThanksFromToViInfo());
        reward->reward = "可领取 喇叭x" + std::to_string(i + 1) + " ";
        reward->status = 1;
        reward->id = 600 + i;
        thanks->addObject(reward.get());
    }
    auto* page = show<EventActionTheThanksFromTovi, EventActionTheThanksFromToviLoader>(thanks);
    ASSERT_NE(page, nullptr);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(page->getLayerContent()->getChildByTag(k)->isVisible());
        EXPECT_TRUE(looks(buttonIn(page->getLayerContent(), k), Look::Claimable));
    }
    EXPECT_EQ(textIn(page->getLayerContent()->getChildByTag(6), 2), "可领取 喇叭x6 ");
    EXPECT_EQ(press(buttonIn(page->getLayerContent(), 6)), 1u);
    // Row 6 claims the entry with index 5: 600 + 5 = 605.
    EXPECT_EQ(server.requestsNamed("getActivityReward").back().params(), nlohmann::json::parse(R"({"code":"605"})"));
    // Two entries hide rows 3 to 6.
    thanks->removeObjectAtIndex(6);
    for (int i = 0; i < 4; ++i) thanks->removeObjectAtIndex(2);
    page = show<EventActionTheThanksFromTovi, EventActionTheThanksFromToviLoader>(thanks);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(page->getLayerContent()->getChildByTag(k)->isVisible(), k <= 2) << k;
}

TEST_F(EventPagesTest, HighInviteWaitsForTheServersStates) {
    auto* list = engine::Array::create();
    // One entry already claimed and one open, so the two button states can be compared side by
    // side.
    for (const auto& [status, id] :
         {std::pair{ContentHighInvite::kClaimed, 701}, std::pair{ContentHighInvite::kOpen, 702}}) {
        engine::RefPtr<ContentHighInvite> invite = engine::adopt(new ContentHighInvite());
        invite->describe = "邀请" + std::to_string(id);
        invite->status = status;
        invite->id = id;
        list->addObject(invite.get());
    }
    auto* page = show<EventContentHighInviteLayer, EventContentHighInviteLayerLoader>(list);
    ASSERT_NE(page, nullptr);
    // Captures the page by reference, so after the page is shown again the same helper reads the
    // new page's rows.
    auto button = [&page](int k) { return dynamic_cast<engine::ControlButton*>(page->getRow(k)->getChildByTag(3)); };
    EXPECT_EQ(textIn(page->getRow(2), 2), "邀请702");
    EXPECT_FALSE(button(1)->isEnabled());
    EXPECT_TRUE(button(2)->isEnabled());
    EXPECT_FALSE(page->getRow(3)->isVisible());  // two entries: the third row is hidden

    // A claim keeps its button until the states come back.
    server.hold("getActivityReward");
    button(2)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForHeld("getActivityReward", 1));
    // Unlike the other pages here, this one does not change its button when the claim is sent. The
    // states in the reply decide.
    EXPECT_TRUE(button(2)->isEnabled());
    // The states come in the reply itself, next to the result code.
    server.script("getActivityReward", R"({"ret":0,"p":{"cv":"7","statusArr":["1","0","1"]}})");
    server.release("getActivityReward", 2);  // this claim and the refused one below
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(server.requestsNamed("getActivityReward").back().params(), nlohmann::json::parse(R"({"code":"702"})"));
    EXPECT_FALSE(button(2)->isEnabled());  // state 2 came back for row 2
    EXPECT_FALSE(button(1)->isEnabled());  // state 1 enables nothing

    // A refused claim changes nothing: the player may press again.
    static_cast<ContentHighInvite*>(list->objectAtIndex(1))->status = ContentHighInvite::kOpen;
    page = show<EventContentHighInviteLayer, EventContentHighInviteLayerLoader>(list);
    while (lastBox()) takeBox();
    server.script("getActivityReward", R"({"ret":3})");
    // No hold is needed: the second release granted above lets this claim through, and press()
    // brings the refusal in.
    EXPECT_EQ(press(button(2)), 1u);
    EXPECT_EQ(lastBox(), nullptr) << "a refused claim ends without a box";
    EXPECT_TRUE(button(2)->isEnabled());
}

TEST_F(EventPagesTest, ReturnToGameShowsItsItemsAndClaimsOnce) {
    // The status is not set, so the record's own default decides whether the button is open.
    engine::RefPtr<OldPlayerReturn> info = engine::adopt(new OldPlayerReturn());
    info->reward.push_back(line("sk_cash", "金币", 20));
    info->reward.push_back(line("ic_ch03", "复古座椅", 1));
    info->id = 801;
    // The frame the first item is expected to draw, compared with its sprite below.
    engine::SpriteFrame* cash = testsupport::frameNamed("sk_cash.png");
    auto* page = show<EventContentReturnToGame, EventContentReturnToGameLoader>(info.get());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(page->getItem(1)->getChildByTag(1))->isFrameDisplayed(cash));
    // Within an item, child 1 is the picture, child 2 the name and child 3 the count.
    EXPECT_EQ(textIn(page->getItem(1), 2), "金币");
    EXPECT_EQ(textIn(page->getItem(2), 3), "x1");
    EXPECT_FALSE(page->getItem(3)->isVisible());  // no line: hidden
    EXPECT_FALSE(page->getItem(4)->isVisible());
    EXPECT_TRUE(page->getRewardButton()->isEnabled());  // status 1
    server.hold("getActivityReward");
    // The handler is called directly, so this claim does not depend on how the layout wires the
    // button.
    page->on_btn_GetReward(page->getRewardButton(), engine::kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForHeld("getActivityReward", 1));
    // Claimed look while the reply is held; the refusal that follows does not undo it.
    EXPECT_TRUE(looks(page->getRewardButton(), Look::Claimed));
    server.script("getActivityReward", R"({"ret":11})");
    server.release("getActivityReward");
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(server.requestsNamed("getActivityReward").back().params(), nlohmann::json::parse(R"({"code":"801"})"));
    EXPECT_EQ(lastBox(), nullptr) << "a refused claim ends without a box";
    EXPECT_TRUE(looks(page->getRewardButton(), Look::Claimed));

    // Neither of the other states opens the button. For status 2 the claimed picture is checked as
    // well.
    for (const auto& [status, enabled] : {std::pair{0, false}, std::pair{2, false}}) {
        info->status = status;
        page = show<EventContentReturnToGame, EventContentReturnToGameLoader>(info.get());
        EXPECT_EQ(page->getRewardButton()->isEnabled(), enabled);
        if (status == 2) {
            EXPECT_TRUE(looks(page->getRewardButton(), Look::Claimed));
        }
    }
}
