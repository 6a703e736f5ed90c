// The star card's detail tip: its pages, the attribute table, the colours of what the player can pay, and the confirmations that reach the logic.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/StarCardConfig.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "staff/StarCardTips.h"
#include "support/LogCapture.h"
#include "support/SessionTest.h"

namespace {

// One star "t1" at ranks 1 and 4, levels 0 to 5. Attribute 1 is 5 + level, attribute 3 (a percentage)
// 3 x level - 1, attribute 6 is there from level 2 and attribute 4 from level 3. Level-ups from level 1
// on ask for two "item43" and, from level 2, one "item44".
std::string bundle() {
    std::string rows;
    for (int rank : {1, 4}) {
        for (int level = 0; level <= 5; ++level) {
            // The backslashes stay in the raw string, so the attribute list is JSON text inside a
            // JSON string, and the same holds for the items. At level 2 this gives attribute 1 = 7
            // and attribute 3 = 5.
            std::string attributes = R"([{\"attr\":\"1\",\"num\":\")" + std::to_string(5 + level) +
                                     R"(\"},{\"attr\":\"3\",\"num\":\")" + std::to_string(3 * level - 1) + R"(\"})";
            if (level >= 2) attributes += R"(,{\"attr\":\"6\",\"num\":\"2\"})";
            if (level >= 3) attributes += R"(,{\"attr\":\"4\",\"num\":\"4\"})";
            attributes += "]";
            std::string items = level == 0 ? "[]"
                                : level == 1
                                    ? R"([{\"code\":\"item43\",\"num\":\"2\"}])"
                                    : R"([{\"code\":\"item43\",\"num\":\"2\"},{\"code\":\"item44\",\"num\":\"1\"}])";
            if (!rows.empty()) rows += ",";
            // The star light cost grows with the level, 10 x (2 + 1) = 30 at level 2, which is the
            // limit the level-up page is tested against.
            rows += R"({"code":"t1","lv":")" + std::to_string(level) + R"(","icon":"i","rank":")" +
                    std::to_string(rank) + R"(","starlight":")" + std::to_string(10 * (level + 1)) +
                    R"(","attribute":")" + attributes + R"(","item":")" + items + R"("})";
        }
    }
    // The rank-1 row gives the type-up page its numbers: 500 coins and three "item44", whose price
    // of 50 sets the gold cost. Rank 4 asks for no items.
    return R"({"cardConfig": [{"code": "t1", "name": "星甲", "skin": "s_t1", "rank": "1", "lang": "星甲的介绍"}],
               "cardLvConfig": [)" +
           rows + R"(],
               "cardRankConfig": [{"rank": "1", "starlight": "10", "item": "[{\"code\":\"item44\",\"num\":\"3\"}]", "coins": "500"},
                                  {"rank": "4", "starlight": "40", "item": "[]", "coins": "900"}],
               "item": [{"code": "item43", "price": "20"}, {"code": "item44", "price": "50"}],
               "lang": [{"code": "item43", "name": "升星石"}, {"code": "item44", "name": "星光水晶"}]})";
}

// The colours shown() can name. They must equal the tip's own colours exactly, since a near match
// reads as "@?".
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kCyan(72, 242, 242);
const engine::Color3B kGreen(77, 255, 77);
const engine::Color3B kRed(240, 38, 38);

