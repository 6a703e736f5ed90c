// The shown club's size and premises: the enlargement's confirmation, "updateSize" and its replies, the
// move to the next premises with "sceneLevelUp", and party-room records built from a reply.
#include <gtest/gtest.h>

#include <string>

#include "club/Bar.h"
#include "club/MapCommand.h"
#include "club/MapLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "net/JsonDictCodec.h"
#include "shell/boxes/MsgBoxExtension.h"
#include "support/ClubBundle.h"
#include "support/SessionTest.h"

namespace {

// Takes the club's size and premises through confirmation, request and reply, and checks what each
// step leaves behind. SetUp puts a 10 by 10 club at level 1 into MapLogic, and the tests read it
// back through MapLogic::create(), which hands out the same shared object at each call. Replies
// come either from the scripted server, where settle lets them arrive, or straight into the
// methods ending in Over, which suits tables of odd replies. The outcome is then read from the
// open boxes, the watched notifications, the wait window and the club record.
class MapLogicTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        MapCommand::create();  // the map router, observing from now on
        ASSERT_TRUE(loadConfig(testsupport::kClubBundle));
        Global* hub = Global::instance();
        // The own id is text and the shown owner's id a number; both say 42, so the shown club is
        // the player's own.
        hub->ownUserId = "42";
        hub->shownOwnerId = 42;
        hub->ownPlayer.nickname = "Nia";
        hub->ownPlayer.res.level = 12;
        setBar(10, 10, 1);
        engine::clearShownMessageBoxes();
    }

    // Installs a new record instead of changing the present one, so a level or size left by an
    // earlier table row does not carry over.
    static Bar* setBar(int columns, int rows, int level) {
        auto* bar = new Bar();
        bar->col = columns;
        bar->row = rows;
        bar->sceneLevel = level;
        MapLogic::create()->setMyBar(bar);
        return bar;
    }
    static Bar* bar() { return MapLogic::create()->getMyBar(); }
    static engine::Dictionary* json(const char* text) {
        engine::RefPtr<engine::String> s(engine::String::create(text));
        engine::Dictionary* d = JsonDictCodec::deserializeAsStr(s.get());
        return d;
    }
    // Answered boxes are skipped, so a comparison with this list covers only what still waits for
    // the player.
    std::vector<std::string> openBoxes() const {
        std::vector<std::string> texts;
        for (MsgBoxWin* box : boxes())
            if (!box->isAnswered()) texts.push_back(textOf(box));
        return texts;
    }
    // Keeps the order of arrival, so comparing the whole list also catches a swapped or repeated
    // notification.
    std::vector<std::string> postNames() const {
        std::vector<std::string> names;
        for (const Post& p : posts()) names.push_back(p.name);
        return names;
    }
    bool waiting() const { return Global::instance()->waitWindow.get() != nullptr; }
};

}  // namespace

TEST_F(MapLogicTest, ConfirmedEnlargementSendsItsSizeOnceAndTheConfirmedSizeGrowsTheClub) {
    watch("PLAYER_RESOURE_CHANGE");
    watch("EXTENSION_HOUSE_SUCCESS");
    MapLogic* logic = MapLogic::create();
    logic->landLevelUp(10, 11);
    // The text puts rows before columns, so 10 columns and 11 rows read 11*10. The array carried
    // by the box keeps columns first: index 0 is 10, index 1 is 11.
    ASSERT_EQ(openBoxes(), std::vector<std::string>{"是否花费1100钞票扩建地块到11*10吗？"});
    MsgBoxWin* box = boxes().back();
    auto* size = dynamic_cast<engine::Array*>(box->getOkObject());
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(box->getOkName(), "MapCommand_LANDLEVELUP_OK");
    EXPECT_EQ(dynamic_cast<engine::Integer*>(size->objectAtIndex(0))->getValue(), 10);
    EXPECT_EQ(dynamic_cast<engine::Integer*>(size->objectAtIndex(1))->getValue(), 11);

    // Scripted before the click, because the click is what sends the request.
    server.script("updateSize", R"({"ret":0,"p":{"col":"10","row":"11"}})");
    box->on_ok_click(nullptr, 0);  // through the map router
    EXPECT_TRUE(logic->landLevelUpPending);
    EXPECT_TRUE(waiting());
    // landLevelUpPending is still set here, so this call must add no request; the count of one
    // below proves it.
    logic->landLevelUpOK(10, 11);  // a second confirm while the first is on its way
    ASSERT_TRUE(settle(1));
    const auto sent = server.requestsNamed("updateSize");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params(), nlohmann::ordered_json({{"col", "10"}, {"row", "11"}}));

    EXPECT_FALSE(logic->landLevelUpPending);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(bar()->col, 10);
    EXPECT_EQ(bar()->row, 11);
    EXPECT_EQ(Global::instance()->ownPlayer.passenger, 880);
    // The resource change is announced before the enlargement, and each of them once.
    EXPECT_EQ(postNames(), (std::vector<std::string>{"PLAYER_RESOURE_CHANGE", "EXTENSION_HOUSE_SUCCESS"}));
    EXPECT_EQ(childrenOf<MsgBoxExtension>(scene()).size(), 1u);
    EXPECT_TRUE(Global::instance()->onceLandLevelUp);
}

