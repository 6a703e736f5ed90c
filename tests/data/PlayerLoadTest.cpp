// The player load over the test game server: the own club, a friend's club, the staff filter by time, and replies that must change nothing.
#include <gtest/gtest.h>

#include <string>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "guide/TaskLogic.h"
#include "login/LoadingByScene.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "support/PlayerSession.h"
#include "support/RecordFields.h"

namespace {

// Checks what PlayerLogic::load writes into the shared Global hub and the logic singletons when
// the game server answers "getPlayer". The hub holds two player records: a load of the own id
// fills both, a load of a friend's id only the shown one. A test logs in and loads the own club
// first, then usually scripts or requests another load and compares the state with what was there
// before. Accepted loads end in the club loading scene, while refused ones leave the scene, the
// records and the tables as they were.
class PlayerLoadTest : public PlayerSessionTest {
protected:
    // The login is left to each test, so that a test can prepare the hub or add an observer before
    // the first load runs.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        keep({"CHANGE_SCENE"});
    }

    // Searches the direct children of the running scene and decides by the first LoadingByScene
    // found. Another mode than kClub counts as false, as does having no running scene.
    static bool loadingSceneRuns() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return false;
        for (engine::Node* child : running->getChildren())
            if (auto* loading = dynamic_cast<LoadingByScene*>(child))
                return loading->getMode() == LoadingByScene::kClub;
        return false;
    }

    // Reads the owned flag on the shared config row. An unknown code also gives false, so a false
    // result does not show that the outfit exists.
    static bool outfitOwned(const char* code) {
        const FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code);
        return row && row->owned;
    }

    // A "getPlayer" reply for the player id with the given resources and dynamic sections.
    static std::string playerReply(const std::string& id, const std::string& res, const std::string& dynamic,
                                   const std::string& extra = "") {
        // The sections are pasted in as raw JSON and must be complete objects. Anything in extra
        // follows the dynamic section directly, so it has to begin with its own comma.
        return R"({"ret":"0","t":"1700000000","p":{"id":")" + id +
               R"(","infoOfPlayer":{"nickname":"n"},"resOfPlayer":)" + res + R"(,"dynamicOfPlayer":)" + dynamic +
               extra + "}}";
    }
};

}  // namespace

