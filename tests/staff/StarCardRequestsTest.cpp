// Star-card requests against the test game server for the logged-in player: draws, level-ups, quality rises, breaks and activity cards, each applied only on success.
#include <gtest/gtest.h>

#include <climits>

#include <string>

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/ui/Control.h"
#include "staff/ShowItem.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// Fixture for requests made by a logged-in player. A test may script the next reply, runs an
// action through exchange() or refusedLocally(), then reads the card table, the item counts and
// the kept notifications. A script serves one request; without one the test server gives its own
// answer, which is how the successful level-up follows the refused one.
class StarCardRequestsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        // The base sets up first because the login below needs its server. A failed ASSERT in
        // SetUp keeps the test body from running.
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // posted() and lastDraw() look only among kept notifications, so a test that counts
        // another name has to add it here.
        keep({"STARCARD_DRAW", "STARCARD_LEVELUP", "STARCARD_TYPEUP", "STARCARD_BREAK"});
    }

    // Each call reaches the same logic state, so a change made through one call is seen through
    // the next.
    static StarCardLogic* logic() { return StarCardLogic::create(); }
    static StarCard* card(const char* code) { return logic()->getStarCardByCode(code); }
    // "owned level rank" of a card.
    static std::string state(const char* code) {
        // A card that is not owned still has a level and a rank: "free 5 1" is a broken card that
        // keeps level 5. "none" means that the logic has no entry for the code at all.
        const StarCard* c = card(code);
        return c ? std::string(c->owned ? "owned" : "free") + " " + std::to_string(c->level) + " " +
                       std::to_string(c->rank)
                 : "none";
    }
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    static int owned(const char* code) {
        // -1 tells an item the player has no entry for from one used up, which stays listed with
        // 0.
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // A code string with the one reference the level-up and quality rise take over.
    static engine::String* handed(const char* code) {
        engine::String* text = engine::String::create(code);
        // This extra reference is the one the callee gives up. resolve() is called with a plain
        // string instead, so the two forms must not be swapped.
        text->retain();
        return text;
    }
    // Runs an action that is refused before anything is sent: returns the box it showed.
    std::string refusedLocally(const std::function<void()>& action) {
        // The count is taken before the action and compared after a step, so a request sent during
        // that step would fail the check too.
        const std::size_t before = server.requestCount();
        action();
        director()->step(0);
        EXPECT_EQ(server.requestCount(), before);
        return closeBox();
    }
    // The text of the newest box, which is then answered; "<no box>" without one.
    static std::string closeBox() {
        MsgBoxWin* box = lastBox();
        // The text is copied before the click, since answering may take the box away.
        const std::string text = boxText(box);
        if (box) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        return text;
    }
    std::size_t posted(const char* name) const { return keptNamed(name).size(); }
    std::size_t sent(const char* name) const { return server.requestsNamed(name).size(); }
    // back() needs at least one request of that name, so call this only after an exchange that
    // sent one.
    nlohmann::ordered_json lastParams(const char* name) const { return server.requestsNamed(name).back().params(); }
    engine::Dictionary* lastDraw() const {
        // Gives null when no draw was kept or its object is not a dictionary. The pointer is
        // borrowed from the kept notification, so callers do not release it.
        auto draws = keptNamed("STARCARD_DRAW");
        return draws.empty() ? nullptr : dynamic_cast<engine::Dictionary*>(draws.back().object.get());
    }
    static engine::Array* cardsOf(const engine::Dictionary* result) {
        return dynamic_cast<engine::Array*>(result->objectForKey("cardArray"));
    }
};

}  // namespace

TEST_F(StarCardRequestsTest, LoginQueryOwnsTheListedCards) {
    EXPECT_EQ(sent("queryStarCard"), 1u);
    EXPECT_EQ(state("star01"), "owned 2 1");
    EXPECT_EQ(state("star04"), "owned 1 3");
    EXPECT_EQ(card("star04")->restEnd, 1700001200);
    EXPECT_EQ(state("star07"), "owned 5 2");
    EXPECT_EQ(card("star07")->hireState, 1);
    EXPECT_EQ(card("star07")->restEnd, 0);  // "cdTime" -5
    EXPECT_EQ(state("star02"), "free 0 1");
    EXPECT_EQ(logic()->getLevelCount(-1), 12);
    // Free draws left are the day's allowance less those used: 3 - 1 = 2.
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 2);
    EXPECT_EQ(logic()->getExtractCardCoins(), 50);
    EXPECT_EQ(logic()->getRecoveryTime(), 1700003600);
}

