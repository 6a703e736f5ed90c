// Owned items, star-guest taps and the built-in staff over the test game server: the item list, used counts, hot bands, tap rewards and staff tables.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "club/CreateSuperCustomer.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "engine/core/Array.h"
#include "engine/ui/Control.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/RecordFields.h"
#include "support/ReplyDict.h"

namespace {

// Feeds item lists, star taps, staff and friend replies to PlayerLogic and checks the tables,
// counts and notifications that result. Crowd takes the place of the scene that lets star guests
// in and writes down each arrival, while the base fixture keeps the tap results posted as
// MapCommand_PLAYER_STAR_OVER. Tests hand crowd to PlayerLogic themselves, after login, and
// TearDown takes it back. Tables and the own player's resources live on between taps, so loops
// reset hotMax, the guests or the stamina before each case.
class Crowd : public CreateSuperCustomer {
public:
    void createSuper(engine::String* code, int level) override {
        // An arrival becomes one text, code and level: Ex_NPC_2 at level 2 is "Ex_NPC_2:2".
        guests.emplace_back(code->getString() + ":" + std::to_string(level));
    }
    std::vector<std::string> guests;
};

class PlayerItemsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // Recording starts before any tap, so keptNamed can return the posts in the order they
        // came.
        keep({"MapCommand_PLAYER_STAR_OVER"});
    }
    void TearDown() override {
        // crowd is a member of this fixture, so PlayerLogic must let go of it before it is
        // destroyed.
        PlayerLogic::create()->setCreateSuperCustomer(nullptr);
        PlayerSessionTest::TearDown();
    }

    // Writes each item as code, "x" and count, in array order, such as "item21x14,item24x1". An
    // object that is no ItemObj shows as "?" instead of being skipped, so it fails a comparison.
    static std::string codesOf(const engine::Array* items) {
        std::string codes;
        for (engine::Ref* object : *items) {
            const auto* item = dynamic_cast<const ItemObj*>(object);
            codes += (codes.empty() ? "" : ",") + (item ? item->code + "x" + std::to_string(item->num) : "?");
        }
        return codes;
    }
    // Tells a spent item from one that was never owned: 0 means the record exists with no count
    // left, -1 means there is no record.
    static int owned(const char* code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // Builds the parameters of a tap with text values, as the request sends them. Only big varies
    // between tests; "1" asks for the big tap with its higher stamina cost.
    static engine::Dictionary* tap(const char* big) {
        auto* params = engine::Dictionary::create();
        for (auto [key, value] : {std::pair{"code", "Ex_NPC_2"}, {"id", "77"}, {"level", "2"}, {"big", big}})
            params->setObject(engine::String::create(value), key);
        return params;
    }
    static ItemObj* usedItem(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        return item;
    }

    Crowd crowd;
};

}  // namespace

TEST_F(PlayerItemsTest, ItemListRebuildsTheTableAndListsByType) {
    // Logs in without loading the club, so that the list request made below is the first getItems
    // and can be read at index 0.
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->login(account("lumi_night", "pw-lumi-2023")); }));
    PlayerLogic* logic = PlayerLogic::create();
    ASSERT_TRUE(exchange([logic] { logic->loadItems(); }));
    EXPECT_EQ(server.requestsNamed("getItems")[0].params(), nlohmann::ordered_json::parse(R"({"uid":"10001"})"));

    // Seven records are the two listed under type 2, the four under type 1 and item22, whose count
    // is 0.
    EXPECT_EQ(logic->itemTable.count(), 7u);
    const ItemObj* cake = logic->getItemByCode("item11");
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(joined({cake->id, cake->ownerId, cake->num, cake->config.price}), "501,10001,6,5");
    // A record with no count left stays owned but is not listed.
    EXPECT_EQ(owned("item22"), 0);
    EXPECT_EQ(codesOf(logic->getItemsByType(2)), "item21x14,item24x1");
    EXPECT_EQ(codesOf(logic->getItemsByType(1)), "item11x6,item12x2,item41x1,item13x2");

    struct Case {
        const char* reply;
        const char* table;  // the owned records after it, in table order
        const char* box;    // the box it shows, "<no box>" when none
    };
    // The cases build on each other. The first drops item99, which has no config, and floors -4 at
    // 0, leaving item13x0. A success without p and a refusal both keep that table, while an empty
    // list clears it.
    const Case cases[] = {
        {R"({"ret":"0","p":[{"code":"item99","num":"3"},{"code":"item13","num":"-4","id":"9"}]})", "item13x0",
         "<no box>"},
        {R"({"ret":"0"})", "item13x0", "<no box>"},
        {R"({"ret":3,"p":[{"code":"item11","num":"1"}]})", "item13x0", "系统错误(错误码3)"},
        {R"({"ret":"0","p":[]})", "", "<no box>"},
    };
    // Opened before the loop because the message about item99 is written while the first case
    // runs.
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.script("getItems", c.reply);
        ASSERT_TRUE(exchange([logic] { logic->loadItems(); }));
        // Walks the table itself, since getItemsByType would hide the item13 record with count 0.
        auto* all = engine::Array::create();
        for (const auto& entry : logic->itemTable) all->addObject(entry.getObject());
        EXPECT_EQ(codesOf(all), c.table);
        EXPECT_EQ(boxText(lastBox()), c.box);
        if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    }
    EXPECT_TRUE(log.contains("item99对应的配置项不存在"));
}

