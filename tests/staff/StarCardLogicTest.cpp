// Star cards on a small catalogue: the record's bounds and rows, the collection at login and its query reply, won cards, hire state, display records and the draw's display cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "staff/ShowItem.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "support/SessionTest.h"

namespace {

// c1 and c2 have rows at levels 0 to 5 of ranks 1 to 4 (attribute 1 = 10 * rank + level); c1 also has
// rows just past the bounds (level 6, rank 0, rank 5); c3 has rows only at ranks 2 to 4.
std::string bundle() {
    // Builds the catalogue as text, 54 level rows in all: 48 for c1 and c2, three past the bounds
    // and three for c3. The values follow a formula, so a test can tell from a number which row
    // was read.
    std::string rows;
    // All numbers are written as strings, and the attribute list is itself JSON inside a string,
    // hence the doubled escaping. For example, level 3 at rank 2 has the value 10 * 2 + 3 = 23.
    auto row = [&rows](const std::string& code, int lv, int rank) {
        if (!rows.empty()) rows += ",\n";
        rows += R"({"code": ")" + code + R"(", "lv": ")" + std::to_string(lv) + R"(", "rank": ")" +
                std::to_string(rank) + R"(", "icon": "i_)" + code + R"(", "attribute": "[{\"attr\":\"1\",\"num\":\")" +
                std::to_string(10 * rank + lv) + R"(\"}]"})";
    };
    for (const char* code : {"c1", "c2"})
        for (int rank = 1; rank <= 4; ++rank)
            for (int lv = 0; lv <= 5; ++lv) row(code, lv, rank);
    // These rows do exist, so when a card at such a level or rank is refused, the cause is the
    // bounds check and not a missing row.
    row("c1", 6, 1);
    row("c1", 0, 0);
    row("c1", 0, 5);
    // Without a row at level 0 and rank 1, c3 has nothing to start from and gets no card in the
    // collection.
    for (int rank = 2; rank <= 4; ++rank) row("c3", 0, rank);
    return R"({"cardConfig": [{"code": "c1", "name": "星一", "skin": "s1", "lang": "d1"}, {"code": "c2", "name": "星二"},
                               {"code": "c3", "name": "星三"}],
               "cardLvConfig": [)" +
           rows + R"(],
               "cardRankConfig": [{"rank": "1", "starlight": "10"}, {"rank": "2", "starlight": "20"},
                                  {"rank": "3", "starlight": "30"}, {"rank": "4", "starlight": "40"}]})";
}

// Loads the small catalogue before each test. Tests that need a collection then fill it through
// cacheWith, while the others build single records straight from the rows.
class StarCardLogicTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(loadConfig(bundle()));
    }
    static StarCardLogic* logic() { return StarCardLogic::create(); }
    // Login's catalogue, with the query answered by the reply.
    void cacheWith(const std::string& reply) {
        // The reply must be in place before the query goes out. A failed assertion here ends only
        // this helper, and the calling test goes on.
        server.script("queryStarCard", reply);
        logic()->cacheStarCardInfo();
        ASSERT_TRUE(settle(server.requestCount()));
    }
    // Makes an owned record outside the collection and takes over the reference that creation
    // hands out. The result is null when the level or rank has no usable row.
    static engine::RefPtr<StarCard> built(const std::string& code, int level, int rank, long rest = 0) {
        return engine::adopt(logic()->createStarCard(code, level, 0, rank, rest, true));
    }
    // Starts at the given index so that a drawn card at the front of the list can be left out.
    static std::vector<int> ranksOf(const engine::Array* list, unsigned from) {
        std::vector<int> ranks;
        for (unsigned i = from; i < list->count(); ++i)
            ranks.push_back(static_cast<ShowItem*>(list->objectAtIndex(i))->rank);
        return ranks;
    }
};

}  // namespace