// Fixture for the tip over one small config and one card. A test sets the player's stock and the
// card's state, opens the tip in the holder layer, presses its handlers or taps the screen, and
// reads labels and boxes as short strings. A confirmation goes on through the message box to the
// logic and the server.
class StarCardTipsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(loadConfig(bundle()));
        // The reply lists no cards, so "t1" comes only from addCard() below.
        server.script("queryStarCard", R"({"ret":"0","p":{"todayNum":"3","curTimeNum":"0"}})");
        StarCardLogic::create()->cacheStarCardInfo();
        // This query is the first request of every test here, which is why a later test expects a
        // total of 1 before the level-up and settles at 2 after it.
        ASSERT_TRUE(settle(1));
        StarCardLogic::create()->addCard("t1", 1);
        // The layer starts empty, so a child count of 0 later proves that both the tip and its dim
        // layer are gone.
        holder = engine::Layer::create();
        scene()->addChild(holder);
    }

    static StarCard* card() { return StarCardLogic::create()->getStarCardByCode("t1"); }
    // The card at a level and rank, with that row.
    static StarCard* cardAt(int level, int rank) {
        // This changes the one shared card and makes no copy, so a tip opened earlier on it would
        // see the new values. Level, rank and both rows are set together because the tip reads all
        // of them.
        StarCard* c = card();
        c->level = level;
        c->rank = rank;
        c->config = ConfigLogic::create()->getStarCardConfigByCode(StarCard::configKey("t1", level, rank));
        c->rankConfig = ConfigLogic::create()->getStarCardRankConfigByRank(rank);
        return c;
    }
    StarCardTips* openTip(StarCard* shown) {
        auto* tip = dynamic_cast<StarCardTips*>(Global::openSubUI(StarCardTips::kLayoutFile, StarCardTips::kClassName,
                                                                  StarCardTipsLoader::loader(), holder));
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and callers stop on the null themselves.
        EXPECT_NE(tip, nullptr);
        if (tip) tip->setSelectCard(shown);
        return tip;
    }
    bool tipOpen() const { return !childrenOf<StarCardTips>(holder).empty(); }
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 1);
        // The count replaces the one held before: going from 3 to 1 leaves 1, and the gold price
        // in the confirmation test depends on that.
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    static engine::LabelTTF* label(engine::Node* layer, int tag) {
        // Gives null for a missing tag or a node that is not a text label, and shown() needs a
        // real label.
        return dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(tag));
    }
    // "text" of a label, with "@" and the colour when it has text.
    static std::string shown(engine::LabelTTF* l) {
        // An empty label counts as blank whatever its colour, so a colour left from an earlier
        // page does not matter.
        if (l->getString().empty()) return "";
        const engine::Color3B& c = l->getColor();
        return l->getString() + (c == kWhite   ? "@white"
                                 : c == kCyan  ? "@cyan"
                                 : c == kGreen ? "@green"
                                 : c == kRed   ? "@red"
                                               : "@?");
    }
    // The six slots of the attribute table, "name|value|increase" each.
    static std::vector<std::string> slots(StarCardTips* tip) {
        std::vector<std::string> out;
        // The tags run by column: 11 to 16 for the names, 21 to 26 for the values and 31 to 36 for
        // the increases.
        for (int s = 1; s <= 6; ++s)
            out.push_back(shown(label(tip->getAttributeLayer(), 10 + s)) + "|" +
                          shown(label(tip->getAttributeLayer(), 20 + s)) + "|" +
                          shown(label(tip->getAttributeLayer(), 30 + s)));
        return out;
    }
    static std::vector<std::string> materials(engine::Node* page) {
        std::vector<std::string> out;
        // A material page uses the same scheme with three slots, so slot 2 has its name at tag 12
        // and its count at tag 22.
        for (int n = 1; n <= 3; ++n) out.push_back(shown(label(page, 10 + n)) + "|" + shown(label(page, 20 + n)));
        return out;
    }
    MsgBoxWin* openBox() const {
        for (MsgBoxWin* box : boxes())
            if (!box->isAnswered()) return box;
        return nullptr;
    }
    // Every label text under a node, in tree order.
    static std::string allText(engine::Node* node) {
        std::string text;
        // A node's own text comes before its children's and nothing is put between them, so
        // coloured pieces join into one sentence.
        if (auto* l = dynamic_cast<engine::LabelTTF*>(node)) text += l->getString();
        for (engine::Node* child : node->getChildren()) text += allText(child);
        return text;
    }

    engine::Layer* holder = nullptr;
};

}  // namespace

