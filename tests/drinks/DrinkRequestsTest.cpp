// The drink requests against the test game server: load, restock, capacity extensions with the heartbeat, level-ups and sales.
#include <gtest/gtest.h>

#include <climits>

#include <functional>
#include <string>
#include <vector>

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/Control.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/widgets/NumAction.h"
#include "support/PlayerSession.h"

namespace {

// Runs the whole path of a request: a DrinkLogic call sends it, the test server answers, and the
// reply handler changes the drink, the player, the items and the notices. The server has its own
// replies, and script() puts another in front for the next request of that name. The tests start
// with beer (801), wine (802) and whisky (803), whose extension is still running.
class DrinkRequestsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // A failed login ends SetUp here, since nothing after it has a meaning without a loaded
        // club.
        ASSERT_TRUE(loginAndLoadOwnClub());
        // The heartbeat is stepped by hand below.
        PingLogic::create()->overUpdate();
        // Recording starts after the login, so the posts of the first load are not among those the
        // tests compare.
        keep({"ADD_DRINK_OK", "EXTEND_DRINK_OK", "UPDATE_DRINK_EXTEND", "LEVELUP_DRINK_OK"});
        platform::clearSentMessages();
    }

    static DrinkLogic* logic() { return DrinkLogic::create(); }
    static Drink* drink(const char* code) { return DrinkLogic::create()->getDrinkByCode(code); }
    // An item without a record gives -1, so it can't be mistaken for a record whose count has come
    // down to 0.
    static int owned(const char* code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // The codes posted under each drink notification so far, as "NAME=code".
    std::vector<std::string> posts() const {
        std::vector<std::string> out;
        for (const KeptPost& post : kept) out.push_back(post.name + "=" + stringOf(post.object.get()));
        return out;
    }
    // The floating notices on the running scene, oldest first.
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (NumAction* label : childrenOf<NumAction>(engine::Director::getInstance()->getRunningScene()))
            out.push_back(label->getString());
        return out;
    }
    // Answers the last box shown, so that the next one is the last.
    static void answerBox() {
        // Calls the button's handler directly, as a touch on OK would. With no box shown it does
        // nothing, so loops can call it after each case.
        if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    }
    // One heartbeat second with its replies handled.
    std::size_t beat() {
        // Returns the number of requests sent in that second. The beat also moves serverTime on by
        // one, so tests that need an exact moment set the clock one second early.
        return sentBy([this] { PingLogic::create()->update(1.0f); });
    }
};

}  // namespace

TEST_F(DrinkRequestsTest, LoadAsksOnlyWhenTheListIsNotBuilt) {
    EXPECT_TRUE(logic()->loaded);
    EXPECT_EQ(sentBy([] { logic()->loadDrinks(); }), 0u);

    logic()->loaded = false;
    // A wrong stock is planted so that the 40 below can only have come from the new reply.
    drink("beer")->num = 1;
    ASSERT_EQ(sentBy([] { logic()->loadDrinks(); }), 1u);
    EXPECT_EQ(server.requestsNamed("loadDrinks")[0].params(), nlohmann::ordered_json::parse(R"({"uid":"10001"})"));
    EXPECT_TRUE(logic()->loaded);
    EXPECT_EQ(drink("beer")->num, 40);
    EXPECT_EQ(posts(), (std::vector<std::string>{"ADD_DRINK_OK=beer", "ADD_DRINK_OK=wine", "ADD_DRINK_OK=whisky"}));

    // A refused load keeps the records.
    Drink* beer = drink("beer");
    // The refusal carries an empty list: a handler that ignored "ret" would take it as a club
    // without drinks. Comparing pointers also shows that the record was not rebuilt.
    server.script("loadDrinks", R"({"ret":"7","p":[]})");
    logic()->loaded = false;
    ASSERT_EQ(sentBy([] { logic()->loadDrinks(); }), 1u);
    EXPECT_EQ(drink("beer"), beer);
}

