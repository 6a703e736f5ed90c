// Item purchases, sales and uses over the test game server, the stamina offers and reward crediting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/CreateSuperCustomer.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "net/JsonDictCodec.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/hub/Global.h"
#include "shell/widgets/NumAction.h"
#include "staff/ShowItem.h"
#include "support/PlayerSession.h"

namespace {

// Fixture whose every test starts logged in with the own club loaded, so the logic singletons
// already hold a player, items and drinks. A test stages counts with own(), scripts the next reply
// by request name, runs the call through sent() and then reads owned() or shown().
class ItemLogicTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // A fatal failure here keeps gtest from running the test body, so no test works on a
        // half-loaded club.
        ASSERT_TRUE(loginAndLoadOwnClub());
    }

    static engine::String* str(const std::string& text) { return engine::String::create(text); }
    // Returns -1 when the player has no record of the item and 0 when a record exists with nothing
    // left; several tests tell the two apart.
    static int owned(const std::string& code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // Sets the count rather than adding to it: a test may call this again for the same code to
    // start from a known number.
    static void own(const std::string& code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    // Runs an action that may send one "useItem"/"buyItem"/"sellItem"; true when a request went out and its
    // reply was handled, false when nothing was sent.
    bool sent(const std::function<void()>& action) {
        // The request log keeps growing through a test, so the helper compares with the count
        // before the action instead of with a fixed number.
        const std::size_t before = server.requestCount();
        action();
        // The client must be idle on entry: a request still pending from earlier would pass this
        // check and be taken for one sent by the action.
        if (engine::HttpClient::getInstance()->pendingCount() == 0) return false;
        const bool done = settle(before + 1);
        director()->step(0);
        return done && server.requestCount() > before;
    }
    static std::string shown() { return boxText(lastBox()); }
    // Removes every box on the running scene, so that the next one shown is the last box.
    static void clearBoxes() {
        // The boxes are gathered first because removing a child changes the list being walked. The
        // RefPtr keeps each box alive until its own removal has finished.
        std::vector<engine::RefPtr<MsgBoxWin>> found;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* box = dynamic_cast<MsgBoxWin*>(child)) found.emplace_back(box);
        for (auto& box : found) box->removeFromParent();
    }
};

}  // namespace

// Goes through the decisions useItem takes before any request: cards that are not used by hand, a
// crowd already boosted, a full house of star guests, and a count of zero. Rows that pass all of
// them must send exactly one useItem.
TEST_F(ItemLogicTest, UseRoutesLocallyBeforeSending) {
    struct Case {
        const char* code;
        int ownedNum;  // -1: not owned
        float guestInterval;
        // At 3 star guests an invitation card is turned down on the spot; at 2 there is still room
        // and the request goes out.
        int starGuests;
        bool expectSent;
        const char* box;  // expected last box text, "" for none checked
    };
    // The item27 rows fix the rule for the guest card: an interval of 1.0 means a boost is already
    // running and the card is refused, while 3.0 and 6.0 both let it through. The last two rows
    // show that a record with 0 left and no record at all lead to the same purchase offer.
    const Case cases[] = {
        {"item13", 3, 3.0f, 0, false, "雇佣卡在雇佣助理时自动使用！"},
        {"item41", 1, 3.0f, 0, true, ""},
        {"item27", 1, 1.0f, 0, false, "老板！进来的客户已经很多了，不要重复使用揽客卡了！"},
        {"item27", 1, 3.0f, 0, true, ""},
        {"item27", 1, 6.0f, 0, true, ""},
        {"item28", 1, 3.0f, 3, false, "夜店最多同时接待3个超级顾客"},
        {"item32", 1, 3.0f, 3, false, "夜店最多同时接待3个超级顾客"},
        {"item30", 1, 3.0f, 2, true, ""},
        {"item12", 0, 3.0f, 0, false, "数量不足,是否立即购买？"},
        {"item99", -1, 3.0f, 0, false, "数量不足,是否立即购买？"},
    };
    // Rows share one club, so each sets up everything that decides its outcome before it acts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        clearBoxes();
        if (c.ownedNum >= 0) own(c.code, c.ownedNum);
        // Has to be set again for each row, since an accepted guest card lowers the interval to
        // 1.0 and the next item27 row would then be refused without a request.
        Global::instance()->guestInterval = c.guestInterval;
        Global::instance()->starGuestCount = c.starGuests;
        const std::size_t uses = server.requestsNamed("useItem").size();
        EXPECT_EQ(sent([&] { ItemLogic::create()->useItem(str(c.code), nullptr); }), c.expectSent);
        // Checked apart from sent(), so that a request of another name cannot pass for a useItem.
        EXPECT_EQ(server.requestsNamed("useItem").size(), uses + (c.expectSent ? 1 : 0));
        if (c.expectSent) {
            EXPECT_EQ(server.requestsNamed("useItem").back().params(), nlohmann::ordered_json({{"code", c.code}}));
        }
        if (*c.box) {
            EXPECT_NE(shown().find(c.box), std::string::npos) << shown();
        }
    }
    // The buy offer's OK asks for the purchase window of that very item.
    MsgBoxWin* offer = lastBox();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getOkName(), "MsgCommand_NO_ITEM");
}