TEST_F(StarCardRequestsTest, FreeDrawStoresTheNewCardAndCountsTheDraw) {
    // Nothing is scripted, so the values below come from the test server's own reply to a free
    // draw.
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kFreeDraw); }));
    EXPECT_EQ(lastParams("drawStarCard"), nlohmann::ordered_json::parse(R"({"type":"1"})"));
    ASSERT_EQ(posted("STARCARD_DRAW"), 1u);
    engine::Dictionary* result = lastDraw();
    EXPECT_EQ(stringOf(result->objectForKey("status")), "1");
    // With status "1" the card is new to the player, so there is no replaced copy to hand over.
    EXPECT_EQ(result->objectForKey("oldCard"), nullptr);
    // The drawn card is at index 0 and four others are shown along with it.
    ASSERT_EQ(cardsOf(result)->count(), 5u);
    const auto* first = static_cast<ShowItem*>(cardsOf(result)->objectAtIndex(0));
    EXPECT_EQ(first->code + " " + first->name, "star02 王磊");
    EXPECT_EQ(first->rank, 2);
    EXPECT_EQ(first->value, 10);  // attribute 1 of (star02, 0, 2)
    EXPECT_EQ(state("star02"), "owned 0 2");
    // One more draw is used: 3 - 2 = 1.
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 1);
    EXPECT_EQ(logic()->getExtractCardCoins(), 60);
    EXPECT_EQ(logic()->getRecoveryTime(), 1700007200);
    // The wait window has to be gone once the reply is handled, or it would stay over the game.
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);

    // A recovery time below 0 leaves the time as it was.
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"1","recoveryTime":"-1",
        "drawCard":{"code":"star03","level":"0","hire":"0","rank":"1"}}})");
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kFreeDraw); }));
    EXPECT_EQ(logic()->getRecoveryTime(), 1700007200);
    EXPECT_EQ(logic()->getExtractCardCoins(), 60);  // no price in the reply: the price stays
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 0);

    // Counters at the ends of their range saturate instead of wrapping.
    logic()->updateData(INT_MAX, 0);
    server.script("drawStarCard",
                  R"({"ret":"0","p":{"status":"1","drawCard":{"code":"star03","level":"0","hire":"0","rank":"1"}}})");
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kFreeDraw); }));
    // Adding one to INT_MAX would overflow, so the used count stays there and the result is 3 -
    // 2147483647 = -2147483644.
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 3 - INT_MAX);  // today's 3 less the used ones, held at the largest
    server.script("queryStarCard", R"({"ret":"0","p":{"todayNum":"-2147483648","curTimeNum":"5","cashDrawNum":"60"}})");
    ASSERT_TRUE(exchange([] { logic()->cacheStarCardInfo(); }));
    // The smallest int less 5 does not fit in an int, so the difference is held at INT_MIN.
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), INT_MIN);
}

