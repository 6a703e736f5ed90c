// The furniture logic's writes: "addBuilds" (decoration and mall purchases), "saveBuilds" with its echo,
// the guide's read, and what a refused write does (report, then the own club read again from the server).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/CoveringSlot.h"
#include "club/ItemObjectManager.h"
#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "support/ClubFixture.h"

namespace {

class FurnitureWritesTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/files/json/all.json");
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(loadConfig(text.str()));
        Global::instance()->ownPlayer.res.level = 30;
        // The own club, read once from the bundled reply.
        BuildLogic::create()->loaded = false;
        showClub();
        ASSERT_TRUE(settle(1));
        ASSERT_TRUE(BuildLogic::create()->loaded);
        server.clearRequests();
    }
    static Building* record(const char* code, int id, int x, int y, int pack, int tmpID) {
        Building* b = building(code, id);
        b->x = x;
        b->y = y;
        b->pack = pack;
        b->tmpID = tmpID;
        return b;
    }
    // The fixture's first scene is gone: the club scene runs.
    static bool anyBoxSays(const std::string& text) {
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene()))
            if (textOf(box) == text) return true;
        return false;
    }
    std::size_t reads() const { return server.requestsNamed("getBuilds").size(); }
};

}  // namespace

TEST_F(FurnitureWritesTest, NewRecordsGoOutWithTheirTmpIdsAndComeBackWithServerIds) {
    BuildLogic* logic = BuildLogic::create();
    engine::Array* list = engine::Array::create();
    list->addObject(record("ch05", 0, 4, 4, 0, ItemObjectManager::takeClientTempId()));
    list->addObject(record("or07", 0, 6, 2, 1, ItemObjectManager::takeClientTempId()));
    server.script("addBuilds", R"({"ret":"0","p":[{"id":"9501","tmpID":"-1"},{"id":"9502","tmpID":"-2"},
                                                  {"id":"9503","tmpID":"-77"}]})");
    logic->addBuilds(list);
    ASSERT_TRUE(settle(1));  // then the club is read again from the records, without a request
    const auto sent = server.requestsNamed("addBuilds");
    ASSERT_EQ(sent.size(), 1u);
    const nlohmann::ordered_json params = sent[0].params();
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0], nlohmann::ordered_json({{"x", "4"},
                                                 {"y", "4"},
                                                 {"tmpID", "-1"},
                                                 {"code", "ch05"},
                                                 {"dire", "0"},
                                                 {"pack", "0"},
                                                 {"del", "0"},
                                                 {"partyNum", "-1"}}));
    EXPECT_EQ(params[1]["tmpID"], "-2");
    EXPECT_FALSE(params[0].contains("oldParm"));
    // Both records are the player's now; the element for a tmpID never sent is left out.
    ASSERT_NE(logic->getBuildByID(9501), nullptr);
    EXPECT_EQ(logic->getBuildByID(9501)->code, "ch05");
    EXPECT_EQ(logic->getBuildByID(9501)->config.type, "chair");
    EXPECT_EQ(logic->getBuildByID(9502)->pack, 1);
    EXPECT_EQ(logic->getBuildByID(9503), nullptr);
    EXPECT_EQ(reads(), 0u);
}

TEST_F(FurnitureWritesTest, NewCoveringsTakeDistinctNegativeIdsFromOneCounterAndAMallPurchaseSendsZero) {
    ItemObjectManager::clientTempId = -1;  // as a new change tracker starts it
    CoveringSlot floor, door;
    floor.replace(building("fl03", 0), true);
    door.replace(building("do02", 0), true);
    BuildLogic::create()->buyBuild("or02");
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(floor.pending()->tmpID, -1);
    EXPECT_EQ(door.pending()->tmpID, -2);
    // The purchase is the one entry of its request: tile (0, 0), facing 0, tmpID 0, stored.
    EXPECT_EQ(server.requestsNamed("addBuilds")[0].params(),
              nlohmann::ordered_json::parse(
                  R"([{"x":"0","y":"0","tmpID":"0","code":"or02","dire":"0","pack":"1","del":"0","partyNum":"-1"}])"));
    EXPECT_EQ(ItemObjectManager::takeClientTempId(), -3);
}

TEST_F(FurnitureWritesTest, AMallPurchaseGoesToStorageAndIsNamed) {
    ItemObjectManager* tracker = Global::instance()->itemObjectManager;
    const unsigned int stored = tracker->storageList->count();
    server.setHandler("addBuilds", [](const RecordedRequest& r) {
        const std::string tmp = r.params()[0]["tmpID"].get<std::string>();
        return Reply::json(R"({"ret":"0","p":[{"id":"9600","tmpID":")" + tmp + R"("}]})");
    });
    BuildLogic::create()->buyBuild("or02");
    ASSERT_TRUE(settle(1));
    const nlohmann::ordered_json entry = server.requestsNamed("addBuilds")[0].params()[0];
    EXPECT_EQ(entry["pack"], "1");
    EXPECT_EQ(entry["x"], "0");
    EXPECT_EQ(entry["dire"], "0");
    ASSERT_EQ(tracker->storageList->count(), stored + 1);
    EXPECT_EQ(static_cast<Building*>(tracker->storageList->lastObject())->id, 9600);
    const std::string name = ConfigLogic::create()->getLangByCode("or02")->name;
    EXPECT_TRUE(anyBoxSays("成功购买，" + name + "已放入装修仓库中请查收！"));

    // Below the row's unlock level nothing is sent.
    server.clearRequests();
    Global::instance()->ownPlayer.res.level = 2;
    BuildLogic::create()->buyBuild("or03");  // unlock 9
    step(0.1f);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(anyBoxSays("需要等级达到9才能购买"));
}

