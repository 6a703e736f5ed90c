// Numbers of a hostile server, each through the reply that carries it: sizes, levels and tiles outside what
// the club can mean are refused and the rest of the reply still applies; clocks and counters saturate.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/GameMap.h"
#include "club/MapLogic.h"
#include "data/PingLogic.h"
#include "net/JsonDictCodec.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"

namespace {

// Drives the client's reply handling end to end: a test puts a known club in place, scripts a
// reply on the test server, lets exchange() carry the request through to its handler, then reads
// the outcome from the shared singletons. Global, MapLogic and BuildLogic keep their state from
// one round of a loop to the next, so the loop over player loads puts the club back before every
// round. Two tests go on to build the game scene from the values that were kept.
class ServerNumbersTest : public PlayerSessionTest {
protected:
    // The bundled player load with the fields of "resOfPlayer" (and the reply's clock) replaced.
    std::string playerReply(const nlohmann::ordered_json& resources, const char* clock = "1700000000") const {
        // The complete bundled reply is the base, so a case differs from an ordinary load only in
        // the fields it names and the clock.
        nlohmann::ordered_json reply = nlohmann::ordered_json::parse(dataFile("replies/getPlayer.json"));
        for (const auto& [key, value] : resources.items()) reply["p"]["resOfPlayer"][key] = value;
        reply["t"] = clock;
        return reply.dump();
    }
    // Asked of MapLogic at every call, so a check reads the club held after the reply and not a
    // pointer kept from before it.
    static Bar* bar() { return MapLogic::create()->getMyBar(); }
    // Without a running scene or a box the result is an empty string, so a comparison fails
    // instead of reading a box that is not there.
    static std::string lastBoxText() {
        engine::Scene* running = director()->getRunningScene();
        const auto shown = running ? childrenOf<MsgBoxWin>(running) : std::vector<MsgBoxWin*>();
        return shown.empty() ? std::string() : textOf(shown.back());
    }
    // The values a refused field falls back to. They differ from the limits of 36 tiles and level
    // 4, so a kept value can be told from a clamped one.
    static void lastGoodClub() {
        Global::instance()->ownUserId = "10001";
        auto* last = new Bar();
        last->col = 10;
        last->row = 12;
        last->sceneLevel = 3;
        MapLogic::create()->setMyBar(last);
    }
};

}  // namespace

TEST_F(ServerNumbersTest, APlayerLoadPastTheMapShowsTheClubAtItsLastGoodSize) {
    // The expected guests are columns x rows x 8: 10 x 12 gives 960 and 36 x 36 gives 10368.
    // Fields are judged one by one: a col of 37 falls back to 10 while the row of 36 is taken,
    // giving 10 x 36 x 8 = 2880. The first case leaves sceneLevel alone, so its level 2 is the
    // bundled reply's own.
    const struct Case {
        const char* name;
        nlohmann::ordered_json resources;
        int col, row, level, guests;
    } cases[] = {
        {"a land of 100,000 x 100,000", {{"col", "100000"}, {"row", "100000"}}, 10, 12, 2, 960},
        {"the largest int",
         {{"col", "2147483647"}, {"row", "2147483647"}, {"sceneLevel", "2147483647"}},
         10,
         12,
         3,
         960},
        {"the smallest int", {{"col", "-2147483648"}, {"row", "-2147483648"}, {"sceneLevel", "-1"}}, 10, 12, 3, 960},
        {"one past the map", {{"col", "37"}, {"row", "36"}, {"sceneLevel", "5"}}, 10, 36, 3, 2880},
        {"the map's own size", {{"col", "36"}, {"row", "36"}, {"sceneLevel", "4"}}, 36, 36, 4, 10368},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        // Set again for each case, since an accepted field of the case before would otherwise
        // become the fallback of this one.
        lastGoodClub();
        server.script("getPlayer", playerReply(c.resources));
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->load("10001"); }));
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(bar()->col, c.col);
        EXPECT_EQ(bar()->row, c.row);
        EXPECT_EQ(bar()->sceneLevel, c.level);
        EXPECT_EQ(Global::instance()->ownPlayer.passenger, c.guests);
        // The rest of the reply still applies.
        EXPECT_EQ(Global::instance()->ownPlayer.res.level, 18);
        // A col of 10 comes only from a refusal here, as the accepted one is 36, so the log must
        // name the field in exactly those cases.
        EXPECT_EQ(log.contains("reply field \"col\""), c.col == 10);
    }
    // The club scene lays out its rims and door on the size kept.
    director()->replaceScene(GameScene::playNewGame());
    step(1.0f / 60);
    ASSERT_NE(Global::instance()->gameMap, nullptr);
    // The last case of the loop left a club of 36 x 36.
    EXPECT_EQ(Global::instance()->gameMap->getXExtent(), 36);
    EXPECT_EQ(Global::instance()->gameMap->getYExtent(), 36);
}