TEST_F(PlayerItemsTest, UsedItemsComeOffTheOwnedCountsDownToZero) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    PlayerLogic* logic = PlayerLogic::create();
    auto* used = engine::Array::create();
    used->addObject(usedItem("item11", 2));   // 6 owned
    used->addObject(usedItem("item21", 20));  // 14 owned: floors at 0
    used->addObject(usedItem("item15", 1));   // not owned: skipped
    used->addObject(usedItem("item12", -3));  // no count: nothing taken or given
    logic->useItems(used);
    // 6 - 2 leaves 4, 14 - 20 stops at 0, item15 has no record and reads -1, and the count of -3
    // leaves item12 at 2.
    EXPECT_EQ(joined({owned("item11"), owned("item21"), owned("item15"), owned("item12")}), "4,0,-1,2");
    EXPECT_EQ(logic->getItemByCode("item15"), nullptr);
    EXPECT_EQ(codesOf(logic->getItemsByType(2)), "item24x1");  // item21 spent to 0 is no longer listed
}

TEST_F(PlayerItemsTest, HotRiseBringsTheGuestOfTheLastBandItCrossed) {
    struct Case {
        int hotOld, hot;
        int hotMax;         // the own band top after the tap (it starts at 250)
        const char* guest;  // "" when none enters
    };
    // Reaching a border counts as crossing it: 29 to 30 brings Ex_NPC_1, while 30 to 74 starts on
    // the border and brings nobody. A rise over several borders brings one guest: 20 to 80 passes
    // 30 as well, yet only Ex_NPC_2 enters and the top becomes 150. A fall, or a rise beyond 500,
    // changes nothing.
    const Case cases[] = {
        {20, 80, 150, "Ex_NPC_2:2"},
        {0, 30, 75, "Ex_NPC_1:3"},
        {29, 30, 75, "Ex_NPC_1:3"},
        {140, 260, 500, "Ex_NPC_4:1"},
        {499, 500, 500, "Ex_NPC_5:1"},
        {500, 510, 250, ""},
        {100, 0, 250, ""},
        {30, 74, 250, ""},
    };
    ASSERT_TRUE(loginAndLoadOwnClub());
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    logic->setCreateSuperCustomer(&crowd);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hotOld) + " -> " + std::to_string(c.hot));
        crowd.guests.clear();
        // No crossing in the table ends with a top of 250, so finding 250 afterwards means the tap
        // left the band alone.
        hub->ownPlayer.res.hotMax = 250;
        server.script("clickStar", R"({"ret":"0","hotOld":")" + std::to_string(c.hotOld) + R"(","hot":")" +
                                       std::to_string(c.hot) + R"(","p":{}})");
        ASSERT_TRUE(exchange([logic] { logic->clickStar(tap("0")); }));
        EXPECT_EQ(hub->ownPlayer.res.hotMax, c.hotMax);
        // An empty guest text turns into an empty list, so an unexpected arrival fails as well as
        // a missing one.
        EXPECT_EQ(crowd.guests, *c.guest ? std::vector<std::string>{c.guest} : std::vector<std::string>{});
    }
    EXPECT_TRUE(hub->onceStarClick);

    // Without the crowd listening the band still moves, but nobody enters and nothing is shared.
    logic->setCreateSuperCustomer(nullptr);
    // The taps above set the flag, so it is lowered first; otherwise the last check could not tell
    // whether this tap raised it.
    hub->onceStarClick = false;
    server.script("clickStar", R"({"ret":"0","hotOld":"20","hot":"80","p":{}})");
    ASSERT_TRUE(exchange([logic] { logic->clickStar(tap("0")); }));
    EXPECT_EQ(hub->ownPlayer.res.hotMax, 150);
    EXPECT_FALSE(hub->onceStarClick);
}