TEST_F(StarCardTipsTest, DescriptionPageListsTheAttributesBothLevelsHaveFirst) {
    StarCardTips* tip = openTip(cardAt(2, 1));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getPage(), StarCardTips::kDescription);
    EXPECT_EQ(tip->getNameLabel()->getString(), "星甲");
    EXPECT_EQ(tip->getDescriptionLabel()->getString(), "星甲的介绍");
    EXPECT_EQ(tip->getDescriptionLabel()->getFontName(), "Helvetica");
    EXPECT_EQ(tip->getDescriptionLabel()->getColor(), kCyan);
    EXPECT_TRUE(tip->getDescriptionLayer()->isVisible());
    EXPECT_FALSE(tip->getLevelUpLayer()->isVisible());
    EXPECT_FALSE(tip->getTypeUpLayer()->isVisible());
    // The button that leads to the next page is usable, while the OK buttons of the two hidden
    // pages are off.
    EXPECT_TRUE(tip->getLevelUpButton()->isEnabled());
    EXPECT_FALSE(tip->getLevelUpOkButton()->isEnabled());
    EXPECT_FALSE(tip->getTypeUpOkButton()->isEnabled());
    EXPECT_TRUE(tip->getQualityBadge()->isVisible());

    // Rows of both levels (1, 3 and 6) come first; attribute 4, only at the next level, after them and
    // its slot stays empty on this page. Attribute 3 is a percentage: 5 now, 8 next.
    const std::vector<std::string> expected = {
        "奢华度@white|+7@cyan|", "小费收入@white|+5%@cyan|", "幸运@white|+2@cyan|", "||", "||", "||"};
    EXPECT_EQ(slots(tip), expected);
    // The table holds four rows although this page shows three: the row for attribute 4 waits for
    // the level-up page.
    ASSERT_EQ(tip->getAttributeRows().size(), 4u);
    // In a row, key 1 is the name, 2 the current value and 3 the increase, here 8 - 5 = 3 with the
    // percent sign kept.
    EXPECT_EQ(tip->getAttributeRows()[1].at(3), "+3%");
    EXPECT_EQ(tip->getAttributeRows()[3].at(1), "快速扩容");
    // Without a current value the key is absent, not empty, so reading it with at() would throw.
    EXPECT_EQ(tip->getAttributeRows()[3].count(2), 0u);
}

TEST_F(StarCardTipsTest, LevelUpPageGatesOnStarLightAndColoursTheMaterials) {
    own("item43", 2);                                  // exactly the need; "item44" not owned at all
    Global::instance()->ownPlayer.res.starlight = 30;  // the level-2 row's cost
    StarCardTips* tip = openTip(cardAt(2, 1));
    ASSERT_NE(tip, nullptr);
    tip->on_btn_LevelUp(nullptr, 0);
    EXPECT_EQ(tip->getPage(), StarCardTips::kLevelUp);
    EXPECT_FALSE(tip->getDescriptionLayer()->isVisible());
    EXPECT_TRUE(tip->getLevelUpLayer()->isVisible());
    EXPECT_FALSE(tip->getLevelUpButton()->isEnabled());
    // Having exactly the cost is enough: 30 of 30 is green, and 29 below turns it red.
    EXPECT_EQ(shown(tip->getStarValueLabel()), "30@green");
    // The missing "item44" does not switch the button off. Only the star light does; materials
    // just change colour.
    EXPECT_TRUE(tip->getLevelUpOkButton()->isEnabled());
    // The brackets hold what is owned and what is needed, and a slot without a material stays
    // blank.
    const std::vector<std::string> needs = {"材料1：升星石@white|[ 2 / 2 ]@green",
                                            "材料2：星光水晶@white|[ 0 / 1 ]@red", "|"};
    EXPECT_EQ(materials(tip->getLevelUpLayer()), needs);
    // The increases show, and the attribute the next level adds takes the value column in green.
    const std::vector<std::string> attributes = {"奢华度@white|+7@cyan|+1@green",
                                                 "小费收入@white|+5%@cyan|+3%@green",
                                                 "幸运@white|+2@cyan|+0@green",
                                                 "快速扩容@green|+4@green|",
                                                 "||",
                                                 "||"};
    // Attribute 6 is 2 at both levels and still shows "+0", so an increase of zero is not the same
    // as none.
    EXPECT_EQ(slots(tip), attributes);

    Global::instance()->ownPlayer.res.starlight = 29;
    // The player's star light changed while the page was open; setting the same page again reads
    // it anew.
    tip->setType(StarCardTips::kLevelUp);
    EXPECT_EQ(shown(tip->getStarValueLabel()), "30@red");
    EXPECT_FALSE(tip->getLevelUpOkButton()->isEnabled());
}