TEST_F(StarCardLogicTest, RecordBoundsNextLevelRowAndRestEnd) {
    // A row with built set to false only uses its level and rank; the later fields are not looked
    // at.
    struct Case {
        int level, rank;
        long rest;
        bool built;
        int nextLevel;  // level of the next row, -1 for none
        long restStored;
    };
    // At level 4 and rank 2 the next row is level 5 of the same rank. At level 5 there is none,
    // even for c1 at rank 1, where the catalogue does hold a level-6 row.
    const Case cases[] = {
        {0, 1, 0, true, 1, 0},    {4, 2, 1700003600, true, 5, 1700003600},
        {5, 1, 0, true, -1, 0},   // the level-6 row lies past the top level
        {5, 4, -5, true, -1, 0},  // a rest end below 0 is stored as 0
        {6, 1, 0, false, -1, 0},  // rows past the bounds build no card
        {-1, 1, 0, false, -1, 0}, {0, 0, 0, false, -1, 0},
        {0, 5, 0, false, -1, 0},  {2, 3, 0, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.rank));
        engine::RefPtr<StarCard> card = built("c1", c.level, c.rank, c.rest);
        // Refused and accepted cases share this check: the record must exist exactly when the row
        // says so.
        ASSERT_EQ(card != nullptr, c.built);
        if (!card) continue;
        EXPECT_EQ(card->config->lv, c.level);
        EXPECT_EQ(card->config->rank, c.rank);
        EXPECT_EQ(card->rankConfig->rank, c.rank);
        EXPECT_EQ(card->restEnd, c.restStored);
        StarCardConfig* next = card->getNextLvConfig();
        EXPECT_EQ(next ? next->lv : -1, c.nextLevel);
        if (next) {
            EXPECT_EQ(next->rank, c.rank);
        }
    }
    // The key joins code, level and rank in that order. Underscores inside the code are kept as
    // they are.
    EXPECT_EQ(StarCard::configKey("star_07", 5, 4), "star_07_5_4");
    StarCard cleared;
    EXPECT_EQ(cleared.getNextLvConfig(), nullptr);  // no code: no row
}

TEST_F(StarCardLogicTest, CopySharesTheRowsAndStartsItsOwnCount) {
    engine::RefPtr<StarCard> card = built("c2", 3, 2, 99);
    StarCard copy(*card);
    EXPECT_EQ(copy.code, "c2");
    EXPECT_EQ(copy.level, 3);
    EXPECT_EQ(copy.restEnd, 99);
    // The rows are compared by pointer: a copy points to the same catalogue rows, while its code,
    // level and rest end are its own values.
    EXPECT_EQ(copy.config, card->config);
    EXPECT_EQ(copy.rankConfig, card->rankConfig);
    // The reference count is not copied. The copy starts at 1, whoever holds the original.
    EXPECT_EQ(copy.retainCount(), 1u);
}

TEST_F(StarCardLogicTest, QueryReplyOwnsListedCardsOfTheCatalogue) {
    // Of the four entries only c1 can be applied. c3 has no card to update, c9 is not in the
    // catalogue, and c2 is listed at level 9, for which there is no row.
    cacheWith(R"({"ret":"0","p":{"todayNum":"5","curTimeNum":"2","cashDrawNum":"40","recoveryTime":"1700003600",
        "starCardList":[{"code":"c1","level":"3","hire":"1","rank":"2","cdTime":"-5"},
                        {"code":"c3","level":"0","hire":"0","rank":"2","cdTime":"0"},
                        {"code":"c9","level":"0","hire":"0","rank":"1","cdTime":"0"},
                        {"code":"c2","level":"9","hire":"0","rank":"1","cdTime":"7"}]}})");
    EXPECT_EQ(server.requestsNamed("queryStarCard").size(), 1u);
    StarCard* c1 = logic()->getStarCardByCode("c1");
    ASSERT_NE(c1, nullptr);
    EXPECT_TRUE(c1->owned);
    EXPECT_EQ(c1->level, 3);
    EXPECT_EQ(c1->rank, 2);
    EXPECT_EQ(c1->hireState, 1);
    // The negative rest end in the reply is stored as 0.
    EXPECT_EQ(c1->restEnd, 0);
    EXPECT_EQ(c1->config->lv, 3);
    // c3 has no starting row, so no card and its entry is ignored; c2's entry has no row.
    EXPECT_EQ(logic()->getStarCardByCode("c3"), nullptr);
    EXPECT_EQ(logic()->getStarCardByCode("c9"), nullptr);
    StarCard* c2 = logic()->getStarCardByCode("c2");
    ASSERT_NE(c2, nullptr);
    // An entry without a row leaves the card as the catalogue made it: not owned and at level 0.
    EXPECT_FALSE(c2->owned);
    EXPECT_EQ(c2->level, 0);
    EXPECT_EQ(logic()->getTimesTotal(), 5);
    // The draws left are the day's total less those used, 5 - 2 = 3.
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 3);
    EXPECT_EQ(logic()->getExtractCardCoins(), 40);
    EXPECT_EQ(logic()->getRecoveryTime(), 1700003600);
}