TEST_F(StarCardRequestsTest, PaidDrawReplacesTheLowerCopyOrBreaksTheCard) {
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"2","cashDrawNum":"70","recoveryTime":"1700009999",
        "drawCard":{"code":"star01","level":"0","hire":"0","rank":"3"}}})");
    // The reference keeps the old card alive through the replacement. The address compared below
    // therefore cannot belong to a newer object.
    engine::RefPtr<StarCard> before(card("star01"));
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kPaidDraw); }));
    EXPECT_EQ(lastParams("drawStarCard"), nlohmann::ordered_json::parse(R"({"type":"2"})"));
    engine::Dictionary* result = lastDraw();
    ASSERT_NE(result, nullptr);
    auto* old = dynamic_cast<StarCard*>(result->objectForKey("oldCard"));
    // The notification carries the very object that was in the table, still at level 2 and rank 1.
    // The drawn card is stored as a separate object and does not overwrite it.
    ASSERT_EQ(old, before.get());
    EXPECT_EQ(old->level, 2);
    EXPECT_EQ(old->rank, 1);
    EXPECT_EQ(state("star01"), "owned 0 3");
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 2);  // a paid draw uses no free draw
    EXPECT_EQ(logic()->getExtractCardCoins(), 70);
    EXPECT_EQ(logic()->getRecoveryTime(), 1700003600);  // only free draws move it
    // The lower bound holds for the other cards shown as well as for the drawn one.
    for (engine::Ref* o : *cardsOf(result)) EXPECT_GE(static_cast<ShowItem*>(o)->rank, 2);

    // star04 is owned at rank 3 and the draw brings rank 1, so the reply breaks the new card and
    // leaves the owned one alone.
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"3",
        "drawCard":{"code":"star04","level":"0","hire":"0","rank":"1"},
        "obj":{"items":[{"code":"item41","num":"3"}]}}})");
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kPaidDraw); }));
    result = lastDraw();
    EXPECT_EQ(stringOf(result->objectForKey("status")), "3");
    EXPECT_NE(stringOf(result->objectForKey("resolveMsg")).find("星卡碎片 * 3"), std::string::npos);
    EXPECT_EQ(state("star04"), "owned 1 3");
    // One was held after login and the break adds three: 1 + 3 = 4.
    EXPECT_EQ(owned("item41"), 4);
    EXPECT_EQ(closeBox(), "<no box>");  // the break's rewards come without a box
    EXPECT_EQ(posted("STARCARD_DRAW"), 2u);
}

TEST_F(StarCardRequestsTest, RefusedOrUnknownDrawsChangeNothing) {
    // Only the free and the paid draw are valid kinds, sent as "1" and "2". A 3 is stopped before
    // a request is built.
    EXPECT_EQ(refusedLocally([] { logic()->extractCard(3); }), "明星卡牌参数错误!");

    // The refusal carries a complete success body on purpose: if the code read it before checking
    // "ret", the card, the price or the count would change.
    server.script("drawStarCard", R"({"ret":"150","p":{"status":"1","cashDrawNum":"1",
        "drawCard":{"code":"star02","level":"0","hire":"0","rank":"2"}}})");
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kFreeDraw); }));
    EXPECT_EQ(closeBox(), "抽卡超过次数!");
    EXPECT_EQ(posted("STARCARD_DRAW"), 0u);
    EXPECT_EQ(state("star02"), "free 0 1");
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 2);
    EXPECT_EQ(logic()->getExtractCardCoins(), 50);

    // A success that names no card.
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"1","cashDrawNum":"1"}})");
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kFreeDraw); }));
    // The reply's "ret" is 0, so the general error text shows code 0 although the draw is treated
    // as failed.
    EXPECT_EQ(closeBox(), "系统错误(错误码0)");
    EXPECT_EQ(posted("STARCARD_DRAW"), 0u);
    // The missing card is noticed before the draw is counted, so the player keeps both free draws.
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 2);

    // A card the table has no row for is shown by its code and not stored.
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"1",
        "drawCard":{"code":"star99","level":"0","hire":"0","rank":"2"}}})");
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kPaidDraw); }));
    // The notification is still posted, so the screen can show the draw even though the card table
    // does not change.
    ASSERT_EQ(posted("STARCARD_DRAW"), 1u);
    const auto* first = static_cast<ShowItem*>(cardsOf(lastDraw())->objectAtIndex(0));
    EXPECT_EQ(first->code + "|" + first->name + "|" + std::to_string(first->rank), "star99||2");
    EXPECT_EQ(card("star99"), nullptr);
}

