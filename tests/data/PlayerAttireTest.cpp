// Buying and wearing outfits over the test game server.
#include <gtest/gtest.h>

#include <string>

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "shell/hub/Global.h"
#include "shop/RefreshAttire.h"
#include "support/PlayerSession.h"

namespace {

// Runs outfit purchases against the test server and follows one reply to everything it touches:
// the box, the own player's attire and attires, the owned flag of the config row, the
// RefreshAttire callback and the BUY_ATTIRE_OVER post. Wardrobe counts the callbacks, while the
// fixture collects the posted rows. Both are hooked up after login and unhooked in TearDown before
// the fixture's members go away. Config rows are shared objects, so tests that check owned set it
// to false first.
class Wardrobe : public RefreshAttire {
public:
    void replaceAttireSucessCallBack() override { ++told; }
    int told = 0;
};

class PlayerAttireTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        PlayerLogic::create()->setRefreshAttire(&wardrobe);
        engine::NotificationCenter::getInstance()->addObserver(
            &m_listener, "BUY_ATTIRE_OVER",
            [this](engine::Ref* object) { overRows.push_back(dynamic_cast<FashionConfig*>(object)); });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_listener);
        // PlayerLogic holds a pointer to wardrobe, a member of this fixture, so it is cleared
        // before the fixture ends.
        PlayerLogic::create()->setRefreshAttire(nullptr);
        PlayerSessionTest::TearDown();
    }
    bool buy(const char* code) {
        return exchange([code] { PlayerLogic::create()->buyAttire(engine::String::create(code), 1); });
    }
    // Reads the text before removing the box. The call uses the box up, so a second call reports a
    // later box and not the same one again.
    static std::string shown() {
        MsgBoxWin* box = lastBox();
        std::string text = boxText(box);
        if (box) box->removeFromParent();
        return text;
    }

    Wardrobe wardrobe;
    // A null entry stands for a post that carried no FashionConfig, which keeps it distinct from
    // no post at all.
    std::vector<FashionConfig*> overRows;
    struct Listener : engine::Ref {
    } m_listener;
};

}  // namespace

TEST_F(PlayerAttireTest, BuyingThenWearingBothGenders) {
    struct Case {
        const char* code;
        const char* name;
    };
    for (const Case& c : {Case{"n003", "男款"}, Case{"v004", "女款"}}) {
        SCOPED_TRACE(c.code);
        FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(c.code);
        ASSERT_NE(row, nullptr);
        row->owned = false;
        Player& own = Global::instance()->ownPlayer;
        // A lone comma is the empty list. Each success appends the code and a comma, so ","
        // becomes ",n003," and then ",n003,n003,".
        own.attires = ",";
        // The counter runs on across both outfits, so each pass compares with its own starting
        // value: 0 to 2, then 2 to 4.
        const int told = wardrobe.told;
        overRows.clear();

        ASSERT_TRUE(buy(c.code));
        EXPECT_EQ(server.requestsNamed("buyAttire").back().params(),
                  nlohmann::ordered_json({{"attire", c.code}, {"type", "1"}}));
        const std::string bought = shown();
        EXPECT_NE(bought.find(c.name), std::string::npos) << bought;
        EXPECT_NE(bought.find(" 购买成功！"), std::string::npos) << bought;
        EXPECT_TRUE(row->owned);
        EXPECT_EQ(own.attire, c.code);
        EXPECT_EQ(own.attires, std::string(",") + c.code + ",");

        // The same command on an outfit now owned reports a change of clothes instead of a
        // purchase. The code is still appended a second time, and the callback and the post happen
        // again.
        ASSERT_TRUE(buy(c.code));
        EXPECT_NE(shown().find(" 换装成功！"), std::string::npos);
        EXPECT_EQ(own.attires, std::string(",") + c.code + "," + c.code + ",");
        EXPECT_EQ(wardrobe.told, told + 2);
        EXPECT_EQ(overRows, (std::vector<FashionConfig*>{row, row}));
    }
}

// Starts from a worn outfit and a filled list, so a refusal that wrote to either would show. The
// callback count and the posted rows must stay empty too.
TEST_F(PlayerAttireTest, RefusedPurchasesChangeNothing) {
    Player& own = Global::instance()->ownPlayer;
    own.attire = "n001";
    own.attires = ",n001,";
    FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode("v005");
    ASSERT_NE(row, nullptr);
    row->owned = false;
    struct Case {
        const char* reply;
        const char* box;
    };
    for (const Case& c :
         {Case{R"({"ret":"153"})", "未开通VIP无法购买VIP装扮"}, Case{R"({"ret":"30"})", "系统错误(错误码30)"}}) {
        SCOPED_TRACE(c.reply);
        server.script("buyAttire", c.reply);
        ASSERT_TRUE(buy("v005"));
        EXPECT_EQ(shown(), c.box);
        EXPECT_EQ(own.attire, "n001");
        EXPECT_EQ(own.attires, ",n001,");
        EXPECT_FALSE(row->owned);
        EXPECT_EQ(wardrobe.told, 0);
        EXPECT_TRUE(overRows.empty());
    }
}

// No config row belongs to this code, so there is nothing to mark as owned. The outfit is worn all
// the same, the callback fires once and the post carries null.
TEST_F(PlayerAttireTest, OutfitWithoutRowStillWearsAndPostsNoRow) {
    ASSERT_TRUE(buy("nplayer15"));
    EXPECT_EQ(Global::instance()->ownPlayer.attire, "nplayer15");
    EXPECT_EQ(overRows, std::vector<FashionConfig*>{nullptr});
    EXPECT_EQ(wardrobe.told, 1);
}