TEST_F(StarCardLogicTest, RefusedQueryKeepsTheCatalogueAndCounters) {
    // The refused reply holds good data on purpose. Had it been applied, c1 would be owned and the
    // total would be 5, so the checks below show that the code is looked at first.
    cacheWith(
        R"({"ret":"8","p":{"todayNum":"5","curTimeNum":"2","starCardList":[{"code":"c1","level":"3","rank":"2"}]}})");
    EXPECT_EQ(textOf(boxes().empty() ? nullptr : boxes().back()), "缓存明星卡牌信息服务器返回出错!");
    EXPECT_FALSE(logic()->getStarCardByCode("c1")->owned);
    EXPECT_EQ(logic()->getTimesTotal(), 0);
}

TEST_F(StarCardLogicTest, CollectionListsCountsAndDisplayRecords) {
    cacheWith(R"({"ret":"0","p":{"starCardList":[{"code":"c1","level":"5","hire":"1","rank":"4","cdTime":"0"},
                                                {"code":"c2","level":"2","hire":"0","rank":"4","cdTime":"0"}]}})");
    // Writes the codes in list order, so order and content are checked together.
    auto codes = [](engine::Array* list) {
        std::string out;
        for (engine::Ref* o : *list) out += static_cast<StarCard*>(o)->code + " ";
        return out;
    };
    EXPECT_EQ(codes(logic()->getStarCardInfo(true)), "c2 c1 ");  // owned at the front, newest first
    EXPECT_EQ(codes(logic()->getStarCardInfo(false)), "c2 ");    // c1 works in a post
    EXPECT_EQ(logic()->getCardNumByRank(4), 2);
    EXPECT_EQ(logic()->getCardNumByRank(1), 0);
    // Rank 0 matches no card here, yet gives 2: it counts the owned cards of all ranks. A level of
    // -1 does the same for levels.
    EXPECT_EQ(logic()->getCardNumByRank(0), 2);
    EXPECT_EQ(logic()->getLevelCount(5), 1);
    EXPECT_EQ(logic()->getLevelCount(-1), 2);
    // Winning a card that is already owned starts it over: c2 drops from level 2 to level 0 and
    // takes the rank given.
    logic()->addCard("c2", 1);  // back to a level-0 card
    EXPECT_EQ(logic()->getLevelCount(0), 1);
    // The comparison gives the difference in level, 5 - 0, so this relies on c2 having just been
    // set back.
    EXPECT_EQ(StarCardLogic::callback_compare(logic()->getStarCardByCode("c1"), logic()->getStarCardByCode("c2")), 5);

    ShowItem* record = logic()->getShowItemByStarCard(logic()->getStarCardByCode("c1"));
    EXPECT_EQ(record->kind, ShowItem::kKindStarCard);
    // The picture names are the skin and icon of the configuration with ".png" added.
    EXPECT_EQ(record->code + "|" + record->name + "|" + record->picture + "|" + record->secondPicture + "|" +
                  record->description,
              "c1|星一|s1.png|i_c1.png|d1");
    EXPECT_EQ(record->level, 5);
    EXPECT_EQ(record->count, 1);
    EXPECT_EQ(record->rank, 4);
    // The value is that of the card's own row: 10 * 4 + 5 = 45.
    EXPECT_EQ(record->value, 45);
    logic()->modifyRankByShowItem(record, 2);
    EXPECT_EQ(record->rank, 2);
    EXPECT_EQ(record->value, 20);  // the level-0 row of rank 2; level and name stay
    EXPECT_EQ(record->level, 5);
    record->code = "c3";
    // The lookup for the new rank uses the code on the record, so changing the code is enough to
    // reach the missing row.
    logic()->modifyRankByShowItem(record, 1);  // no (c3, 0, 1) row: the value stays
    EXPECT_EQ(record->value, 20);
}