TEST_F(MapLogicTest, EnlargementRepliesOtherThanASizeChangeNothing) {
    watch("EXTENSION_HOUSE_SUCCESS");
    // ret is judged before p. The text "ok" is no success although its printed code is 0, and code
    // 7 is refused although its size is well formed. With ret 0, a zero column, a missing column
    // or a p that is plain text gives the format box, while a reply without p ends silently.
    const struct {
        const char* reply;
        const char* box;  // "" for none
    } cases[] = {
        {R"({"ret":112})", "超过当前场景地格上限,请搬家！"},
        {R"({"ret":7,"p":{"col":"10","row":"11"}})", "系统错误(错误码7)"},
        {R"({"ret":"ok","p":{"col":"10","row":"11"}})", "系统错误(错误码0)"},
        {R"({"ret":0,"p":{"col":"0","row":"11"}})", "扩建格式不正确"},
        {R"({"ret":0,"p":{"row":"11"}})", "扩建格式不正确"},
        {R"({"ret":0,"p":"11x10"})", "扩建格式不正确"},
        {R"({"ret":0})", ""},
    };
    MapLogic* logic = MapLogic::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // No request was sent in this test, so the flag and the wait window are set by hand;
        // otherwise the checks that the reply clears them would prove nothing.
        logic->landLevelUpPending = true;
        Global::openWaitWin();
        logic->landLevelUpOver(json(c.reply));
        EXPECT_FALSE(logic->landLevelUpPending);
        EXPECT_FALSE(waiting());
        EXPECT_EQ(bar()->col, 10);
        EXPECT_EQ(bar()->row, 10);
        const std::vector<std::string> shown = openBoxes();
        if (*c.box) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], c.box);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        // Each row counts its own boxes, so the previous row's box has to go first.
        for (MsgBoxWin* box : boxes()) box->removeFromParent();
    }
    EXPECT_TRUE(posts().empty());
    EXPECT_EQ(Global::instance()->ownPlayer.passenger, 0);
    // A null reply is not silent like a bare ret 0: it gives the system error box with code 0.
    logic->landLevelUpOver(nullptr);
    EXPECT_EQ(openBoxes(), std::vector<std::string>{"系统错误(错误码0)"});
}

TEST_F(MapLogicTest, LandWithoutALandRowCannotBeEnlarged) {
    // The refusal is decided on the client: a box says the highest level is reached, and no
    // request leaves.
    MapLogic::create()->landLevelUp(30, 30);
    ASSERT_EQ(openBoxes(), std::vector<std::string>{"已经达到最高级无法扩建"});
    EXPECT_EQ(boxes().back()->getOkName(), "");
    EXPECT_EQ(server.requestCount(), 0u);
}

// Two checks stand before the request. Land that is not full, on either axis, gives the engine's
// own box, and so does an unknown level; full land without next premises gives a hub box. The rows
// that are sent show the full sizes: 10 by 10 at level 1, 11 by 12 at level 2.
TEST_F(MapLogicTest, MovingNeedsTheFullLandAndANextPremises) {
    const struct {
        int columns, rows, level;
        const char* box;  // a hub box, or ""
        bool systemBox;   // the engine's "系统提示" box
        bool sent;
    } cases[] = {
        {9, 10, 1, "", true, false},
        {10, 9, 1, "", true, false},
        {10, 10, 7, "", true, false},  // a level the table does not know
        {12, 12, 3, "场景已到最高级", false, false},
        {10, 10, 1, "", false, true},
        {11, 12, 2, "", false, true},
    };
    // A running total, since the server counts requests across all rows; a row that is refused
    // locally must leave it as it was.
    std::size_t requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " level " << c.level);
        setBar(c.columns, c.rows, c.level);
        engine::clearShownMessageBoxes();
        server.script("sceneLevelUp", R"({"ret":114})");
        MapLogic::create()->sceneLevelUp();
        if (c.sent) {
            ASSERT_TRUE(settle(++requests));
            // The request carries the level the club has now, not the one it wants: a club at
            // level 1 sends "1".
            EXPECT_EQ(server.requestsNamed("sceneLevelUp").back().params(),
                      nlohmann::ordered_json({{"level", std::to_string(c.level)}}));
        }
        EXPECT_EQ(server.requestCount(), requests);
        const auto& system = engine::shownMessageBoxes();
        EXPECT_EQ(system.size(), c.systemBox ? 1u : 0u);
        if (c.systemBox && !system.empty()) {
            EXPECT_EQ(system[0].text, "地块大小不满足升级条件");
            EXPECT_EQ(system[0].title, "系统提示");
        }
        // Rows that are sent also get a box, from the scripted 114 refusal, so the hub boxes are
        // compared only where the row names a text.
        if (*c.box) {
            EXPECT_EQ(openBoxes(), std::vector<std::string>{c.box});
        }
        for (MsgBoxWin* box : boxes()) box->removeFromParent();
    }
}

