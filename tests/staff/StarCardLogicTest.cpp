// Star cards: the table key, the catalogue at login, won cards and the hire state the player logic sets.
#include <gtest/gtest.h>

#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "engine/core/String.h"
#include "shell/hub/Singleton.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"

namespace {

const char* kBundle = R"JSON({
  "cardConfig": [{"code": "c1", "name": "星一"}, {"code": "c2", "name": "星二"}, {"code": "c3", "name": "星三"}],
  "cardLvConfig": [
    {"code": "c1", "lv": "0", "rank": "1"}, {"code": "c1", "lv": "0", "rank": "3"}, {"code": "c1", "lv": "1", "rank": "1"},
    {"code": "c2", "lv": "0", "rank": "1"},
    {"code": "c3", "lv": "1", "rank": "1"}
  ],
  "cardRankConfig": [{"rank": "1", "starlight": "10"}, {"rank": "3", "starlight": "30"}]
})JSON";

class StarCardLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
    }
    void TearDown() override {
        Singletons::resetAll();
        EngineTest::TearDown();
    }
    static StarCardLogic* logic() { return StarCardLogic::create(); }
};

}  // namespace

TEST_F(StarCardLogicTest, TableKeyJoinsCodeLevelAndRank) {
    EXPECT_EQ(StarCard::configKey("c1", 0, 1), "c1_0_1");
    EXPECT_EQ(StarCard::configKey("star_07", 5, 4), "star_07_5_4");
    EXPECT_EQ(StarCard::configKey("", 12, 0), "_12_0");
}

TEST_F(StarCardLogicTest, LoginFillsOneUnownedCardPerStarThatHasAStartingRow) {
    testsupport::LoadedConfig config(kBundle);
    logic()->cacheStarCardInfo();
    for (const char* code : {"c1", "c2"}) {
        StarCard* card = logic()->getStarCardByCode(code);
        ASSERT_NE(card, nullptr) << code;
        EXPECT_FALSE(card->owned);
        EXPECT_EQ(card->level, 0);
        EXPECT_EQ(card->rank, 1);
        ASSERT_NE(card->config, nullptr);
        EXPECT_EQ(card->config->code, code);
        ASSERT_NE(card->rankConfig, nullptr);
        EXPECT_EQ(card->rankConfig->starlight, 10);
    }
    EXPECT_EQ(logic()->getStarCardByCode("c3"), nullptr);  // no row of level 0, rank 1
    EXPECT_EQ(logic()->getStarCardByCode(""), nullptr);
}

TEST_F(StarCardLogicTest, WonCardReplacesTheCatalogueCardWhenItsRowExists) {
    testsupport::LoadedConfig config(kBundle);
    logic()->cacheStarCardInfo();
    logic()->addCard("c1", 3);
    StarCard* card = logic()->getStarCardByCode("c1");
    EXPECT_TRUE(card->owned);
    EXPECT_EQ(card->rank, 3);
    EXPECT_EQ(card->rankConfig->starlight, 30);
    logic()->addCard("c2", 4);  // no row of (c2, 0, 4): nothing changes
    EXPECT_FALSE(logic()->getStarCardByCode("c2")->owned);
}

TEST_F(StarCardLogicTest, HireStateAndRestGoToTheCardOfTheCode) {
    testsupport::LoadedConfig config(kBundle);
    logic()->cacheStarCardInfo();
    logic()->updateStarStatus(engine::String::create("c2"), 1, 1700003600);
    logic()->updateStarStatus(engine::String::create("c9"), 1, 5);  // no such card
    logic()->updateStarStatus(nullptr, 1, 5);
    StarCard* card = logic()->getStarCardByCode("c2");
    EXPECT_EQ(card->hireState, 1);
    EXPECT_EQ(card->restEnd, 1700003600);
    EXPECT_EQ(logic()->getStarCardByCode("c1")->hireState, 0);
    EXPECT_EQ(logic()->getRecoveryTime(), 0);
}

TEST_F(StarCardLogicTest, CopySharesTheRowsAndStartsItsOwnCount) {
    StarCard card;
    card.code = "c1";
    card.level = 2;
    card.restEnd = 99;
    StarCard copy(card);
    EXPECT_EQ(copy.code, "c1");
    EXPECT_EQ(copy.level, 2);
    EXPECT_EQ(copy.restEnd, 99);
    EXPECT_EQ(copy.config, card.config);
    EXPECT_EQ(copy.retainCount(), 1u);
}