TEST_F(PlayerLoadTest, OwnClubFillsBothRecordsAndHandsTheListsOnInOrder) {
    Global* hub = Global::instance();
    hub->serverId = 1;
    // The name is set before the login because the load is expected to save it; it is read back
    // through SaveUserInfo at the end.
    hub->serverName = "Local test server";
    // Cleared first, so that a value above zero afterwards can only have been set during the login
    // and load.
    hub->ownPlayer.onlineRewardTime = 0;
    PlayerLogic* logic = PlayerLogic::create();
    // The drink list comes after the friends and before the items and tasks.
    struct Seen {
        // A snapshot taken in the middle of the load, when the drink list is announced. The end
        // state could not show in which order the lists were handed on.
        unsigned friends = 0, items = 0, tasks = 0;
        int ownId = 0;
        bool sceneReplaced = false;
    } seen;
    bool drinksSeen = false;
    engine::NotificationCenter::getInstance()->addObserver(nullptr, "ADD_DRINK_OK", [&](engine::Ref*) {
        // Keeps the first announcement only; a later one would overwrite the snapshot with a more
        // complete state.
        if (drinksSeen) return;
        drinksSeen = true;
        seen = {logic->friendTable.count(), logic->itemTable.count(), TaskLogic::create()->getRuningTask()->count(),
                hub->ownPlayer.id, loadingSceneRuns()};
    });

    ASSERT_TRUE(loginAndLoadOwnClub());
    ASSERT_TRUE(drinksSeen);
    // Nine friends but no items or tasks place the drinks between them. The own id is already set
    // by then, and the loading scene has not yet taken over.
    EXPECT_EQ(seen.friends, 9u);
    EXPECT_EQ(seen.items, 0u);
    EXPECT_EQ(seen.tasks, 0u);
    EXPECT_EQ(seen.ownId, 10001);
    EXPECT_FALSE(seen.sceneReplaced);

    const int onlineDue = hub->ownPlayer.onlineRewardTime;
    EXPECT_GT(onlineDue, 0);  // set by the login, kept by the load
    // Loading the own club makes the own player the shown one too, so both records must pass the
    // same list of fields.
    for (const Player* player : {&hub->ownPlayer, &hub->shownPlayer}) {
        const PlayerRes& r = player->res;
        // Reward times are compared as seconds after the server time 1700000000: a djRewardTime of
        // 1700003600 shows as 3600. The outfits stay one string with a comma at both ends.
        const Field fields[] = {
            {"id", show(player->id), "10001"},
            {"nickname", player->nickname, "夜店老板"},
            {"code", player->code, "lumi_night"},
            {"gender", show(player->gender), "1"},
            {"attire", player->attire, "n004"},
            {"attires", player->attires, ",n001,n004,n007,"},
            {"events", player->events, R"(["2","5","8"])"},
            {"billed", show(player->billed), "1"},
            {"spreader", player->spreader, "LUMI10001"},
            {"level coins cash hp", joined({r.level, r.coins, r.cash, r.hp}), "18,48200,3000,64"},
            {"hot and band", joined({r.hot, r.hotMax}), "180,250"},
            {"vip", show(player->vip), "2"},
            {"passenger", show(player->passenger), "3840"},
            {"level row", show(player->config.level), "18"},
            {"reward times",
             joined({player->djRewardTime - 1700000000, player->bartenderRewardTime - 1700000000,
                     player->waiterRewardTime - 1700000000, player->bodyguardRewardTime - 1700000000,
                     player->dancerRewardTime - 1700000000}),
             "3600,1800,600,7200,900"},
        };
        expectFields(fields);
    }
    EXPECT_EQ(hub->ownPlayer.res.starlightMax, 1200);
    // The event lists go to the own record alone, so event2 stays empty in the shown one. An own
    // list without entries is a single comma.
    EXPECT_EQ(hub->ownPlayer.event2, ",1,2,");
    EXPECT_EQ(hub->ownPlayer.event8, ",");
    EXPECT_EQ(hub->shownPlayer.event2, "");
    EXPECT_EQ(hub->ownPlayer.onlineRewardTime, onlineDue);

    EXPECT_EQ(hub->shownOwnerId, 10001);
    EXPECT_TRUE(hub->isHome());
    EXPECT_EQ(hub->loginDays, 5);
    EXPECT_EQ(hub->ownPartyId, 7301);
    EXPECT_EQ(hub->visitRecord.get(), nullptr);
    ASSERT_TRUE(hub->employeeTable);
    EXPECT_EQ(hub->employeeTable->count(), 5u);
    ASSERT_TRUE(hub->superCustomerTable);
    EXPECT_EQ(ReplyValues::text(dynamic_cast<engine::Dictionary*>(hub->superCustomerTable->objectForKey("Ex_NPC_1")),
                                "level"),
              "3");
    const Bar* bar = MapLogic::create()->getMyBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(joined({bar->col, bar->row, bar->sceneLevel}), "24,20,2");

    EXPECT_EQ(logic->friendTable.count(), 9u);
    EXPECT_NE(logic->friendTable.objectForKey(20640), nullptr);
    EXPECT_EQ(logic->itemTable.count(), 6u);
    ASSERT_NE(logic->getItemByCode("item21"), nullptr);
    EXPECT_EQ(logic->getItemByCode("item21")->num, 14);
    ASSERT_NE(DrinkLogic::create()->getDrinkByCode("wine"), nullptr);
    EXPECT_EQ(DrinkLogic::create()->getDrinkByCode("wine")->id, 802);
    EXPECT_EQ(TaskLogic::create()->getDailyTasks()->count(), 3u);
    // Follows from the attires string ",n001,n004,n007,": n007 is in it and n002 is not.
    EXPECT_TRUE(outfitOwned("n007"));
    EXPECT_FALSE(outfitOwned("n002"));
    EXPECT_EQ(SaveUserInfo::loadUser(), "lumi_night");
    EXPECT_EQ(SaveUserInfo::loadServerName(), "Local test server");

    EXPECT_TRUE(loadingSceneRuns());
    EXPECT_EQ(keptNamed("CHANGE_SCENE").size(), 1u);
    // The own staff came with the player reply, so no separate staff request may go out. A visit
    // to a friend does send one.
    EXPECT_TRUE(server.requestsNamed("getEmployeeNbs").empty());
}