TEST_F(ServerNumbersTest, FurnitureOffTheMapStandsAtTheFirstTileWithItsOtherFields) {
    lastGoodClub();
    Global::instance()->ownUserId = "10001";
    Global::instance()->shownOwnerId = 10001;
    // The x of 71 fits an int but lies off the map; both numbers of 72 lie one outside the int
    // range. The y of -1 on 73 is within what a tile may be and must be kept.
    server.script("getBuilds", R"({"ret":"0","p":[
        {"i":"71","c":"ch01","p":"0","x":"30000000","y":"4","d":"1","n":"0","di":"-1"},
        {"i":"72","c":"ch02","p":"0","x":"2147483648","y":"-2147483649","d":"0","n":"0","di":"-1"},
        {"i":"73","c":"ch03","p":"0","x":"35","y":"-1","d":"0","n":"0","di":"-1"}]})");
    BuildLogic::create()->loaded = false;
    ASSERT_TRUE(exchange([] { BuildLogic::create()->load("10001"); }));
    const struct {
        int id, x, y, dire;
        const char* code;
    } expected[] = {{71, 0, 4, 1, "ch01"}, {72, 0, 0, 0, "ch02"}, {73, 35, -1, 0, "ch03"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        const Building* b = BuildLogic::create()->getBuildByID(e.id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->x, e.x);
        EXPECT_EQ(b->y, e.y);
        EXPECT_EQ(b->dire, e.dire);
        EXPECT_EQ(b->code, e.code);
    }
    // Placed on the club's floor without an overflow in their depth or footprint.
    director()->replaceScene(GameScene::playNewGame());
    step(1.0f / 60);
}

TEST_F(ServerNumbersTest, AnEnlargementPastTheMapIsRefusedAndTheLastLevelStaysTheLast) {
    lastGoodClub();
    // 10 x 12 x 8, set by hand because no player load runs in this test.
    Global::instance()->ownPlayer.passenger = 960;
    // One bad side is enough to refuse the size: the second has a usable row, the third a usable
    // col.
    for (const char* size : {R"({"col":"2147483647","row":"2147483647"})", R"({"col":"37","row":"12"})",
                             R"({"col":"10","row":"-2147483648"})"}) {
        SCOPED_TRACE(size);
        server.script("updateSize", std::string(R"({"ret":"0","p":)") + size + "}");
        MapLogic::create()->landLevelUpPending = false;
        ASSERT_TRUE(exchange([] { MapLogic::create()->landLevelUpOK(11, 12); }));
        EXPECT_EQ(bar()->col, 10);
        EXPECT_EQ(bar()->row, 12);
        EXPECT_EQ(Global::instance()->ownPlayer.passenger, 960);
        EXPECT_EQ(lastBoxText(), "扩建格式不正确");
    }
    // A move granted at the last premises keeps it the last.
    bar()->sceneLevel = 4;
    server.script("sceneLevelUp", R"({"ret":"0"})");
    // The handler gets the granted reply directly, without an exchange. Counting up from 4 would
    // give 5, which the player load refuses too.
    MapLogic::create()->sceneLevelUpOver(JsonDictCodec::deserializeObject(R"({"ret":"0"})"));
    EXPECT_EQ(bar()->sceneLevel, 4);
}

TEST_F(ServerNumbersTest, TheLargestServerClockStaysThereThroughAHeartbeatSecond) {
    lastGoodClub();
    server.script("getPlayer", playerReply({}, "9223372036854775807"));
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->load("10001"); }));
    EXPECT_EQ(Global::instance()->serverTime, INT64_MAX);
    // Adding a second to the largest signed 64-bit value would overflow, which is undefined in
    // C++, so the clock has to hold where it is.
    PingLogic::create()->update(1.0f);
    EXPECT_EQ(Global::instance()->serverTime, INT64_MAX);
}