TEST_F(StarCardTipsTest, TopLevelLeadsToTheTypeUpPageAndTheTopQualityStops) {
    // One coin short of the 500 the rank-1 row asks for.
    Global::instance()->ownPlayer.res.coins = 499;
    StarCardTips* tip = openTip(cardAt(5, 1));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->getLevelUpButton()->isEnabled());
    // At level 5 there is no next level row, so the same button opens the type-up page.
    tip->on_btn_LevelUp(nullptr, 0);
    EXPECT_EQ(tip->getPage(), StarCardTips::kTypeUp);
    EXPECT_TRUE(tip->getTypeUpLayer()->isVisible());
    EXPECT_EQ(shown(tip->getCoinsLabel()), "500@red");
    // Coins short only colour the cost: both type-up buttons stay usable.
    EXPECT_TRUE(tip->getTypeUpOkButton()->isEnabled());
    EXPECT_TRUE(tip->getCoinsTypeUpOkButton()->isEnabled());
    const std::vector<std::string> needs = {"材料1：星光水晶@white|[ 0 / 3 ]@red", "|", "|"};
    EXPECT_EQ(materials(tip->getTypeUpLayer()), needs);
    // No level 6: no increases, and nothing without a current value is listed.
    const std::vector<std::string> attributes = {"奢华度@white|+10@cyan|",
                                                 "小费收入@white|+14%@cyan|",
                                                 "快速扩容@white|+4@cyan|",
                                                 "幸运@white|+2@cyan|",
                                                 "||",
                                                 "||"};
    // The values are 5 + 5 = 10 and 3 x 5 - 1 = 14. Attribute 4 stands before 6 here although the
    // config row lists 6 first.
    EXPECT_EQ(slots(tip), attributes);
    // The first tip is closed before the same card is changed to rank 4 for the next one.
    tip->btn_btn_Close(nullptr, 0);

    tip = openTip(cardAt(5, 4));
    ASSERT_NE(tip, nullptr);
    // With the top level and the top quality reached, neither page has anything to offer, so the
    // button is off.
    EXPECT_FALSE(tip->getLevelUpButton()->isEnabled());
}

TEST_F(StarCardTipsTest, ConfirmationsReachTheLogicAndCloseTheTipOnlyOnOk) {
    own("item43", 2);
    own("item44", 1);
    Global::instance()->ownPlayer.res.starlight = 100;
    StarCardTips* tip = openTip(cardAt(2, 1));
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getDimLayer(), nullptr);
    // The dim layer is a sibling of the tip and not its child, so closing the tip has to remove it
    // separately.
    EXPECT_EQ(tip->getDimLayer()->getParent(), holder);
    EXPECT_EQ(tip->getDimLayer()->getOpacity(), 215);
    tip->on_btn_LevelUp(nullptr, 0);

    // Cancel closes only the box.
    tip->on_btn_LevelupOK(nullptr, 0);
    MsgBoxWin* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(textOf(box), "是否消耗指定材料升级星卡?");
    box->on_back_click(nullptr, 0);
    ASSERT_TRUE(tipOpen());
    EXPECT_EQ(tip->getPage(), StarCardTips::kLevelUp);
    // Only the query from the setup was sent, so cancelling reached no server action.
    EXPECT_EQ(server.requestCount(), 1u);

    // OK sends the level-up for the card's code and closes the tip with its dim layer.
    tip->on_btn_LevelupOK(nullptr, 0);
    box = openBox();
    ASSERT_NE(box, nullptr);
    // The reply is scripted before the click because the click sends the request. Its empty list
    // changes no items.
    server.script("starCardLvUp", R"({"ret":"0","p":[]})");
    box->on_ok_click(nullptr, 0);
    // The tip closes on the click itself, before the reply is handled.
    EXPECT_FALSE(tipOpen());
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    ASSERT_TRUE(settle(2));
    ASSERT_EQ(server.requestsNamed("starCardLvUp").size(), 1u);
    EXPECT_EQ(server.requestsNamed("starCardLvUp")[0].params()["code"], "t1");
    // The level rises from 2 to 3 once the reply has been settled.
    EXPECT_EQ(card()->level, 3);
}