TEST_F(StarCardRequestsTest, LevelUpNeedsTheMaterialsAndRisesOnlyOnSuccess) {
    // star02 is in the table but not owned, and that counts as not found.
    EXPECT_EQ(refusedLocally([] { logic()->upgradeCard(handed("star02")); }), "没有找到对应的卡牌!");
    EXPECT_EQ(refusedLocally([] { logic()->upgradeCard(handed("star01")); }), "升级材料不足!");
    own("item43", 1);  // exactly the one the level-2 row asks for

    // The item change in this refused reply must not be applied; the count of 1 checked below
    // would otherwise be 0.
    server.script("starCardLvUp", R"({"ret":"9","p":[{"code":"item43","num":"-1"}]})");
    ASSERT_TRUE(exchange([] { logic()->upgradeCard(handed("star01")); }));
    EXPECT_EQ(lastParams("starCardLvUp"), nlohmann::ordered_json::parse(R"({"code":"star01"})"));
    EXPECT_EQ(closeBox(), "卡牌升级报错！");
    EXPECT_EQ(state("star01"), "owned 2 1");
    EXPECT_EQ(owned("item43"), 1);
    EXPECT_EQ(posted("STARCARD_LEVELUP"), 0u);

    ASSERT_TRUE(exchange([] { logic()->upgradeCard(handed("star01")); }));
    EXPECT_EQ(state("star01"), "owned 3 1");
    // The level and its row have to move together, because the row holds the costs and attributes
    // of that level.
    EXPECT_EQ(card("star01")->config->lv, 3);
    EXPECT_EQ(owned("item43"), 0);
    EXPECT_EQ(posted("STARCARD_LEVELUP"), 1u);
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);

    // At the top level the server's yes finds no next row: the card stays whole at level 5.
    own("item43", 4);
    ASSERT_TRUE(exchange([] { logic()->upgradeCard(handed("star07")); }));
    EXPECT_EQ(state("star07"), "owned 5 2");
    EXPECT_EQ(card("star07")->config->lv, 5);
    // The notification goes out even though the level did not change, so a listener cannot take it
    // as proof of a rise.
    EXPECT_EQ(posted("STARCARD_LEVELUP"), 2u);
}

// Gold pays only for the missing materials: 3 x 60 = 180 with none held, and (3 - 1) x 60 = 120
// with one.
TEST_F(StarCardRequestsTest, QualityRiseByMaterialsOrGold) {
    // star04 is rank 3: the rank row asks for three "item44" at 60 gold each.
    EXPECT_EQ(logic()->getQualityNeedCash("star04"), 180);
    own("item44", 1);
    EXPECT_EQ(logic()->getQualityNeedCash("star04"), 120);
    // One of three is too few for a rise by materials, while the same stock passes below when gold
    // covers the rest.
    EXPECT_EQ(refusedLocally([] { logic()->qualityUp(handed("star04"), StarCardLogic::kQualityByItems); }),
              "升级材料不足!");
    EXPECT_EQ(refusedLocally([] { logic()->qualityUp(handed("star03"), StarCardLogic::kQualityByCash); }),
              "没有找到对应的卡牌!");

    struct Refusal {
        const char* reply;
        const char* box;
    };
    // Code 120 has a text of its own; 33 stands for the codes that fall back to the general
    // message.
    for (const Refusal& r :
         {Refusal{R"({"ret":"120"})", "材料不足!"}, Refusal{R"({"ret":"33"})", "卡牌品质升级报错!"}}) {
        server.script("starCardQualityUp", r.reply);
        ASSERT_TRUE(exchange([] { logic()->qualityUpByCash(handed("star04")); }));
        EXPECT_EQ(closeBox(), r.box);
        EXPECT_EQ(state("star04"), "owned 1 3");
    }
    EXPECT_EQ(lastParams("starCardQualityUp"), nlohmann::ordered_json::parse(R"({"code":"star04","type":"2"})"));
    EXPECT_EQ(posted("STARCARD_TYPEUP"), 0u);

    own("item44", 3);
    // With all three held nothing is missing, so the price is 0.
    EXPECT_EQ(logic()->getQualityNeedCash("star04"), 0);
    ASSERT_TRUE(exchange([] { logic()->qualityUp(handed("star04"), StarCardLogic::kQualityByItems); }));
    EXPECT_EQ(lastParams("starCardQualityUp"), nlohmann::ordered_json::parse(R"({"code":"star04","type":"1"})"));
    // A quality rise adds one rank and starts the level again at 0, so level 1 rank 3 becomes
    // level 0 rank 4.
    EXPECT_EQ(state("star04"), "owned 0 4");
    // Building the key from the row's own fields shows that the row was exchanged too, and not
    // only the card's numbers.
    EXPECT_EQ(StarCard::configKey("star04", card("star04")->config->lv, card("star04")->config->rank), "star04_0_4");
    EXPECT_EQ(card("star04")->rankConfig->rank, 4);
    // The stock follows the server's reply and not the rank row: the row asks for three, yet only
    // one is taken.
    EXPECT_EQ(owned("item44"), 2);
    EXPECT_EQ(posted("STARCARD_TYPEUP"), 1u);

    // Past rank 4 the table has no row: the card keeps its rank.
    ASSERT_TRUE(exchange([] { logic()->qualityUpByCash(handed("star04")); }));
    EXPECT_EQ(state("star04"), "owned 0 4");
    EXPECT_EQ(posted("STARCARD_TYPEUP"), 2u);
}

