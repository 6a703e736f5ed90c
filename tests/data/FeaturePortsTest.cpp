// The ports one feature reports through to another: a report reaches its subscriber, and none subscribed is
// harmless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/PlayerResoureChange.h"
#include "data/ConfigParts.h"
#include "data/ConfigRow.h"
#include "data/DrinkServices.h"
#include "data/FeatureListeners.h"
#include "data/FeatureStores.h"
#include "data/PlayerLoad.h"
#include "data/PlayerLogic.h"
#include "data/SocialServices.h"
#include "data/StaffRecords.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "guide/TaskLogic.h"
#include "login/ServerInfo.h"
#include "shell/nav/FeaturePorts.h"
#include "support/HubTest.h"

namespace {

// Counts how often it is told, so a test can distinguish no call, one call and a repeated call.
struct ResourceWatcher : PlayerResoureChange {
    int told = 0;
    void playerResoureChangeCallBack() override { ++told; }
};

class FeaturePortsTest : public HubTest {
protected:
    // Puts back the start-up wiring the other tests stand on.
    void TearDown() override {
        // The tests install empty ports or lambdas that refer to their own local variables, and
        // those variables are gone by the time this runs. Wiring the ports anew matters even when
        // an ASSERT has ended a test early, and TearDown runs in that case too. It comes before
        // the base class takes its part down.
        FeaturePorts::install();
        HubTest::TearDown();
    }
};

TEST_F(FeaturePortsTest, NothingBreaksWithNoneSubscribed) {
    // An empty set of handlers takes the place of whatever was subscribed before. From here on
    // reports must be dropped, and questions must get a neutral answer such as null or false.
    TaskProgress::subscribe({});
    TaskProgress::report(8, nullptr, 1);
    TaskProgress::levelRose();
    TaskProgress::dailyTasks(engine::Dictionary::create());
    EXPECT_EQ(TaskProgress::running(), nullptr);
    EXPECT_EQ(TaskProgress::daily(), nullptr);
    EXPECT_FALSE(TaskProgress::anyOpen());
    // Reporting progress must not bring the quest book into being as a side effect.
    EXPECT_EQ(TaskLogic::existing(), nullptr);

    // An empty reader takes away the one for "tasks". Handing over that part, or a part whose name
    // no one has registered, is then ignored.
    PlayerLoad::onPart("tasks", {});
    PlayerLoad::hand("tasks", engine::Dictionary::create());
    PlayerLoad::hand("no such part", engine::Dictionary::create());
    EXPECT_EQ(TaskLogic::existing(), nullptr);

    FeatureStores::install({});
    FeatureStores::packBuilding(1, "build1");
    FeatureStores::pay("order1", 6, "cash6");
    FeatureStores::showGuideDefend();
    // Starts as true so that the check below proves the call itself set it to false.
    bool won = true;
    EXPECT_EQ(FeatureStores::readDefend(engine::Dictionary::create(), won), nullptr);
    EXPECT_FALSE(won);
    EXPECT_EQ(FeatureStores::activityPage(engine::Dictionary::create()).page, nullptr);
    EXPECT_EQ(FeatureStores::serverEntry("name", 1), nullptr);
    FeatureStores::starStatus(nullptr, 1, 0);
    FeatureStores::reloadClub();
    EXPECT_EQ(FeatureStores::takeReward(engine::Dictionary::create(), false), nullptr);
    EXPECT_EQ(FeatureStores::changeItems(engine::Array::create()), nullptr);
    EXPECT_FALSE(FeatureStores::checkHp(1, true));
    EXPECT_EQ(FeatureStores::readClubSize(engine::Dictionary::create()), 0);

    ResourceWatcher watcher;
    FeatureListeners::install({});
    // The watcher is a valid listener and still hears nothing. The call goes through the installed
    // handler, which is empty now, and does not reach the watcher directly.
    FeatureListeners::resourcesChanged(&watcher);
    FeatureListeners::createSuper(nullptr, nullptr, 1);
    FeatureListeners::itemsChanged(nullptr);
    FeatureListeners::attireChanged(nullptr);
    FeatureListeners::lettersLoaded(nullptr);
    FeatureListeners::letterAnswered(nullptr, nullptr);
    EXPECT_EQ(watcher.told, 0);

    SocialServices::install({});
    SocialServices::ready();
    SocialServices::loadGarbage(7);
    SocialServices::sendBroad("text", 1, "", true);
    SocialServices::getRandApple();
    // Setting the flag with no handler present has no effect, so the question below still answers
    // false. The port keeps no state of its own, and the same holds for the garbage loaded for 7.
    SocialServices::setPartyInviteOpen(true);
    SocialServices::queueBroadcast("text", 1, "", false);
    SocialServices::clearBroadcasts();
    SocialServices::startPictureDownloads();
    EXPECT_FALSE(SocialServices::holdsGarbageOf(7));
    EXPECT_FALSE(SocialServices::partyInviteOpen());
    EXPECT_EQ(SocialServices::readNotice(engine::Dictionary::create()), nullptr);

    DrinkServices::install({});
    DrinkServices::setUpgradeTime("drink1", 60);
    DrinkServices::fillOpenDrinks();
    DrinkServices::learnRecipe(engine::Dictionary::create());
    DrinkServices::openVipDrinks(engine::Array::create());
    DrinkServices::checkTankageUp();

    engine::Dictionary row;
    row.setObject(engine::String::create("song1"), "code");
    StaffRecords::install({});
    EXPECT_EQ(StaffRecords::asFriend(&row), nullptr);
    // Without a handler the employer is -1 and not 0, so a caller can tell "no hire" from an
    // employer with id 0.
    EXPECT_EQ(StaffRecords::hireOf(nullptr).employerId, -1);
    StaffRecords::setHire(nullptr, {7, 60});
    EXPECT_EQ(StaffRecords::assistantCard(-2), nullptr);
    // The neutral answer here is true, unlike the other yes-or-no ports in this test: with no
    // staff records to ask, a post counts as empty.
    EXPECT_TRUE(StaffRecords::postEmpty(&row));

    ConfigParts::install({});
    engine::RefPtr<engine::Dictionary> table = engine::adopt(new engine::Dictionary());
    // The readers are given a table to fill. A count of 0 afterwards shows that without a handler
    // they leave it untouched, even though the row does hold a code.
    ConfigParts::readSong(ConfigRow(&row), table.get());
    ConfigParts::readPartyRow(ConfigRow(&row), table.get(), table.get());
    EXPECT_EQ(table->count(), 0u);
    EXPECT_EQ(ConfigParts::song(&row), nullptr);
    EXPECT_EQ(ConfigParts::partyDrink(&row), nullptr);
    EXPECT_EQ(ConfigParts::partyDrinkPay(&row), 0);
}

TEST_F(FeaturePortsTest, AReportReachesTheSubscriberInOrder) {
    std::vector<std::string> heard;
    engine::Array* running = engine::Array::create();
    engine::Array* daily = engine::Array::create();
    // The handlers are matched by position. The two that return lists have the same form, so
    // swapping them would still compile; comparing the returned addresses with running and daily
    // at the end catches that.
    TaskProgress::subscribe({
        [&](int kind, const engine::String* object, int count) {
            // A null object is written as "any", so the second report gives "-1 any 0" and shows
            // that null and negative values pass through unchanged.
            heard.push_back(std::to_string(kind) + " " + (object ? object->getCString() : "any") + " " +
                            std::to_string(count));
        },
        [&] { heard.push_back("level"); },
        [&](const engine::Dictionary* reply) { heard.push_back(reply ? "daily list" : "no list"); },
        [&] { return running; },
        [&] { return daily; },
        [&] {
            heard.push_back("open?");
            return true;
        },
    });
    engine::RefPtr<engine::String> code(engine::String::create("drink3"));
    TaskProgress::report(1, code.get(), 4);
    TaskProgress::report(-1, nullptr, 0);
    TaskProgress::levelRose();
    TaskProgress::dailyTasks(engine::Dictionary::create());
    EXPECT_TRUE(TaskProgress::anyOpen());
    EXPECT_EQ(heard, (std::vector<std::string>{"1 drink3 4", "-1 any 0", "level", "daily list", "open?"}));
    EXPECT_EQ(TaskProgress::running(), running);
    EXPECT_EQ(TaskProgress::daily(), daily);
}

TEST_F(FeaturePortsTest, EachPartReachesItsOwnReader) {
    std::vector<std::string> heard;
    auto* tasks = engine::Dictionary::create();
    auto* drinks = engine::Dictionary::create();
    PlayerLoad::onPart("tasks",
                       [&](const engine::Dictionary* part) { heard.push_back(part == tasks ? "tasks" : "?"); });
    PlayerLoad::onPart("drinks",
                       [&](const engine::Dictionary* part) { heard.push_back(part == drinks ? "drinks" : "?"); });
    // The parts are handed over in the opposite order to their registration, so the list must
    // follow the hand-overs. Each reader also compares the address it receives and writes "?" if
    // it is given another part's data.
    PlayerLoad::hand("drinks", drinks);
    PlayerLoad::hand("tasks", tasks);
    // An empty reader unregisters "drinks" alone. The next hand-over is not heard, which is why
    // only two entries are expected.
    PlayerLoad::onPart("drinks", {});
    PlayerLoad::hand("drinks", drinks);
    EXPECT_EQ(heard, (std::vector<std::string>{"drinks", "tasks"}));
}

TEST_F(FeaturePortsTest, AtStartUpTheQuestBookSubscribes) {
    FeaturePorts::install();
    // Installing the ports only connects them. The quest book does not exist until the first
    // question, running() on the next line, creates it, so these checks depend on their order.
    EXPECT_EQ(TaskLogic::existing(), nullptr);
    ASSERT_NE(TaskProgress::running(), nullptr);
    EXPECT_NE(TaskLogic::existing(), nullptr);
    EXPECT_NE(TaskProgress::daily(), nullptr);
}

TEST_F(FeaturePortsTest, AtStartUpTheSocialLogicAnswers) {
    FeaturePorts::install();
    // Once the ports are wired, the answer comes from logic that remembers it: false at first,
    // then true after being set. With empty ports the same setter has no effect.
    EXPECT_FALSE(SocialServices::partyInviteOpen());
    SocialServices::setPartyInviteOpen(true);
    EXPECT_TRUE(SocialServices::partyInviteOpen());
}

TEST_F(FeaturePortsTest, AtStartUpAListenerIsToldAndNoneIsSkipped) {
    FeaturePorts::install();
    ResourceWatcher watcher;
    FeatureListeners::resourcesChanged(&watcher);
    // The null listener comes second and must be skipped, so the count stays at the one call made
    // for the watcher.
    FeatureListeners::resourcesChanged(nullptr);
    EXPECT_EQ(watcher.told, 1);
}

TEST_F(FeaturePortsTest, TheServerListHoldsTheLoginsTestServer) {
    engine::Array* servers = PlayerLogic::create()->getServerList();
    ASSERT_EQ(servers->count(), 1u);
    // The list gives out base pointers, so the checked cast proves the entry's type. It yields
    // null on a mismatch, and the ASSERT then stops the test before the fields are read.
    const auto* server = dynamic_cast<const ServerInfo*>(servers->objectAtIndex(0));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->name, "测试服务器");
    EXPECT_EQ(server->id, 1);
    EXPECT_EQ(server->serverHost, "");
}

}  // namespace