TEST_F(DrinkRequestsTest, RestockTakesTheServersStockOnlyWhenGranted) {
    // An amount of 0 is stopped on the client with a floating notice, before a request is made.
    EXPECT_EQ(sentBy([] { logic()->buyDrink(801, "beer", 0); }), 0u);
    EXPECT_EQ(notices(), (std::vector<std::string>{"至少购买一瓶饮品"}));

    const int coins = Global::instance()->ownPlayer.res.coins;
    ASSERT_EQ(sentBy([] { logic()->buyDrink(801, "beer", 25); }), 1u);
    EXPECT_EQ(server.requestsNamed("buyDrink")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","num":"25","code":"beer"})"));
    // The stock after the purchase, not 40 + 25.
    EXPECT_EQ(drink("beer")->num, 90);
    EXPECT_EQ(Global::instance()->ownPlayer.res.coins, coins - 3000);
    EXPECT_EQ(posts(), (std::vector<std::string>{"ADD_DRINK_OK=beer"}));
    ASSERT_EQ(platform::sentMessages().size(), 1u);
    EXPECT_EQ(platform::sentMessages()[0].name, "drinkTime");
    // The restock recomputes the sell-out time: beer's 90 units at 60 s are 5400 s, against 18 x
    // 90 = 1620 s for wine.
    EXPECT_EQ(Global::instance()->ownPlayer.drinkTime, 90 * 60);  // beer sells out last

    // The posts figure is a running total. It starts at 1 from the granted purchase above and
    // rises to 2 with the last row, the one reply that changes beer.
    struct Case {
        const char* reply;
        int id, num;      // beer's after it
        const char* box;  // "<no box>" when none
        std::size_t posts;
    };
    // The refusals carry a stock of 5 that must not be taken over. A grant for an unknown code, or
    // one without "p", changes nothing and shows no box.
    const Case cases[] = {
        {R"({"ret":"108","p":{"code":"beer","id":"801","num":"5"}})", 801, 90, "饮品容量不足", 1},
        {R"({"ret":"7","p":{"code":"beer","id":"801","num":"5"}})", 801, 90, "系统错误(错误码7)", 1},
        {R"({"ret":"0","p":{"code":"gin","id":"9","num":"5"}})", 801, 90, "<no box>", 1},
        {R"({"ret":"0"})", 801, 90, "<no box>", 1},
        // A reply without an id keeps the one the drink has.
        {R"({"ret":"0","p":{"code":"beer","num":"60"}})", 801, 60, "<no box>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.script("buyDrink", c.reply);
        ASSERT_EQ(sentBy([] { logic()->buyDrink(801, "beer", 5); }), 1u);
        EXPECT_EQ(drink("beer")->id, c.id);
        EXPECT_EQ(drink("beer")->num, c.num);
        EXPECT_EQ(boxText(lastBox()), c.box);
        EXPECT_EQ(kept.size(), c.posts);
        // Without this the box of one refusal would still be the last one in the next case and
        // hide a "<no box>".
        answerBox();
    }
}