TEST_F(StarCardRequestsTest, BreakFreesTheCardAtRankOneOnlyOnSuccess) {
    // As with the level-up, the refusal carries a reward that must be ignored, so the count stays
    // at 1.
    server.script("starCardResolve", R"({"ret":"4","p":{"items":[{"code":"item41","num":"2"}]}})");
    ASSERT_TRUE(exchange([] { logic()->resolve(engine::String::create("star07")); }));
    EXPECT_EQ(lastParams("starCardResolve"), nlohmann::ordered_json::parse(R"({"code":"star07"})"));
    EXPECT_EQ(closeBox(), "服务器出错了!");
    EXPECT_EQ(state("star07"), "owned 5 2");
    EXPECT_EQ(owned("item41"), 1);

    ASSERT_TRUE(exchange([] { logic()->resolve(engine::String::create("star07")); }));
    // A break clears ownership and sets the rank back to 1 but leaves the level at 5.
    EXPECT_EQ(state("star07"), "free 5 1");
    EXPECT_EQ(card("star07")->rankConfig->rank, 1);
    EXPECT_EQ(card("star07")->config->rank, 2);  // the row stays
    // The unscripted reply grants two on top of the one held: 1 + 2 = 3.
    EXPECT_EQ(owned("item41"), 3);
    EXPECT_NE(closeBox().find("星卡碎片 * 2"), std::string::npos);
    EXPECT_EQ(posted("STARCARD_BREAK"), 1u);
}

TEST_F(StarCardRequestsTest, ActivityCardIsStoredOrBrokenIntoItems) {
    own("item42", 2);
    // The costs and rewards are JSON text inside string values, and the card is a nested
    // dictionary, so it is added separately below. The result is passed straight to the logic and
    // no request is sent.
    auto* broken = replyDict({{"type", "3"},
                              {"costItem", R"({"code":"item42","num":"-1"})"},
                              {"rItem", R"([{"code":"item41","num":"2"}])"},
                              {"rSL", "50"}});
    broken->setObject(replyDict({{"code", "star02"}, {"level", "0"}, {"hire", "0"}, {"rank", "3"}}), "newStarCard");
    logic()->activityGetCard(broken);
    director()->step(0);
    // The 3 in brackets is the card's rank, and the 50 comes from "rSL".
    EXPECT_EQ(closeBox(), "恭喜您获取星卡 王磊(3)  现已分解为 星卡碎片 * 2   星光值 * 50");
    EXPECT_EQ(state("star02"), "free 0 1");
    EXPECT_EQ(owned("item42"), 1);
    EXPECT_EQ(owned("item41"), 3);

    // The player does not own star02 at this point, so the wording follows "type" and not what is
    // held.
    auto* replacing = replyDict({{"type", "2"}, {"costItem", R"({"code":"item42","num":"-1"})"}});
    replacing->setObject(replyDict({{"code", "star02"}, {"level", "1"}, {"hire", "0"}, {"rank", "3"}}), "newStarCard");
    logic()->activityGetCard(replacing);
    director()->step(0);
    EXPECT_EQ(closeBox(), "恭喜您获取星卡 王磊(3)  现已替换原有低品质卡牌");
    EXPECT_EQ(state("star02"), "owned 1 3");
    // The second cost uses the last one, and the item stays listed with 0.
    EXPECT_EQ(owned("item42"), 0);
}