TEST_F(PlayerItemsTest, TapWithABonusPostsTheBonusThenTheWholeResult) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    logic->setCreateSuperCustomer(&crowd);
    // Sets the old heat to a known value, so that the 80 read after the tap must come from the
    // reply.
    hub->ownPlayer.res.hot = 20;
    const int coins = hub->ownPlayer.res.coins;

    // Uses the test server's own reply, which carries a guest, a bonus item, rewards and resource
    // changes together.
    ASSERT_TRUE(exchange([logic] { logic->clickStar(tap("0")); }));
    // The echo stays on this side.
    EXPECT_EQ(server.requestsNamed("clickStar")[0].params(),
              nlohmann::ordered_json::parse(R"({"code":"Ex_NPC_2","id":"77","level":"2","big":"0"})"));
    // The guest enters at the level known before this reply raised it.
    EXPECT_EQ(crowd.guests, std::vector<std::string>{"Ex_NPC_2:2"});
    // The table already says level 3 although the guest entered at 2, so the guest has to be
    // created before the new level is stored.
    EXPECT_EQ(ReplyValues::text(dynamic_cast<engine::Dictionary*>(hub->superCustomerTable->objectForKey("Ex_NPC_2")),
                                "level"),
              "3");
    // The bonus raises item13 from 2 to 3, and the rewards raise item12 from 2 to 4 and item21
    // from 14 to 15.
    EXPECT_EQ(joined({owned("item13"), owned("item12"), owned("item21")}), "3,4,15");  // two hire cards before
    EXPECT_EQ(hub->ownPlayer.res.coins, coins + 120);                                  // through the reply's "r", once
    EXPECT_EQ(hub->ownPlayer.res.hot, 80);

    // Two posts come from one tap, the bonus first and the full result second. Both use the key
    // "item", so the order is what tells them apart.
    const auto shown = keptNamed("MapCommand_PLAYER_STAR_OVER");
    ASSERT_EQ(shown.size(), 2u);
    auto* bonus = dynamic_cast<engine::Dictionary*>(shown[0].object.get());
    ASSERT_NE(bonus, nullptr);
    // The bonus item carries the owned count after the gain, 3, and not the one card gained.
    EXPECT_EQ(codesOf(dynamic_cast<engine::Array*>(bonus->objectForKey("item"))), "item13x3");
    auto* result = dynamic_cast<engine::Dictionary*>(shown[1].object.get());
    ASSERT_NE(result, nullptr);
    // The result lists one entry for each copy gained, each with the gained count: two of item12
    // give "item12x2" twice, and one of item21 gives "item21x1".
    EXPECT_EQ(codesOf(dynamic_cast<engine::Array*>(result->objectForKey("item"))), "item12x2,item12x2,item21x1");
    const auto* res = dynamic_cast<PlayerRes*>(result->objectForKey("res"));
    ASSERT_NE(res, nullptr);
    // These are the changes made by the tap, not the player's totals: 120 coins more, one stamina
    // less and 5 xp more.
    EXPECT_EQ(joined({res->coins, res->hp, res->xp}), "120,-1,5");
    EXPECT_EQ(ReplyValues::text(result, "id"), "77");

    // A count out of all measure shows a bounded list.
    server.script("clickStar", R"({"ret":"0","p":{"item":[{"code":"item12","num":"2000000000"}]}})");
    ASSERT_TRUE(exchange([logic] { logic->clickStar(tap("0")); }));
    auto* huge = dynamic_cast<engine::Dictionary*>(keptNamed("MapCommand_PLAYER_STAR_OVER").back().object.get());
    ASSERT_NE(huge, nullptr);
    // One entry per copy would mean two billion objects here, so the list stops at
    // kMaxShownCopies.
    EXPECT_EQ(dynamic_cast<engine::Array*>(huge->objectForKey("item"))->count(),
              static_cast<unsigned>(PlayerLogic::kMaxShownCopies));
}