// The quick win card takes another road than the other cards: useItem sends a playGame request
// that reports a win with a score of 0, and no useItem at all. The card is still spent, going from
// 1 to 0.
TEST_F(ItemLogicTest, QuickWinCardReportsAWonGame) {
    own("item26", 1);
    server.script("playGame", R"({"ret":"0","p":{"xp":"1","coins":"5","win":"1","uc":"1"}})");
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item26"), nullptr); }));
    EXPECT_TRUE(server.requestsNamed("useItem").empty());
    EXPECT_EQ(server.requestsNamed("playGame").back().params(),
              nlohmann::ordered_json({{"jifen", "0"}, {"win", "1"}, {"uc", "1"}}));
    EXPECT_EQ(owned("item26"), 0);
}

// Drink cards change the drink records once the reply is in: item25 fills every open drink up to
// its own capacity, while item38 and item39 write the upgrade time to the drink named in the
// reply.
TEST_F(ItemLogicTest, DrinkCards) {
    DrinkLogic* drinks = DrinkLogic::create();
    engine::RefPtr<engine::Array> open(drinks->getAllOpenDrinks());
    ASSERT_GT(open->count(), 0u);
    auto* first = dynamic_cast<Drink*>(*open->begin());
    ASSERT_NE(first, nullptr);
    // Emptying one drink makes the refill visible; with all of them full the loop below would pass
    // even if the card did nothing.
    first->num = 0;

    own("item25", 1);
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item25"), nullptr); }));
    for (engine::Ref* object : *open) {
        const auto* drink = dynamic_cast<Drink*>(object);
        EXPECT_EQ(drink->num, drink->capacity) << drink->code;
    }

    own("item38", 1);
    server.script("useItem", R"({"ret":"0","p":{"code":")" + first->code + R"(","upgradeTime":"1700000500"}})");
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item38"), nullptr); }));
    EXPECT_EQ(drinks->getDrinkByCode(first->code)->upgradeTime, 1700000500);
    // A reply naming no drink changes none.
    own("item39", 1);
    server.script("useItem", R"({"ret":"0","p":{"code":"nodrink","upgradeTime":"5"}})");
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item39"), nullptr); }));
    // Still the time that item38 wrote, so a stray write of the 5 from the second reply to this
    // drink would show here.
    EXPECT_EQ(drinks->getDrinkByCode(first->code)->upgradeTime, 1700000500);
}

// With a null second argument the horn has no text to send, so useItem only opens the broadcast
// input. As nothing is sent, both cards stay with the player.
TEST_F(ItemLogicTest, HornWithoutParamsOpensTheInputAndSendsNothing) {
    own("item16", 2);
    EXPECT_FALSE(sent([] { ItemLogic::create()->useItem(str("item16"), nullptr); }));
    EXPECT_TRUE(Global::instance()->broadcastOpen);
    EXPECT_EQ(owned("item16"), 2);
}