TEST_F(StarCardLogicTest, WonCardsAndHireStateGoToTheCardOfTheCode) {
    cacheWith(R"({"ret":"0","p":{}})");
    logic()->addCard("c1", 3);
    EXPECT_TRUE(logic()->getStarCardByCode("c1")->owned);
    // The rank row is replaced along with the rank: rank 3 has a starlight of 30.
    EXPECT_EQ(logic()->getStarCardByCode("c1")->rankConfig->starlight, 30);
    logic()->addCard("c2", 7);  // no such rank: nothing changes
    EXPECT_FALSE(logic()->getStarCardByCode("c2")->owned);

    logic()->updateStarStatus(engine::String::create("c2"), 1, 1700003600);
    // An unknown code and a null one are both ignored, without touching other cards.
    logic()->updateStarStatus(engine::String::create("c9"), 1, 5);
    logic()->updateStarStatus(nullptr, 1, 5);
    // c2 is still not owned, so the hire state is set by code alone.
    EXPECT_EQ(logic()->getStarCardByCode("c2")->hireState, 1);
    EXPECT_EQ(logic()->getStarCardByCode("c2")->restEnd, 1700003600);
    logic()->updateStarStatus(engine::String::create("c2"), 0, -30);
    EXPECT_EQ(logic()->getStarCardByCode("c2")->restEnd, 0);
}

TEST_F(StarCardLogicTest, FreeDisplayCardsShowRanksOneTwoThreeAndTwoOrThree) {
    cacheWith(R"({"ret":"0","p":{}})");
    engine::RefPtr<StarCard> drawn = built("c1", 0, 1);
    std::set<int> fourth;
    // Sixty fixed seeds cover both outcomes of the random choice and still give the same run each
    // time.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        auto* list = engine::Array::create();
        logic()->freeRandomOtherCard(list, drawn.get());
        ASSERT_EQ(list->count(), 4u);
        std::vector<int> ranks = ranksOf(list, 0);
        for (engine::Ref* o : *list) {
            const auto* r = static_cast<ShowItem*>(o);
            EXPECT_EQ(r->value, 10 * r->rank) << seed;  // every shown rank is the level-0 row of that rank
        }
        // Sorting makes the check independent of the order in which the cards were added.
        std::sort(ranks.begin(), ranks.end());
        // 1, 2, 3 and one more 2 or 3.
        ASSERT_TRUE(ranks == (std::vector<int>{1, 2, 2, 3}) || ranks == (std::vector<int>{1, 2, 3, 3})) << seed;
        // Once sorted, the doubled rank shows in the middle: 1, 2, 2, 3 means the extra card was a
        // 2, and 1, 2, 3, 3 that it was a 3.
        fourth.insert(ranks[1] == 2 && ranks[2] == 2 ? 2 : 3);
    }
    // Both extras must turn up over the seeds, or the fourth card would not be a real choice.
    EXPECT_EQ(fourth, (std::set<int>{2, 3}));
}

TEST_F(StarCardLogicTest, PaidDisplayCardsKeepToRanksTwoToFourAroundTheDrawnRank) {
    cacheWith(R"({"ret":"0","p":{}})");
    for (int rank = 1; rank <= 4; ++rank) {
        engine::RefPtr<StarCard> drawn = built("c2", 0, rank);
        // The neighbours are held within 2 to 4. A drawn rank 1 gives 2 for both, rank 3 gives 4
        // and 2, and rank 4 gives 4 and 3.
        const int up = std::min(rank + 1, 4);
        const int down = std::max(rank - 1, 2);
        int withUp = 0;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            engine::Random::seed(seed);
            auto* list = engine::Array::create();
            // The drawn card goes in first, as in a real draw, so the list ends at five and the
            // ranks are read from index 1.
            list->addObject(logic()->getShowItemByStarCard(drawn.get()));
            logic()->goldRandomOtherCard(list, drawn.get());
            ASSERT_EQ(list->count(), 5u);
            const std::vector<int> ranks = ranksOf(list, 1);
            for (int r : ranks) EXPECT_TRUE(r >= 2 && r <= 4) << rank << " " << seed;
            // The rank below must be among the four for every seed, while the rank above is only
            // counted.
            EXPECT_NE(std::find(ranks.begin(), ranks.end(), down), ranks.end()) << rank << " " << seed;
            withUp += std::find(ranks.begin(), ranks.end(), up) != ranks.end();
        }
        // Only a second fix-up on the card the first one changed can hide the rank above.
        EXPECT_GT(withUp, 40) << rank;
    }
}