TEST_F(DrinkRequestsTest, HeartbeatEndsTheExtensionOnceItsReportIsGranted) {
    Global* hub = Global::instance();
    Drink* whisky = drink("whisky");
    ASSERT_EQ(whisky->upgradeTime, 1700003000);
    EXPECT_TRUE(logic()->isExtensionRunning());

    // The end time is 1700003000. The beat brings the clock to 1700002999, one second short, so no
    // report goes out; the next beat reaches the end, but inside the party.
    hub->serverTime = 1700002998;
    beat();
    EXPECT_TRUE(server.requestsNamed("tankAgeLevelUpOver").empty());
    // Due while in a party: reported at the first second back.
    hub->inParty = true;
    beat();
    EXPECT_TRUE(server.requestsNamed("tankAgeLevelUpOver").empty());
    hub->inParty = false;

    // A refused report keeps the end time and is made again a little later; meanwhile the extension
    // still runs, so a second one is refused.
    server.script("tankAgeLevelUpOver", R"({"ret":"5","p":"803"})");
    beat();
    ASSERT_EQ(server.requestsNamed("tankAgeLevelUpOver").size(), 1u);
    EXPECT_EQ(server.requestsNamed("tankAgeLevelUpOver")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"803"})"));
    EXPECT_EQ(whisky->upgradeTime, 1700003000);
    EXPECT_EQ(whisky->tankage, 1);
    // The player did not ask for the report, so its refusal stays silent, unlike a refused
    // purchase.
    EXPECT_TRUE(lastBox() == nullptr);
    EXPECT_TRUE(logic()->isExtensionRunning());
    // Stopped on the client by the end time that is still set, without a request.
    EXPECT_EQ(sentBy([] { logic()->tankageUp(801, "beer"); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "老板！您已经有饮品在扩容中，请稍后...");
    answerBox();
    const int refusedAt = hub->serverTime;
    // Two seconds early plus the beat makes one second before the retry is due, so the count stays
    // at 1.
    hub->serverTime = refusedAt + DrinkLogic::kReportRetrySeconds - 2;
    beat();
    EXPECT_EQ(server.requestsNamed("tankAgeLevelUpOver").size(), 1u);

    // One report while it is on its way, however often the check runs.
    hub->serverTime = refusedAt + DrinkLogic::kReportRetrySeconds;
    // Both checks run before the reply is handled, so the second one has to notice the report on
    // its way. Two reports would raise the capacity level twice for one extension.
    EXPECT_EQ(sentBy([] {
                  logic()->checkTankageUp();
                  logic()->checkTankageUp();
              }),
              1u);
    EXPECT_EQ(whisky->tankage, 2);
    EXPECT_EQ(whisky->capacity, 500);
    EXPECT_EQ(whisky->nextCapacity, 800);
    EXPECT_EQ(whisky->nextTankageRank.level, 3);
    EXPECT_EQ(whisky->upgradeTime, 0);
    EXPECT_EQ(whisky->id, 803);
    EXPECT_FALSE(logic()->isExtensionRunning());
    EXPECT_EQ(posts(), (std::vector<std::string>{"UPDATE_DRINK_EXTEND=whisky"}));
    EXPECT_EQ(notices(), (std::vector<std::string>{"酒水扩容完成!"}));

    // With the end time at 0 nothing is due any more: the total stays at one refused and one
    // granted report.
    beat();
    EXPECT_EQ(server.requestsNamed("tankAgeLevelUpOver").size(), 2u);
}

TEST_F(DrinkRequestsTest, ExtensionStartsOneAtATimeAndARefusalCanBeTriedAgain) {
    Global* hub = Global::instance();
    // Whisky's extension still runs.
    EXPECT_EQ(sentBy([] { logic()->tankageUp(801, "beer"); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "老板！您已经有饮品在扩容中，请稍后...");
    answerBox();
    // Ends whisky's extension first, since a running one would stop each request below on the
    // client.
    hub->serverTime = 1700003000;
    ASSERT_EQ(sentBy([] { logic()->checkTankageUp(); }), 1u);
    ASSERT_FALSE(logic()->isExtensionRunning());
    // Removes whisky's UPDATE_DRINK_EXTEND, so that kept is empty after the refusals if none of
    // them posted.
    kept.clear();

    // Beer is a rare drink: its next capacity level costs 6000 extension cards.
    ItemObj* cards = ItemObj::createForCode(DrinkLogic::kExtensionCard, 10001);
    // Three more than the price, so the charge leaves 6003 - 6000 = 3 and can be told from a reset
    // to 0.
    cards->num = 6003;
    PlayerLogic::create()->putItem(cards);
    struct Case {
        const char* reply;
        const char* box;
    };
    // The row with code 7 carries an end time that must not be taken over. The last row is a grant
    // without "p": there is no drink to apply it to, so no extension starts and no cards are
    // taken.
    const Case refusals[] = {
        {R"({"ret":"151"})", "扩容卡数量不足"},
        {R"({"ret":"118"})", "饮品容量已经达到最大值"},
        {R"({"ret":"111"})", "饮品容量升级CD中！请稍后"},
        {R"({"ret":"7","p":{"code":"beer","id":"801","upgradeTime":"1700009000"}})", "系统错误(错误码7)"},
        {R"({"ret":"0"})", "<no box>"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.reply);
        server.script("tankAgeLevelUp", c.reply);
        ASSERT_EQ(sentBy([] { logic()->tankageUp(801, "beer"); }), 1u);
        EXPECT_EQ(boxText(lastBox()), c.box);
        EXPECT_FALSE(logic()->isExtensionRunning());
        EXPECT_EQ(drink("beer")->upgradeTime, 0);
        EXPECT_EQ(owned("item40"), 6003);
        answerBox();
    }
    EXPECT_TRUE(kept.empty());

    // No script is left, so the server's own grant answers. That it goes out at all shows that the
    // refusals left nothing behind that blocks a new try.
    ASSERT_EQ(sentBy([] { logic()->tankageUp(801, "beer"); }), 1u);
    EXPECT_EQ(server.requestsNamed("tankAgeLevelUp").back().params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","code":"beer"})"));
    Drink* beer = drink("beer");
    // The end is the start plus the duration: 1700003000 + 1800 = 1700004800.
    EXPECT_EQ(beer->upgradeTime, 1700004800);
    EXPECT_EQ(beer->upgradeDuration, 1800);
    EXPECT_EQ(owned("item40"), 3);
    EXPECT_TRUE(logic()->isExtensionRunning());
    EXPECT_EQ(posts(), (std::vector<std::string>{"EXTEND_DRINK_OK=beer"}));
    // Whisky's finished extension has put up a notice of its own, so just the newest one is
    // compared.
    EXPECT_EQ(notices().back(), "成功开始扩容");

    // Another drink waits until this one has ended.
    EXPECT_EQ(sentBy([] { logic()->tankageUp(802, "wine"); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "老板！您已经有饮品在扩容中，请稍后...");
}

TEST_F(DrinkRequestsTest, LevelUpTakesTheMaterialsOnlyWhenGranted) {
    // Checked first because the amounts below are counted from it: 14 - 6 = 8.
    ASSERT_EQ(owned("item21"), 14);
    ItemObj* special = ItemObj::createForCode("item22", 10001);
    special->num = 10;
    PlayerLogic::create()->putItem(special);
    struct Case {
        const char* reply;
        const char* box;
    };
    const Case refusals[] = {
        {R"({"ret":"109","p":"802"})", "饮品已经到最高级"},
        {R"({"ret":"110","p":"802"})", "人物等级未达到要求"},
        {R"({"ret":"120","p":"802"})", "材料不足无法升级"},
        {R"({"ret":"7","p":"802"})", "系统错误(错误码7)"},
    };
    // Each refusal names the right drink in "p", so "ret" alone has to keep the level and both
    // materials as they are.
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.reply);
        server.script("drinkLevelUp", c.reply);
        ASSERT_EQ(sentBy([] { logic()->drinkUp(802, "wine"); }), 1u);
        EXPECT_EQ(boxText(lastBox()), c.box);
        EXPECT_EQ(drink("wine")->level, 2);
        EXPECT_EQ(owned("item21"), 14);
        EXPECT_EQ(owned("item22"), 10);
        answerBox();
    }
    EXPECT_TRUE(kept.empty());
    // The flag has to stay unset through the refusals; the first grant sets it.
    EXPECT_FALSE(Global::instance()->onceDrinkLevelUp);

    ASSERT_EQ(sentBy([] { logic()->drinkUp(802, "wine"); }), 1u);
    EXPECT_EQ(server.requestsNamed("drinkLevelUp").back().params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"802","code":"wine"})"));
    Drink* wine = drink("wine");
    EXPECT_EQ(wine->level, 3);
    EXPECT_EQ(wine->id, 802);
    EXPECT_EQ(wine->drinkCf.sellPrice, 180);
    EXPECT_EQ(wine->nextLevelConfig.level, 4);
    // Level 3 of rank 1 takes 6 of item21, and wine's special material 6 of item22.
    EXPECT_EQ(owned("item21"), 8);
    EXPECT_EQ(owned("item22"), 4);
    ASSERT_TRUE(wine->specItem);
    EXPECT_EQ(wine->specItem->code, "item22");
    // The special material is now that of the step from 3 to 4. The 6 just taken was the count for
    // the level before, so the charge has to be made before the record is joined with its new
    // rows.
    EXPECT_EQ(wine->specItem->num, 8);
    EXPECT_EQ(posts(), (std::vector<std::string>{"LEVELUP_DRINK_OK=wine"}));
    EXPECT_EQ(notices(), (std::vector<std::string>{"饮品升级成功"}));
    EXPECT_TRUE(Global::instance()->onceDrinkLevelUp);

    // A grant without an id keeps the drink's.
    server.script("drinkLevelUp", R"({"ret":"0","p":"0"})");
    // An id of 0 counts as none. Four of item22 are left and this step asks for 8, yet the request
    // goes out: drinkUp leaves the check of the materials to the server.
    ASSERT_EQ(sentBy([] { logic()->drinkUp(802, "wine"); }), 1u);
    EXPECT_EQ(wine->level, 4);
    EXPECT_EQ(wine->id, 802);

    // A level at the end of its range stays there.
    wine->level = INT_MAX;
    server.script("drinkLevelUp", R"({"ret":"0","p":"802"})");
    ASSERT_EQ(sentBy([] { logic()->drinkUp(802, "wine"); }), 1u);
    EXPECT_EQ(wine->level, INT_MAX);
}

TEST_F(DrinkRequestsTest, AnExtensionEndingAtTheLargestCapacityLevelStaysThere) {
    Global* hub = Global::instance();
    Drink* whisky = drink("whisky");
    whisky->tankage = INT_MAX;
    // Makes the extension due at once, so a single beat sends the report.
    hub->serverTime = whisky->upgradeTime;
    server.script("tankAgeLevelUpOver", R"({"ret":"0","p":"803"})");
    beat();
    ASSERT_EQ(server.requestsNamed("tankAgeLevelUpOver").size(), 1u);
    EXPECT_EQ(whisky->tankage, INT_MAX);
    // The extension still ends when the level can't rise. A kept end time would be reported again
    // and block further extensions.
    EXPECT_EQ(whisky->upgradeTime, 0);
}

TEST_F(DrinkRequestsTest, SalesInAnyReplyLowerTheStockAndRecomputeTheIncome) {
    Player& own = Global::instance()->ownPlayer;
    logic()->calDrinkIncome();
    // Beer's 40 x 60 = 2400 s outlast wine's 18 x 90 = 1620 s, so beer sets the figure before the
    // sales.
    EXPECT_EQ(own.drinkTime, 40 * 60);  // beer at level 3
    const int income = own.drinkIncome;
    const int coins = own.res.coins;
    ASSERT_GT(income, 0);

    // The sales come in "d" of a reply to an unrelated request. Beer reports more units than it
    // has, so its stock stops at 0 and doesn't turn negative. Gin has no record here, but its
    // coins still count: 100 + 50 + 7 = 157.
    server.script("getItems", R"({"ret":"0","d":[{"code":"beer","coins":"100","num":"999"},
        {"code":"wine","coins":"50","num":"5"},{"code":"gin","coins":"7","num":"1"}]})");
    ASSERT_EQ(sentBy([] { PlayerLogic::create()->loadItems(); }), 1u);
    EXPECT_EQ(drink("beer")->num, 0);
    EXPECT_EQ(drink("wine")->num, 13);
    EXPECT_EQ(own.res.coins, coins + 157);
    // Nothing here calls calDrinkIncome again, so the new figures come from the handling of the
    // sales. With beer sold out, wine's 13 units at 90 s set the time, 1170 s.
    EXPECT_EQ(own.drinkTime, 13 * 90);
    EXPECT_LT(own.drinkIncome, income);
    EXPECT_GT(own.drinkIncome, 0);
}