// The count goes down when the reply arrives, and only for result 0: 6 becomes 5. Each refusal
// leaves 6 and shows a box, with its own text for known codes and the system error with its number
// for others.
TEST_F(ItemLogicTest, UseRepliesSpendOnlyOnSuccess) {
    struct Case {
        const char* code;
        const char* reply;
        int left;
        const char* box;  // "" when no box is expected to be checked
    };
    // Code 140 brings the same purchase offer that useItem shows by itself when the count is 0. A
    // result that is not a number, such as "oops", is reported as 9001 and handled as a failure.
    const Case cases[] = {
        {"item11", R"({"ret":"0"})", 5, ""},
        {"item11", R"({"ret":"161"})", 6, "道具无法使用！"},
        {"item11", R"({"ret":"147"})", 6, "今天东西吃的太多了"},
        {"item11", R"({"ret":"159"})", 6, "您的派对不存在，无法使用该卡片"},
        {"item11", R"({"ret":"111"})", 6, "没有饮品在扩容中"},
        {"item11", R"({"ret":"152"})", 6, "饮品已经开启或人物等级不够"},
        {"item11", R"({"ret":"140"})", 6, "数量不足,是否立即购买？"},
        {"item11", R"({"ret":"7"})", 6, "系统错误(错误码7)"},
        {"item11", R"({"ret":"oops"})", 6, "系统错误(错误码9001)"},  // no result code: nothing is spent
    };
    own("item11", 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        clearBoxes();
        // Back to 6 for every row; without it the rows after the success would start from 5 and
        // miss their expected count.
        own(c.code, 6);
        server.script("useItem", c.reply);
        ASSERT_TRUE(sent([&] { ItemLogic::create()->useItem(str(c.code), nullptr); }));
        EXPECT_EQ(owned(c.code), c.left);
        if (*c.box) {
            EXPECT_NE(shown().find(c.box), std::string::npos) << shown();
        }
    }
}

// Looks at what three kinds of card do beyond lowering the count: more drinks per day, a crowd
// boost, and a box whose contents come with the reply.
TEST_F(ItemLogicTest, UseEffectsOfCards) {
    Global* hub = Global::instance();
    own("item19", 1);
    // Compared with the value before the use, as the loaded player may already have some extra
    // drinks.
    const int buyTimes = hub->ownPlayer.res.addBuyTimes;
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item19"), nullptr); }));
    EXPECT_EQ(hub->ownPlayer.res.addBuyTimes, buyTimes + 10);

    own("item27", 1);
    hub->guestInterval = 3.0f;
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item27"), nullptr); }));
    EXPECT_FLOAT_EQ(hub->guestInterval, 1.0f);
    // The use only starts the boost: it sets the interval to 1.0 and loads the counter of seconds
    // that the heartbeat in PingLogic counts down.
    EXPECT_EQ(PingLogic::create()->crowdBoost, PingLogic::kCrowdBoostSeconds);
    EXPECT_EQ(owned("item27"), 0);

    // A refused guest card leaves the crowd as it was.
    own("item27", 1);
    // The use above left 1.0, at which useItem would refuse the second card locally and the
    // scripted refusal from the server would never be asked for.
    hub->guestInterval = 3.0f;
    PingLogic::create()->crowdBoost = 0;
    server.script("useItem", R"({"ret":"12"})");
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item27"), nullptr); }));
    EXPECT_FLOAT_EQ(hub->guestInterval, 3.0f);
    EXPECT_EQ(PingLogic::create()->crowdBoost, 0);

    // A box item credits its contents and shows them.
    own("item18", 1);
    server.script("useItem", R"({"ret":"0","p":{"coins":"300","items":[{"code":"item11","num":"2"}]}})");
    const int cakes = owned("item11");
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("item18"), nullptr); }));
    EXPECT_EQ(owned("item18"), 0);
    EXPECT_EQ(owned("item11"), cakes + 2);
    // Money comes first and items follow, each entry as "name * count " with a space after it, so
    // the text ends in a space.
    EXPECT_EQ(shown(), "获得物品: 钞票 * 300 体力药水 * 2 ");
}