TEST_F(PlayerLoadTest, FriendsClubChangesOnlyTheShownClub) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    // A full copy, since the hub's record is the same object before and after the visit and could
    // not be compared with itself.
    const Player ownBefore = hub->ownPlayer;
    // Kept as pointers, here and for the item, so that the checks below also catch a table or item
    // that was rebuilt with equal contents.
    engine::Dictionary* superBefore = hub->superCustomerTable.get();
    ItemObj* itemBefore = logic->getItemByCode("item11");
    const unsigned friendsBefore = logic->friendTable.count();
    const int starlightMax = hub->ownPlayer.res.starlightMax;

    ASSERT_TRUE(exchange([logic] { logic->load("20001"); }));

    const Player& own = hub->ownPlayer;
    EXPECT_EQ(joined({own.id, own.res.coins, own.res.hot, own.res.level, own.vip}),
              joined({ownBefore.id, ownBefore.res.coins, ownBefore.res.hot, ownBefore.res.level, ownBefore.vip}));
    EXPECT_EQ(own.nickname, ownBefore.nickname);
    EXPECT_EQ(own.attires, ownBefore.attires);
    EXPECT_EQ(own.djRewardTime, ownBefore.djRewardTime);
    EXPECT_EQ(own.res.starlightMax, starlightMax);
    EXPECT_EQ(hub->superCustomerTable.get(), superBefore);
    EXPECT_EQ(hub->ownPartyId, 7301);
    EXPECT_EQ(logic->getItemByCode("item11"), itemBefore);
    EXPECT_EQ(logic->itemTable.count(), 6u);
    EXPECT_EQ(logic->friendTable.count(), friendsBefore);
    // The friend's outfits are no outfits of the own wardrobe.
    EXPECT_FALSE(outfitOwned("n002"));
    EXPECT_FALSE(outfitOwned("n013"));
    // n004 is in the own wardrobe, so it shows that the visit did not clear the owned flags
    // either.
    EXPECT_TRUE(outfitOwned("n004"));

    const Player& shown = hub->shownPlayer;
    EXPECT_EQ(shown.id, 20001);
    EXPECT_EQ(shown.nickname, "阿杰");
    EXPECT_EQ(joined({shown.res.hot, shown.res.hotMax}), "500,500");
    EXPECT_EQ(hub->shownOwnerId, 20001);
    EXPECT_FALSE(hub->isHome());
    EXPECT_EQ(ReplyValues::text(dynamic_cast<engine::Dictionary*>(hub->visitRecord.get()), "xp"), "10");
    EXPECT_EQ(joined({MapLogic::create()->getMyBar()->col, MapLogic::create()->getMyBar()->row}), "28,24");
    // The staff table now belongs to the shown club: two posts, 3 and 5, instead of the five at
    // home.
    ASSERT_EQ(hub->employeeTable->count(), 2u);
    EXPECT_NE(hub->employeeTable->objectForKey(3), nullptr);
    EXPECT_NE(hub->employeeTable->objectForKey(5), nullptr);

    // The shown club's staff arrive with the request the load sent.
    const auto staff = server.requestsNamed("getEmployeeNbs");
    // Must be fatal, because the next line reads the first entry. The parameters are then compared
    // as a whole, so an extra one would fail too.
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0].params(), nlohmann::ordered_json::parse(R"({"uid":"20001"})"));
    EXPECT_NE(logic->visitEmployeeTable.objectForKey(10001), nullptr);
    EXPECT_NE(logic->visitEmployeeTable.objectForKey(20417), nullptr);
    EXPECT_EQ(logic->visitEmployeeTable.count(), 5u);
    EXPECT_TRUE(loadingSceneRuns());

    // Back home the own club is the shown one again.
    ASSERT_TRUE(exchange([logic] { logic->load("10001"); }));
    EXPECT_TRUE(hub->isHome());
    EXPECT_EQ(hub->shownPlayer.nickname, "夜店老板");
    // The record of the visit exists only while a friend's club is shown; a load of the own club
    // clears it.
    EXPECT_EQ(hub->visitRecord.get(), nullptr);
}

// An entry counts when its post is known, its id is not -1 and its time lies after the server
// time. Each case reloads the own club with one staff list and checks the posts kept and the
// reward time of post 1.
TEST_F(PlayerLoadTest, StaffEntriesCountOnlyWhileTheirHireRuns) {
    struct Case {
        const char* name;
        const char* entries;  // the "employeeInfo" array; the server time is 1700000000
        const char* jobs;     // posts in the staff table
        int djReward;         // minus the server time; -1700000000 when none
    };
    // With the server time at 1700000000, an end at 1700000001 still runs and tt 1700000100 gives
    // a reward of 100. An end equal to the server time is over, and 1700000000.9 is cut to that
    // same second, so it is over as well. Without a valid entry for post 1 the reward time is 0,
    // which shows as -1700000000.
    const Case cases[] = {
        {"a running hire", R"([{"job":"1","id":"7","time":"1700000001","tt":"1700000100"}])", "1", 100},
        {"no one in the post", R"([{"job":"1","id":"-1","time":"1700009999","tt":"1700000100"}])", "", -1700000000},
        {"ends right now", R"([{"job":"1","id":"7","time":"1700000000","tt":"1700000100"}])", "", -1700000000},
        {"ended", R"([{"job":"1","id":"7","time":"1699999000","tt":"1700000100"}])", "", -1700000000},
        {"decimal times are truncated", R"([{"job":"1","id":"7","time":"1700000000.9","tt":"1700000100.7"}])", "",
         -1700000000},
        {"the later entry of a post wins",
         R"([{"job":"1","id":"7","time":"1700005000","tt":"1700000100"},{"job":"1","id":"8","time":"1700005000","tt":"1700000200"}])",
         "1", 200},
        {"an unknown post is left out", R"([{"job":"9","id":"7","time":"1700005000","tt":"1700000100"}])", "",
         -1700000000},
        {"every post",
         R"([{"job":"2","id":"7","time":"1700005000","tt":"5"},{"job":"5","id":"9","time":"1700005000","tt":"6"}])",
         "25", -1700000000},
    };
    ASSERT_TRUE(loginAndLoadOwnClub());
    Global* hub = Global::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries go in as a string, not as an array, so dump() escapes their quotes and the
        // reply carries JSON text inside JSON.
        nlohmann::ordered_json dynamic = {{"employeeInfo", c.entries}};
        server.script("getPlayer", playerReply("10001", R"({"level":"18"})", dynamic.dump()));
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->load("10001"); }));
        std::string jobs;
        // Joins the post numbers as digits in table order, so posts 2 and 5 read "25" and an empty
        // table gives an empty string.
        for (const auto& entry : *hub->employeeTable) jobs += std::to_string(entry.getIntKey());
        EXPECT_EQ(jobs, c.jobs);
        // The login left a reward time 3600 seconds ahead, so the cases without a valid entry also
        // show that an old value is reset, not kept.
        EXPECT_EQ(hub->ownPlayer.djRewardTime - 1700000000, c.djReward);
        EXPECT_EQ(hub->ownPlayer.djRewardTime, hub->shownPlayer.djRewardTime);
    }
    // Relies on "every post" being the last case, since the table still holds its entries: post 5
    // with id 9.
    EXPECT_EQ(ReplyValues::text(dynamic_cast<engine::Dictionary*>(hub->employeeTable->objectForKey(5)), "id"), "9");
}