TEST_F(FurnitureWritesTest, ASaveAppliesItsEchoOnSuccessOnly) {
    BuildLogic* logic = BuildLogic::create();
    auto changes = [&] {
        engine::Array* list = engine::Array::create();
        Building* moved = record("ch01", 9007, 2, 3, 0, 0);
        moved->dire = 1;
        list->addObject(moved);
        Building* sold = record("or01", 9010, 9, 9, 0, 0);
        sold->del = 1;
        list->addObject(sold);
        list->addObject(record("or01", 4242, 1, 1, 0, 0));  // not the player's: not sent
        return list;
    };
    // A refused save changes no record, reports and reads the club again from the server (whose answer,
    // refused too, leaves the records as the save left them).
    server.setHandler("getBuilds", [](const RecordedRequest&) { return Reply::json(R"({"ret":"5"})"); });
    server.script("saveBuilds", R"({"ret":"7"})");
    logic->saveBuilds(changes());
    ASSERT_TRUE(settle(1));
    ASSERT_TRUE(settle(2));  // the club read again
    ASSERT_EQ(server.requestsNamed("saveBuilds")[0].params().size(), 2u);
    EXPECT_TRUE(anyBoxSays("系统错误(错误码7)"));
    EXPECT_EQ(reads(), 1u);
    ASSERT_NE(logic->getBuildByID(9007), nullptr);
    EXPECT_EQ(logic->getBuildByID(9007)->x, 7);
    EXPECT_NE(logic->getBuildByID(9010), nullptr);

    logic->loaded = true;
    server.clearRequests();
    logic->saveBuilds(changes());
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(logic->getBuildByID(9007)->x, 2);
    EXPECT_EQ(logic->getBuildByID(9007)->y, 3);
    EXPECT_EQ(logic->getBuildByID(9007)->dire, 1);
    EXPECT_EQ(logic->getBuildByID(9010), nullptr);
    EXPECT_EQ(reads(), 0u);  // the own club is rebuilt from the records

    // A list none of which is the player's still sends, with empty arrays; an empty list sends nothing.
    server.clearRequests();
    engine::Array* strangers = engine::Array::create();
    strangers->addObject(record("or01", 4242, 1, 1, 0, 0));
    logic->saveBuilds(strangers);
    logic->saveBuilds(engine::Array::create());
    ASSERT_TRUE(settle(1));
    ASSERT_EQ(server.requestsNamed("saveBuilds").size(), 1u);
    EXPECT_EQ(server.requestsNamed("saveBuilds")[0].params(), nlohmann::ordered_json::array());
}

TEST_F(FurnitureWritesTest, ARefusedAddReportsAndReadsTheClubAgain) {
    struct Case {
        const char* reply;
        const char* box;
    };
    for (const Case& c :
         {Case{R"({"ret":"153"})", "未开通vip，无法购买vip装饰"}, Case{R"({"ret":"3"})", "系统错误(错误码3)"}}) {
        SCOPED_TRACE(c.reply);
        server.clearRequests();
        Global::instance()->itemObjectManager->newItems->addObject(engine::Node::create());
        engine::Array* list = engine::Array::create();
        list->addObject(record("ch05", 0, 4, 4, 0, ItemObjectManager::takeClientTempId()));
        server.script("addBuilds", c.reply);
        BuildLogic::create()->addBuilds(list);
        ASSERT_TRUE(settle(1));
        ASSERT_TRUE(settle(2));  // the club read again
        EXPECT_TRUE(anyBoxSays(c.box));
        EXPECT_EQ(reads(), 1u);
        EXPECT_EQ(Global::instance()->itemObjectManager->newItems->count(), 0u);
        EXPECT_EQ(BuildLogic::create()->getBuildCount("ch05"), 0);
    }
}

TEST_F(FurnitureWritesTest, TheGuideReadsItsOwnClubAndWritesNothing) {
    Global* hub = Global::instance();
    hub->inGuide = true;
    BuildLogic* logic = BuildLogic::create();
    logic->loaded = false;
    server.script("getGuideBuilds", R"({"ret":"0","p":[{"i":"1","c":"ch01","p":"0","x":"3","y":"3","d":"0"}]})");
    logic->load(hub->ownUserId);
    ASSERT_TRUE(settle(1));
    const auto sent = server.requestsNamed("getGuideBuilds");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params(), nlohmann::ordered_json({{"type", "0"}}));
    EXPECT_EQ(logic->ownCount(), 1);

    engine::Array* list = engine::Array::create();
    list->addObject(record("ch05", 0, 4, 4, 0, -1));
    logic->addBuilds(list);
    logic->saveBuilds(list);
    step(0.1f);
    EXPECT_TRUE(server.requestsNamed("addBuilds").empty());
    EXPECT_TRUE(server.requestsNamed("saveBuilds").empty());
    EXPECT_EQ(logic->getBuildCount("ch05"), 1);  // kept on the client, under id 0
    hub->inGuide = false;
}