TEST_F(MapLogicTest, MoveRepliesTakeTheClubUpOneLevelOnlyOnSuccess) {
    watch("REPLACE_HOUSE_SUCCESS");
    MapLogic* logic = MapLogic::create();
    // The rows share one club record, so their order matters. The same 114 names player level 10
    // while the club is at level 1, and 20 once the ret 0 row has taken it to level 2.
    const struct {
        const char* reply;
        const char* box;
        int levelAfter;
    } cases[] = {
        {R"({"ret":114})", "人物等级需要达到10才能搬家", 1},
        {R"({"ret":9})", "系统错误(错误码9)", 1},
        {R"({"ret":0})", "", 2},
        {R"({"ret":114})", "人物等级需要达到20才能搬家", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Global::openWaitWin();
        logic->sceneLevelUpOver(json(c.reply));
        EXPECT_FALSE(waiting());
        EXPECT_EQ(bar()->sceneLevel, c.levelAfter);
        if (*c.box) {
            EXPECT_EQ(openBoxes(), std::vector<std::string>{c.box});
        } else {
            EXPECT_TRUE(openBoxes().empty());
        }
        for (MsgBoxWin* box : boxes()) box->removeFromParent();
    }
    // One post for four replies: only the success announces the move. The pending flag on the hub
    // outlasts the refusal that follows it.
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_TRUE(Global::instance()->sceneLevelUpPending);

    // At the top premises a refusal names no level.
    setBar(12, 12, 3);
    logic->sceneLevelUpOver(json(R"({"ret":114})"));
    EXPECT_TRUE(openBoxes().empty());
}

TEST_F(MapLogicTest, MoveGoesOverTheWireToItsHandler) {
    server.script("sceneLevelUp", R"({"ret":0})");
    MapLogic::create()->sceneLevelUp();
    // Checked before settle, while the reply is still outstanding.
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(settle(1));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(bar()->sceneLevel, 2);
}

// Items with pack 0 are in use, and a door, wall or floor among them fills its own slot instead of
// the list. Door 3 takes the slot from door 1, which then appears nowhere. The unknown code and
// the entry that is no dictionary are dropped.
TEST_F(MapLogicTest, PartyRoomRecordTakesTheCoveringsInUseAndListsTheRest) {
    engine::Dictionary* reply = json(R"({
        "col": "14", "row": "16", "sceneLevel": "2",
        "builds": [
            {"id": "1", "code": "do_a", "pack": "0", "x": "0", "y": "0", "dire": "0"},
            {"id": "2", "code": "ch_a", "pack": "0", "x": "4", "y": "5", "dire": "1"},
            {"id": "3", "code": "do_b", "pack": "0", "x": "0", "y": "0", "dire": "0"},
            {"id": "4", "code": "do_a", "pack": "1", "x": "0", "y": "0", "dire": "0"},
            {"id": "5", "code": "wa_a", "pack": "0"},
            {"id": "6", "code": "fl_b", "pack": "0"},
            {"id": "7", "code": "fl_a", "pack": "1"},
            {"id": "8", "code": "no_such_item", "pack": "0"},
            "not an item"
        ]})");
    engine::RefPtr<Bar> room(MapLogic::create()->getPartyBar(reply));
    // RefPtr holds a reference of its own, so giving up the one from creation leaves it the sole
    // owner.
    room->release();  // the caller owns the new record
    EXPECT_EQ(room->col, 14);
    EXPECT_EQ(room->row, 16);
    EXPECT_EQ(room->sceneLevel, 2);
    ASSERT_TRUE(room->door && room->wall && room->floor);
    EXPECT_EQ(room->door->id, 3);  // the later of two doors in use
    EXPECT_EQ(room->wall->code, "wa_a");
    // The reply carries only the code fl_b; the skin comes from the configuration.
    EXPECT_EQ(room->floor->config.skincode, "sk_fl02");
    std::string listed;
    for (engine::Ref* object : *room->builds) {
        auto* b = static_cast<Building*>(object);
        listed += std::to_string(b->id) + ":" + b->code + "@" + std::to_string(b->x) + "," + std::to_string(b->y) +
                  "/" + std::to_string(b->dire) + "p" + std::to_string(b->pack) + " ";
    }
    // Left over are the chair in use (2) and the stored door (4) and floor (7). Item 7 came
    // without x, y and dire, which read as 0.
    EXPECT_EQ(listed, "2:ch_a@4,5/1p0 4:do_a@0,0/0p1 7:fl_a@0,0/0p1 ");
    EXPECT_EQ(MapLogic::create()->getMyBar()->col, 10);  // the shown club is another record

    // Even a null reply yields a record, with an empty list instead of a null one.
    engine::RefPtr<Bar> empty(MapLogic::create()->getPartyBar(nullptr));
    empty->release();
    EXPECT_EQ(empty->builds->count(), 0u);
    EXPECT_FALSE(empty->door);
}