// Missing parts are treated in two ways. The starlight maximum, the item table and the party id
// keep their values, while event5, events and the friend list fall back to their basic state.
TEST_F(PlayerLoadTest, ASecondOwnLoadKeepsWhatItsReplyDoesNotCarry) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    server.script("getPlayer", playerReply("10001", R"({"level":"19","hot":"620"})", R"({"event2":",9,"})"));
    ASSERT_TRUE(exchange([logic] { logic->load("10001"); }));

    EXPECT_EQ(hub->ownPlayer.res.level, 19);
    // The reply says 620, but the maximum is now 500, so the value is held at that limit.
    EXPECT_EQ(joined({hub->ownPlayer.res.hot, hub->ownPlayer.res.hotMax}), "500,500");
    EXPECT_EQ(hub->ownPlayer.res.starlightMax, 1200);
    EXPECT_EQ(hub->ownPlayer.event2, ",9,");
    EXPECT_EQ(hub->ownPlayer.event5, ",");
    // The login had brought three events. This reply has none, so the text becomes an empty JSON
    // array.
    EXPECT_EQ(hub->ownPlayer.events, "[]");
    EXPECT_EQ(logic->itemTable.count(), 6u);    // no item list: the table stays
    EXPECT_EQ(logic->friendTable.count(), 3u);  // no friend list: only the assistants
    EXPECT_EQ(hub->ownPartyId, 7301);
}

TEST_F(PlayerLoadTest, RefusedOrEmptyLoadChangesNothing) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    Global* hub = Global::instance();
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    // The first load has already posted this notification, so the cases compare with that count
    // and not with zero.
    const std::size_t scenePosts = keptNamed("CHANGE_SCENE").size();
    // The first two fail by their code, once given as a number and once absent. The other two
    // report success but lack the player data or the player id; they are refused as well, and the
    // text then shows code 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ret":7,"p":{"id":"20001"}})", "系统错误(错误码7)"},
        {R"({"p":{"id":"20001"}})", "系统错误(错误码9001)"},  // no result code at all
        {R"({"ret":"0"})", "系统错误(错误码0)"},
        {R"({"ret":"0","p":{"infoOfPlayer":{"nickname":"x"}}})", "系统错误(错误码0)"},
    };
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(reply);
        server.script("getPlayer", reply);
        // Asks for the friend 20001 while the own club is shown, so data taken over by mistake
        // would change the owner id, the name or the bar's 24 columns.
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->load("20001"); }));
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before);
        EXPECT_EQ(hub->shownOwnerId, 10001);
        EXPECT_EQ(hub->shownPlayer.nickname, "夜店老板");
        EXPECT_EQ(MapLogic::create()->getMyBar()->col, 24);
        EXPECT_EQ(hub->employeeTable->count(), 5u);
        EXPECT_EQ(keptNamed("CHANGE_SCENE").size(), scenePosts);
        MsgBoxWin* box = lastBox();
        EXPECT_EQ(boxText(box), text);
        // Closes the box so that the next case reads its own message and not this one.
        if (box) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    }
    // Checked once after the four cases: a refused visit must not go on to ask for the friend's
    // staff.
    EXPECT_TRUE(server.requestsNamed("getEmployeeNbs").empty());
}