TEST_F(StarCardTipsTest, EachConfirmationNamesItsPriceAndNotification) {
    // One row for each confirmation: the handler to press, the stock it starts from, and the box
    // and request it must lead to.
    struct Case {
        const char* what;
        void (StarCardTips::*press)(engine::Ref*, engine::ControlEvent);
        int held;  // "item44" held; the rank-1 rise asks for three at 50 each
        const char* okName;
        const char* text;  // plain or, for the break, the colour label's words
        const char* request;
    };
    // The first two rows send the same request name, and the checks after the loop rely on their
    // order. The gold row holds one of three, so its text names (3 - 1) x 50 = 100.
    const Case cases[] = {
        {"type-up", &StarCardTips::on_btn_TypeupOK, 3, StarCardTips::kTypeUpOk, "是否消耗指定材料突破星卡?",
         "starCardQualityUp"},
        {"gold type-up", &StarCardTips::on_btn_CoinsTypeupOK, 1, StarCardTips::kCoinsTypeUpOk,
         "是否消耗 100金币 对 星卡-[星甲] 进行突破?", "starCardQualityUp"},
        {"break", &StarCardTips::on_btn_Break, 0, StarCardTips::kBreakOk, "是否拆分星卡  [普通] 星甲 ?",
         "starCardResolve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own("item44", c.held);
        // Level 5 makes the level-up button open the type-up page, where the first two handlers
        // belong. Setting the card again also gives each round the same start.
        StarCardTips* tip = openTip(cardAt(5, 1));
        ASSERT_NE(tip, nullptr);
        tip->on_btn_LevelUp(nullptr, 0);
        (tip->*c.press)(nullptr, 0);
        MsgBoxWin* box = openBox();
        ASSERT_NE(box, nullptr);
        // The box passes on a notification name and the card's code as its object, so the text,
        // the name and the code must agree.
        EXPECT_EQ(box->getOkName(), c.okName);
        EXPECT_EQ(dynamic_cast<engine::String*>(box->getOkObject())->getString(), "t1");
        // The break's question is built from coloured pieces and has no plain text to compare, so
        // its words are gathered from the label tree.
        EXPECT_EQ(box->getColorLabel() ? allText(box->getColorLabel()) : textOf(box), c.text);
        // The count is taken per round, since the second row's request name was already used by
        // the first.
        const std::size_t before = server.requestsNamed(c.request).size();
        server.script(c.request, R"({"ret":"7"})");  // refused: the card stays as it is
        box->on_ok_click(nullptr, 0);
        EXPECT_FALSE(tipOpen());
        ASSERT_TRUE(settle(server.requestCount()));
        EXPECT_EQ(server.requestsNamed(c.request).size(), before + 1);
        // A refusal may leave its own box open. openBox() returns the first unanswered one, so it
        // would be mistaken for the next round's confirmation.
        if (MsgBoxWin* refusal = openBox()) refusal->on_ok_click(nullptr, 0);
    }
    // The first request came from the materials row and the second from the gold row, so the types
    // must be "1" and then "2".
    EXPECT_EQ(server.requestsNamed("starCardQualityUp")[0].params()["type"], "1");
    EXPECT_EQ(server.requestsNamed("starCardQualityUp")[1].params()["type"], "2");
}

TEST_F(StarCardTipsTest, OutsideTapClosesOnlyATipThatShowsACard) {
    StarCardTips* tip = openTip(cardAt(1, 1));
    ASSERT_NE(tip, nullptr);
    // The move leaves the corner at (5, 5) outside the tip's background, so the two taps below
    // test different areas.
    tip->setPosition(600, 400);
    step(0);
    tapNode(tip->getBackground());
    EXPECT_TRUE(tipOpen());
    engine::InputDriver::tap(5, 5);
    EXPECT_FALSE(tipOpen());

    // No card, or a card without its row: nothing is shown or read, and only the close button closes it.
    testsupport::LogCapture logs;
    engine::RefPtr<StarCard> rowless(new StarCard());
    // new already gives one reference and the RefPtr adds another; releasing the first leaves the
    // RefPtr as the only owner.
    rowless->release();
    rowless->code = "t9";
    rowless->owned = true;
    // The cast gives both entries the same type, which the braced list needs. The card without a
    // row is owned, so ownership alone is not enough to show it.
    for (StarCard* shownCard : {static_cast<StarCard*>(nullptr), rowless.get()}) {
        tip = openTip(shownCard);
        ASSERT_NE(tip, nullptr);
        // A card without its row is dropped like a null one, so the handlers pressed below have no
        // card to work on.
        EXPECT_EQ(tip->getSelectCard(), nullptr);
        EXPECT_EQ(tip->getNameLabel()->getString(), "");
        engine::InputDriver::tap(5, 5);
        EXPECT_TRUE(tipOpen());
        tip->on_btn_LevelUp(nullptr, 0);
        tip->on_btn_Break(nullptr, 0);
        EXPECT_EQ(openBox(), nullptr);
        tip->btn_btn_Close(nullptr, 0);
        EXPECT_FALSE(tipOpen());
    }
    int missing = 0;
    for (const auto& line : logs.lines()) missing += line.text == "没有找到卡牌!";
    // Two lines in all for the two rounds, so pressing the handlers without a card does not repeat
    // the message.
    EXPECT_EQ(missing, 2);
}