// A purchase is credited from the reply, not when the request goes out: result 0 adds the 3
// bought, result 9 adds nothing and shows the code in a box.
TEST_F(ItemLogicTest, BuyCreditsOnlyOnSuccess) {
    const int cakes = owned("item11");
    auto buy = [](const char* code, int num, int use) {
        // The inner lambda copies its arguments, as it runs later inside sent(), when the outer
        // call has already returned.
        return [=] { ItemLogic::create()->buyItem(str(code), num, 1, use, nullptr); };
    };
    ASSERT_TRUE(sent(buy("item11", 3, 0)));
    // Numbers travel as strings, and ordered_json compares the order of the keys too. The "use"
    // argument stays on the client and is not part of the request.
    EXPECT_EQ(server.requestsNamed("buyItem").back().params(),
              nlohmann::ordered_json({{"code", "item11"}, {"num", "3"}, {"buyType", "1"}}));
    EXPECT_EQ(owned("item11"), cakes + 3);
    EXPECT_EQ(shown(), "体力药水 购买成功!");

    server.script("buyItem", R"({"ret":"9"})");
    ASSERT_TRUE(sent(buy("item11", 3, 0)));
    EXPECT_EQ(owned("item11"), cakes + 3);
    EXPECT_EQ(shown(), "系统错误(错误码9)");

    // A new item gets a record of the own player; "use" 1 uses it at once.
    server.script("buyItem", R"({"ret":"0"})");
    const std::size_t uses = server.requestsNamed("useItem").size();
    ASSERT_TRUE(sent(buy("item35", 1, 1)));
    ASSERT_TRUE(settle(server.requestCount()));
    ASSERT_TRUE(server.waitForRequests(server.requestCount()));
    // The use is a second request, started while the purchase reply is handled, and sent() waits
    // for only one. Both conditions are needed: the server has received the useItem, and its reply
    // has been handled, so the count below is final.
    deliverUntil([&] {
        return server.requestsNamed("useItem").size() > uses && engine::HttpClient::getInstance()->pendingCount() == 0;
    });
    EXPECT_EQ(server.requestsNamed("useItem").size(), uses + 1);
    // One bought and one used gives 0, not -1: the record created by the purchase stays after its
    // last item is spent.
    EXPECT_EQ(owned("item35"), 0);
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item35")->ownerId, Global::instance()->ownPlayer.id);
}

// Two refusals happen before any request, for 15 out of 14 owned and for an item without a record.
// After that the count changes only with a successful reply.
TEST_F(ItemLogicTest, SellRefusesMoreThanOwnedAndNeverGoesBelowZero) {
    own("item21", 14);
    EXPECT_FALSE(sent([] { ItemLogic::create()->sellItem(str("item21"), 15); }));
    EXPECT_EQ(shown(), "出售数量超过拥有数量");
    EXPECT_FALSE(sent([] { ItemLogic::create()->sellItem(str("item99"), 1); }));

    server.script("sellItem", R"({"ret":"4"})");
    ASSERT_TRUE(sent([] { ItemLogic::create()->sellItem(str("item21"), 14); }));
    EXPECT_EQ(owned("item21"), 14);

    // The count shrank while the sale was under way: the reply floors it at 0.
    ASSERT_TRUE(sent([] {
        ItemLogic::create()->sellItem(str("item21"), 14);
        PlayerLogic::create()->getItemByCode("item21")->num = 3;
    }));
    EXPECT_EQ(server.requestsNamed("sellItem").back().params(),
              nlohmann::ordered_json({{"code", "item21"}, {"num", "14"}}));
    EXPECT_EQ(owned("item21"), 0);
}