TEST_F(PlayerItemsTest, TapGoesOutOnlyWithStaminaAndAShortOrRefusedReplyChangesNothing) {
    struct Case {
        const char* name;
        int hp;
        const char* big;
        bool sent;
    };
    // The own VIP level 2 asks 7 stamina of a big tap.
    const Case cases[] = {
        {"no stamina", 0, "0", false},
        {"small tap", 1, "0", true},
        {"big tap short of its VIP cost", 6, "1", false},
        {"big tap covered", 7, "1", true},
    };
    ASSERT_TRUE(loginAndLoadOwnClub());
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->ownPlayer.res.hp = c.hp;
        const std::size_t before = server.requestsNamed("clickStar").size();
        if (c.sent) {
            ASSERT_TRUE(exchange([logic, &c] { logic->clickStar(tap(c.big)); }));
        } else {
            // A tap that is held back brings no reply to wait for, so the director is stepped once
            // and the request count must not have moved.
            logic->clickStar(tap(c.big));
            director()->step(0);
        }
        EXPECT_EQ(server.requestsNamed("clickStar").size(), before + (c.sent ? 1 : 0));
    }

    logic->setCreateSuperCustomer(&crowd);
    // Enough stamina for both taps below, so it is the reply that stops them and not the check
    // before sending.
    hub->ownPlayer.res.hp = 50;
    // The two accepted taps above posted results, which would otherwise spoil the check that
    // nothing is posted.
    kept.clear();
    const int bonusItems = owned("item13");
    // Both replies carry a rise from 20 to 80 and a bonus item, which would move the band, bring a
    // guest and add item13 if they were accepted.
    for (const char* reply : {R"({"ret":116,"hotOld":"20","hot":"80","hb":"item13","p":{}})",
                              R"({"ret":9,"hotOld":"20","hot":"80","hb":"item13","p":{}})"}) {
        SCOPED_TRACE(reply);
        hub->ownPlayer.res.hotMax = 250;
        server.script("clickStar", reply);
        ASSERT_TRUE(exchange([logic] { logic->clickStar(tap("0")); }));
        EXPECT_EQ(hub->ownPlayer.res.hotMax, 250);
        EXPECT_EQ(owned("item13"), bonusItems);
        EXPECT_TRUE(crowd.guests.empty());
    }
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码9)");
}

TEST_F(PlayerItemsTest, BuiltInStaffAndTheTablesThatHoldThem) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    PlayerLogic* logic = PlayerLogic::create();
    struct Case {
        // The RefPtr keeps each staff member alive while the table is walked.
        engine::RefPtr<Neighbor> made;
        const char* fields;  // id, nickname, picture twice, outfit
    };
    const Case cases[] = {
        {logic->createWork(), "-2 助理 head101.png head101.png -1"},
        {logic->createWork1(), "-4 中级助理 head103.png head103.png -1"},
        {logic->createWork2(), "-3 高级助理 head102.png head102.png -2"},
        {logic->createGuideWork(), "1 Lumivane head101.png head101.png nplayer15"},
    };
    for (const Case& c : cases) {
        const Neighbor& n = *c.made;
        SCOPED_TRACE(n.nickName);
        EXPECT_EQ(std::to_string(n.id) + " " + n.nickName + " " + n.icon + " " + n.headIcon + " " + n.attire, c.fields);
        EXPECT_EQ(joined({n.level, n.employerID, n.hiredTime}), "18,-1,0");
    }

    // A visit's staff adds to what earlier visits left; a record without an id names nobody.
    logic->getEmployeeOk(replyDict({{"ret", "0"}}));
    auto* staff = engine::Array::create();
    staff->addObject(replyDict({{"id", "30001"}, {"nickName", "甲"}}));
    staff->addObject(replyDict({{"nickName", "无名"}}));
    auto* reply = replyDict({{"ret", "0"}});
    reply->setObject(staff, "p");
    // Plants an entry under 555 as the remains of an earlier visit, which the next reply has to
    // leave in place.
    logic->visitEmployeeTable.setObject(logic->createWork().get(), 555);
    logic->getEmployeeOk(reply);
    // Five entries are 555, 30001 and the three built-in assistants. The record without an id adds
    // none, and it is not filed under -1 either.
    EXPECT_EQ(logic->visitEmployeeTable.count(), 5u);
    EXPECT_NE(logic->visitEmployeeTable.objectForKey(555), nullptr);
    EXPECT_NE(logic->visitEmployeeTable.objectForKey(30001), nullptr);
    EXPECT_EQ(logic->visitEmployeeTable.objectForKey(-1), nullptr);

    // The guide friend joins the friends only while the guide runs.
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide);
        Global::instance()->inGuide = guide;
        // The staff reply serves as a friends reply as well, since both hold a list of people
        // under "p".
        logic->loadNeighborsOk(reply);
        std::string ids;
        for (const auto& entry : logic->friendTable) ids += std::to_string(entry.getIntKey()) + " ";
        // The ids follow table order: the three assistants, the friend from the reply, then the
        // guide friend with id 1. Loading a second time does not double an entry.
        EXPECT_EQ(ids, guide ? "-2 -4 -3 30001 1 " : "-2 -4 -3 30001 ");
        // The assistants are left out of the count, which gives 1 for friend 30001 and 2 once the
        // guide friend has joined.
        EXPECT_EQ(logic->getNeighborNum(), guide ? 2 : 1);
    }
}
