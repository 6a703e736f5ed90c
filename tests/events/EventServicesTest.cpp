// The event title list, the online-time reward record and the login-rewards window's flag.
#include <gtest/gtest.h>

#include <string>

#include "data/LineRewardConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "events/OnlineRewardLogic.h"
#include "events/UILoginRewardsBgLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"
#include "support/ReplyDict.h"

namespace {

// Checks the title list, the online reward record and the login-rewards flag through the
// singletons they live in. The singletons are reset before and after each test, so a title, a
// reward record or a hub field left by one test can't decide the result of the next. Tests set the
// hub's clock and load the tables themselves before they ask the logic for anything.
class EventServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
    }
    void TearDown() override {
        // The singletons go before the base class tears the engine down, the reverse of the order
        // in SetUp.
        Singletons::resetAll();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(EventServicesTest, TitleListIsRebuiltInTheReplysOrder) {
    EventLogic* events = EventLogic::create();
    EXPECT_EQ(events->getEventTitles()->count(), 0u);
    auto* entries = engine::Array::create();
    entries->addObject(
        replyDict({{"countValue", "3"}, {"name", "充值返利"}, {"openTimeStr", "5月1日"}, {"closeTimeStr", "5月7日"}}));
    entries->addObject(engine::String::create("not an entry"));
    entries->addObject(
        replyDict({{"countValue", "7"}, {"name", "狂欢"}, {"openTimeStr", "5月1日"}, {"describe", "天天"}}));
    // The plain string between the two dictionaries is skipped, so three entries make two titles
    // and the second dictionary moves up to index 1.
    events->cacheActivityTitle(entries);
    engine::Array* titles = events->getEventTitles();
    ASSERT_EQ(titles->count(), 2u);
    auto* first = static_cast<EventTitle*>(titles->objectAtIndex(0));
    auto* second = static_cast<EventTitle*>(titles->objectAtIndex(1));
    EXPECT_EQ(first->countValue, 3);
    EXPECT_EQ(first->period, "5月1日至5月7日");
    // This entry has no closeTimeStr, so its period reads as permanent instead of "from 至 to".
    EXPECT_EQ(second->period, "永久");
    EXPECT_EQ(second->describe, "天天");
    // Each call replaces the whole list, so a null reply leaves it empty and doesn't keep the old
    // titles.
    events->cacheActivityTitle(nullptr);
    EXPECT_EQ(events->getEventTitles()->count(), 0u);
}

TEST_F(EventServicesTest, OnlineRewardRecordFollowsIndexAndStatus) {
    testsupport::LoadedConfig config(
        R"JSON({"lineReward": [{"index": "1", "time": "15"}, {"index": "2", "time": "30"}]})JSON");
    Global* hub = Global::instance();
    hub->serverTime = 1700000000;
    OnlineRewardLogic* logic = OnlineRewardLogic::create();
    EXPECT_EQ(logic->getOnlineRewardInfo(), nullptr);

    // The row's time is in minutes: 15 * 60 gives 900 seconds to wait, added to the hub's server
    // time for a due time of 1700000900.
    logic->updateOnlineReward(1, 0);
    const OnlineReward* r = logic->getOnlineRewardInfo();
    EXPECT_EQ(r->state, OnlineReward::kCountingDown);
    EXPECT_EQ(r->waitSeconds, 900);
    EXPECT_EQ(r->dueTime, 1700000900);
    EXPECT_EQ(hub->ownPlayer.onlineRewardTime, 1700000900);

    const struct {
        int index;
        int status;
        int state;
        // In turn: a finished wait, the index that means nothing is left, a status the logic
        // doesn't know (the row is still found, the state stays 0), and an index the table lacks.
        bool row;
    } cases[] = {
        {2, 1, OnlineReward::kReady, true}, {-1, 0, OnlineReward::kAllTaken, false}, {2, 7, 0, true}, {9, 0, 0, false}};
    for (const auto& c : cases) {
        logic->updateOnlineReward(c.index, c.status);
        EXPECT_EQ(logic->getOnlineRewardInfo()->state, c.state) << c.index << "/" << c.status;
        EXPECT_EQ(logic->getOnlineRewardInfo()->row != nullptr, c.row) << c.index << "/" << c.status;
    }
    EXPECT_EQ(hub->ownPlayer.onlineRewardTime, 1700000900);  // only a countdown sets it
}

TEST_F(EventServicesTest, LoginRewardsFlagIsSetWhileTheWindowIsShown) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    step(0.1f);
    UILoginRewardsBgLayer* window = UILoginRewardsBgLayer::create();
    EXPECT_FALSE(Global::instance()->loginRewardsOpen);
    // Creating the window isn't enough to raise the flag. It goes up when the window joins the
    // running scene and down when it leaves.
    scene->addChild(window);
    EXPECT_TRUE(Global::instance()->loginRewardsOpen);
    scene->removeChild(window);
    EXPECT_FALSE(Global::instance()->loginRewardsOpen);
}

TEST_F(EventServicesTest, OnlineRewardPreviewNamesEveryEntryAfterTwoBlanks) {
    testsupport::LoadedConfig config(R"JSON({"lang": [{"code": "coins", "name": "钞票"},
        {"code": "item11", "name": "体力药水"}, {"code": "point", "name": "Tamsel币"}]})JSON");
    LineRewardConfig row;
    // Type 6 carries no code and takes the name listed under "coins", while type 2 is named by its
    // own code. The fixed text ends in one blank and each entry brings another, hence two before
    // the first.
    row.reward = R"([{"type":"6","num":"500","code":""},{"type":"2","num":"2","code":"item11"}])";
    EXPECT_EQ(OnlineRewardLogic::nextRewardText(&row), "下次在线奖励：  钞票 * 500 体力药水 * 2");
    // Party points by type, an unknown code by itself, a garbled list only the fixed text.
    row.reward = R"([{"type":"5","num":"3"},{"type":"2","num":"1","code":"zz9"}])";
    EXPECT_EQ(OnlineRewardLogic::nextRewardText(&row), "下次在线奖励：  Tamsel币 * 3 zz9 * 1");
    row.reward = "[{";
    EXPECT_EQ(OnlineRewardLogic::nextRewardText(&row), "下次在线奖励： ");
}

TEST_F(EventServicesTest, OnlineCountdownOfALoginBeforeTheTablesStartsFromTheLoginsClock) {
    Global* hub = Global::instance();
    hub->serverTime = 1000;
    OnlineRewardLogic* logic = OnlineRewardLogic::create();
    {
        // The empty table lives only in this block, so the update finds no row and the state stays
        // 0 until the real table is loaded below.
        testsupport::LoadedConfig empty(R"JSON({"lineReward": []})JSON");
        logic->updateOnlineReward(1, 0);
        EXPECT_EQ(logic->getOnlineRewardInfo()->state, 0);
    }
    hub->serverTime = 1300;  // the tables are read a little later
    testsupport::LoadedConfig config(R"JSON({"lineReward": [{"index": "1", "time": "15"}]})JSON");
    // Reading the record completes it from the remembered update: 1000 + 900 = 1900. Counting from
    // the present clock would give 2200 and make the player wait longer.
    const OnlineReward* r = logic->getOnlineRewardInfo();
    EXPECT_EQ(r->state, OnlineReward::kCountingDown);
    EXPECT_EQ(r->dueTime, 1900);
    EXPECT_EQ(logic->getOnlineRewardInfo(), r);  // made once
}