// checkHp returns true without a box when hp covers the need. Otherwise it offers the first item
// the player holds, in the order coffee, cake, pizza, and with none of them it shows the NO_HP
// box.
TEST_F(ItemLogicTest, StaminaOffers) {
    struct Case {
        int hp, need;
        // Asks for the offer even when it is not needed: hp 9 against a need of 5 still brings a
        // box and the result false.
        bool force;
        // Counts of item10, item11 and item35, in the order in which checkHp prefers them.
        int coffee, cake, pizza;
        bool result;
        const char* ok;  // "" when no box
    };
    const Case cases[] = {
        {5, 5, false, 1, 1, 1, true, ""},
        {4, 5, false, 1, 1, 0, false, "MsgCommand_USE_ITEM10"},
        {9, 5, true, 0, 1, 1, false, "MsgCommand_USE_ITEM11"},
        {0, 5, false, 0, 0, 2, false, "MsgCommand_USE_ITEM35"},
        {0, 5, false, 0, 0, 0, false, "MsgCommand_NO_HP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        Global::instance()->ownPlayer.res.hp = c.hp;
        own("item10", c.coffee);
        own("item11", c.cake);
        own("item35", c.pizza);
        // Remembered so that the row can tell a new box from one that was there already; rows
        // without a box expect the very same pointer.
        MsgBoxWin* before = lastBox();
        EXPECT_EQ(ItemLogic::create()->checkHp(c.need, c.force), c.result);
        MsgBoxWin* box = lastBox();
        if (*c.ok) {
            ASSERT_NE(box, before);
            EXPECT_EQ(box->getOkName(), c.ok);
            box->removeFromParent();
        } else {
            EXPECT_EQ(box, before);
        }
    }
}

// takeReward builds the text and credits the items. An amount of 0, like the coins in the second
// row, is left out, and an empty reward still gives the heading.
TEST_F(ItemLogicTest, RewardTextsAndCredits) {
    struct Case {
        const char* reward;
        const char* text;
    };
    const Case cases[] = {
        {R"({"coins":"500","items":[{"code":"item10","num":"2"}]})", "获得物品: 钞票 * 500 item10 * 2 "},
        {R"({"cash":"3","coins":"0","point":"4","starlight":"5"})", "获得物品: 金币 * 3 Tamsel币 * 4 星光值 * 5 "},
        {R"({})", "获得物品: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // The coins stay as they were even for the row that lists 500 of them: with false as
        // second argument, takeReward only names the money.
        const int coins = Global::instance()->ownPlayer.res.coins;
        engine::RefPtr<engine::Dictionary> reward(JsonDictCodec::deserializeObject(c.reward));
        engine::String* text = ItemLogic::create()->takeReward(reward.get(), false);
        EXPECT_EQ(text->getString(), c.text);
        // The caller owns the returned text and has to release it.
        text->release();
        EXPECT_EQ(Global::instance()->ownPlayer.res.coins, coins);
    }
    // Only the first row carries items, so the 2 here were credited once by that call.
    EXPECT_EQ(owned("item10"), 2);
}

// Furniture of one code is merged into one entry that stands where the code occurs last. For A, B,
// A that puts B, ending at the second place, before A, ending at the third, with counts 1 and 2.
TEST_F(ItemLogicTest, RewardFurnitureCountsByLastOccurrence) {
    const char* reward = R"({"wos":[{"code":"A","id":"71"},{"code":"B","id":"72"},{"code":"A","id":"73"}]})";
    engine::RefPtr<engine::Dictionary> dict(JsonDictCodec::deserializeObject(reward));
    engine::String* text = ItemLogic::create()->takeReward(dict.get(), true);
    EXPECT_EQ(text->getString(), "获得物品: B * 1 A * 2 ");
    text->release();
    // With true as second argument the same text is also shown in a box.
    EXPECT_EQ(shown(), "获得物品: B * 1 A * 2 ");
    // Merging concerns only the text: every id becomes a building of its own, put in the pack.
    for (int id : {71, 72, 73}) {
        const Building* building = BuildLogic::create()->getBuildByID(id);
        ASSERT_NE(building, nullptr) << id;
        EXPECT_EQ(building->pack, 1);
    }
}

// Credits each entry of the reply and returns one ShowItem for each with a code. The entry with
// the empty code is skipped, so three entries give two.
TEST_F(ItemLogicTest, ChangeItemByArrayCreditsAndDescribes) {
    const int cakes = owned("item11");
    engine::RefPtr<engine::Dictionary> reply(JsonDictCodec::deserializeObject(
        R"({"p":[{"code":"item11","num":"3"},{"code":"item18","num":"1"},{"code":"","num":"9"}]})"));
    engine::Array* shown =
        ItemLogic::create()->changeItemByArray(dynamic_cast<engine::Array*>(reply->objectForKey("p")));
    ASSERT_EQ(shown->count(), 2u);
    auto* first = dynamic_cast<ShowItem*>(*shown->begin());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, ShowItem::kKindItem);
    EXPECT_EQ(first->name, "体力药水");
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->description, "体力药水，可在商城购买。");
    shown->release();
    EXPECT_EQ(owned("item11"), cakes + 3);
    // Differs from buyItem, whose new record carries the id of the own player.
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item18")->ownerId, -1);
}

// Which drink a recipe opens is decided by the reply and not by the code of the recipe, so the
// test first looks for a drink that is closed and has no server id yet.
TEST_F(ItemLogicTest, RecipeOpensANewDrink) {
    DrinkLogic* drinks = DrinkLogic::create();
    Drink* fresh = nullptr;
    for (const char* code : {"beer", "champagne", "cocktail", "rum", "sake", "vodka", "whisky", "wine"})
        if (Drink* d = drinks->getDrinkByCode(code); d && !d->open && d->id == -1) {
            fresh = d;
            break;
        }
    ASSERT_NE(fresh, nullptr);
    own("rec1", 1);
    server.script("useItem", R"({"ret":"0","p":{"code":")" + fresh->code + R"(","id":"900","num":"4"}})");
    ASSERT_TRUE(sent([] { ItemLogic::create()->useItem(str("rec1"), nullptr); }));
    const Drink* learnt = drinks->getDrinkByCode(fresh->code);
    EXPECT_TRUE(learnt->open);
    EXPECT_EQ(learnt->id, 900);
    EXPECT_EQ(learnt->num, 4);
    EXPECT_EQ(owned("rec1"), 0);
}

namespace {

// The star guests an invitation card brings, as "code:level".
class GuestBook : public CreateSuperCustomer {
public:
    // Only notes the call as text, for example "Ex_NPC_1:1", so no guest has to walk into a scene.
    void createSuper(engine::String* code, int level) override {
        guests.emplace_back(code->getString() + ":" + std::to_string(level));
    }
    std::vector<std::string> guests;
};

// The floating texts on the running scene, oldest first.
std::vector<std::string> floatingTexts() {
    std::vector<std::string> texts;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* label = dynamic_cast<NumAction*>(child)) texts.push_back(label->getString());
    return texts;
}

}  // namespace

// Uses each card once with 2 in stock and compares the floating text, the count left and the
// effect. Rows run in order over one club, so every round first resets what earlier rows may have
// changed.
TEST_F(ItemLogicTest, UseEffectsTable) {
    GuestBook crowd;
    PlayerLogic::create()->setCreateSuperCustomer(&crowd);
    Global* hub = Global::instance();
    DrinkLogic* drinks = DrinkLogic::create();
    // Starts recording these notifications before the first use; the refill row reads them to see
    // which drinks were announced.
    keep({"ADD_DRINK_OK"});
    // The first open drink and one the club has not learnt yet.
    engine::RefPtr<engine::Array> open(drinks->getAllOpenDrinks());
    ASSERT_GT(open->count(), 1u);
    Drink* stocked = dynamic_cast<Drink*>(*open->begin());
    // Ends up as the last closed drink of the list, since the loop does not stop at the first.
    Drink* unknown = nullptr;
    for (const char* code : {"beer", "champagne", "cocktail", "rum", "sake", "vodka", "whisky", "wine"})
        if (Drink* d = drinks->getDrinkByCode(code); d && !d->open) unknown = d;
    ASSERT_NE(stocked, nullptr);
    ASSERT_NE(unknown, nullptr);
    // The codes are copied as text because replies and checks are built from them before any row
    // runs.
    const std::string stockedCode = stocked->code;
    const std::string unknownCode = unknown->code;
    auto guestCase = [&crowd](const char* guest) {
        return [&crowd, guest] { EXPECT_EQ(crowd.guests, std::vector<std::string>{guest}); };
    };

    struct Case {
        const char* label;
        const char* code;
        std::string reply;            // "" for a plain success
        const char* text;             // the floating text, "" for none
        std::function<void()> check;  // the effect; null for none beyond the text
    };
    const Case cases[] = {
        {"coffee", "item10", "", "成功使用咖啡恢复体力", nullptr},
        {"cake", "item11", "", "成功使用蛋糕恢复体力", nullptr},
        {"pizza", "item35", "", "成功使用披萨恢复体力", nullptr},
        {"silver card", "item21", "", "成功使用白银卡获得30万钞票", nullptr},
        {"gold card", "item22", "", "成功使用黄金卡获得100万钞票", nullptr},
        {"diamond card", "item23", "", "成功使用钻石卡获得888万钞票", nullptr},
        {"guest card", "item27", "", "成功使用揽客卡,顾客将大量涌入",
         [hub] {
             EXPECT_FLOAT_EQ(hub->guestInterval, 1.0f);
             EXPECT_EQ(PingLogic::create()->crowdBoost, PingLogic::kCrowdBoostSeconds);
         }},
        {"drinks card", "item19", "", "成功使用畅饮卡,当日喝饮品上限提高10点",
         [hub] { EXPECT_EQ(hub->ownPlayer.res.addBuyTimes, 10); }},
        {"party on top", "item51", "", "您的派对被成功置顶！", nullptr},
        {"party longer", "item52", "", "您的派对成功延迟1小时！", nullptr},
        {"street artist", "item28", "", "成功使用流浪艺人邀请卡", guestCase("Ex_NPC_1:1")},
        {"third-rate artist", "item29", "", "成功使用三流艺人邀请卡", guestCase("Ex_NPC_2:1")},
        {"third-rate star", "item30", "", "成功使用三流明星邀请卡", guestCase("Ex_NPC_3:1")},
        {"first-rate star", "item31", "", "成功使用一流明星邀请卡", guestCase("Ex_NPC_4:1")},
        {"superstar", "item32", "", "成功使用超级明星邀请卡", guestCase("Ex_NPC_5:1")},
        {"daily refresh", "item15", R"({"ret":"0","p":[{"code":"daily02","num":"1"}]})", "日常任务成功刷新",
         [] {
             // The reply replaces the daily tasks as a whole, so exactly the one task it names is
             // left.
             engine::Array* daily = TaskLogic::create()->getDailyTasks();
             ASSERT_EQ(daily->count(), 1u);
             EXPECT_EQ(static_cast<Task*>(daily->objectAtIndex(0))->code, "daily02");
         }},
        {"extension speed-up", "item38",
         R"({"ret":"0","p":{"code":")" + stockedCode + R"(","upgradeTime":"1700000777"}})", "成功减少饮品扩容时间",
         [drinks, stockedCode] { EXPECT_EQ(drinks->getDrinkByCode(stockedCode)->upgradeTime, 1700000777); }},
        {"refill", "item25", "", "饮品成功补满",
         [this, drinks, open] {
             // This row stands before the recipe rows, so the open drinks are still those the list
             // was taken from and the two sequences can be compared in full.
             std::vector<std::string> refilled, codes;
             for (const KeptPost& post : keptNamed("ADD_DRINK_OK")) refilled.push_back(stringOf(post.object.get()));
             for (engine::Ref* object : *open) {
                 const auto* drink = static_cast<const Drink*>(object);
                 EXPECT_EQ(drink->num, drink->capacity) << drink->code;
                 codes.push_back(drink->code);
             }
             // Every open drink is told of, the full ones too, in the list's order.
             EXPECT_EQ(refilled, codes);
         }},
        {"box with a star card", "item18", R"({"ret":"0","p":{"starCard":{"code":"star01","rank":"1"}}})", "",
         [] {
             // The card itself goes to the star-card logic, whose rows are its own.
             EXPECT_NE(shown().find("星卡-"), std::string::npos) << shown();
             EXPECT_NE(shown().find("(1) "), std::string::npos) << shown();
         }},
        {"box with an outfit", "item18", R"({"ret":"0","p":{"attire":"n002"}})", "",
         [hub] {
             // Outfits are kept as one string in which each code is followed by a comma.
             EXPECT_NE(hub->ownPlayer.attires.find("n002,"), std::string::npos);
             EXPECT_TRUE(ConfigLogic::create()->getFashionConfigByCode("n002")->owned);
             EXPECT_NE(shown().find(" * 1 "), std::string::npos) << shown();
         }},
        {"recipe of a new drink", "rec1", R"({"ret":"0","p":{"code":")" + unknownCode + R"(","id":"901","num":"2"}})",
         "",
         [drinks, unknownCode] {
             // Opening a new drink brings its own kind of box. The next row uses the recipe on a
             // drink that is already open and expects none.
             auto boxes = HubTest::childrenOf<MsgBoxWineUnlock>(engine::Director::getInstance()->getRunningScene());
             ASSERT_EQ(boxes.size(), 1u);
             EXPECT_TRUE(drinks->getDrinkByCode(unknownCode)->open);
         }},
        {"recipe of an open drink", "rec1", R"({"ret":"0","p":{"code":")" + stockedCode + R"(","id":"902","num":"2"}})",
         "",
         [] {
             EXPECT_TRUE(
                 HubTest::childrenOf<MsgBoxWineUnlock>(engine::Director::getInstance()->getRunningScene()).empty());
         }},
        {"an item without an effect", "item12", "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a quiet club.
        crowd.guests.clear();
        kept.clear();
        // 3.0 and no star guests are what lets the guest card and the invitations pass the local
        // checks; after the guest card row the interval would otherwise stay at 1.0.
        hub->guestInterval = 3.0f;
        hub->ownPlayer.res.addBuyTimes = 0;
        hub->starGuestCount = 0;
        PingLogic::create()->crowdBoost = 0;
        // One open drink empty, the others full.
        for (engine::Ref* object : *open) static_cast<Drink*>(object)->num = static_cast<Drink*>(object)->capacity;
        stocked->num = 0;
        engine::Scene* running = director()->getRunningScene();
        std::vector<engine::RefPtr<engine::Node>> shownBefore;
        // floatingTexts() is compared as a whole list, so a label left from the previous row would
        // fail this one.
        for (engine::Node* child : running->getChildren())
            if (dynamic_cast<NumAction*>(child) || dynamic_cast<MsgBoxWin*>(child) ||
                dynamic_cast<MsgBoxWineUnlock*>(child))
                shownBefore.emplace_back(child);
        for (auto& child : shownBefore) child->removeFromParent();

        // Starting from 2 shows that one use takes exactly one.
        own(c.code, 2);
        if (!c.reply.empty()) server.script("useItem", c.reply);
        ASSERT_TRUE(sent([&c] { ItemLogic::create()->useItem(str(c.code), nullptr); }));
        EXPECT_EQ(owned(c.code), 1);
        EXPECT_EQ(floatingTexts(), *c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        if (c.check) c.check();
        // Only the invitation cards bring guests, only the guest card boosts the crowd.
        const std::string code = c.code;
        // The codes are compared as strings, where "item3" also lies between "item28" and
        // "item32"; the length of 6 keeps such short codes out.
        const bool invitation = code >= "item28" && code <= "item32" && code.size() == 6;
        if (!invitation) {
            EXPECT_TRUE(crowd.guests.empty());
        }
        if (code != "item27") {
            EXPECT_EQ(PingLogic::create()->crowdBoost, 0);
        }
    }
    PlayerLogic::create()->setCreateSuperCustomer(nullptr);
}
