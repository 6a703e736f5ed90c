// The party drink box: what the own player may buy, and the purchase it posts.
#include <gtest/gtest.h>

#include <string>

#include "data/ConfigLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "mail/SecretaryLogic.h"
#include "party/PartyBuyWine.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

using namespace engine;

namespace {

// Opens the drink box with fixed arguments and checks which of its two purchase buttons are
// enabled, what a press posts, and which secretary picture appears. The tests put their values
// into the shared own player or the secretary cache first and open the box afterwards, since they
// check it straight after opening. The small VIP table here supplies the purchase allowance: 3 at
// level 0 and 6 at level 2.
const char* kBundle = R"({"vip": [{"lv": "0", "partyDrink": "3"}, {"lv": "2", "partyDrink": "6"}]})";

class PartyBuyWineTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The old configuration instance goes first and the table file is written before the read,
        // so the allowances come from this fixture's bundle and not from tables an earlier test
        // loaded.
        ConfigLogic::destroyInstance();
        Global::instance()->writablePath = files.writable();
        ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json",
                                                                  testsupport::withRequiredSections(kBundle)));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
    }
    PartyBuyWine* open() {
        // The single purchase costs 150 coins and the ten pack 20 gold, so the cases below sit
        // exactly on these two prices or one under them.
        PartyBuyWine* box = PartyBuyWine::show(scene(), "wine7", "红酒", 150, 20, "红酒饮品配方", "1/3");
        EXPECT_NE(box, nullptr);
        return box;
    }
    bool shown() const { return !childrenOf<PartyBuyWine>(scene()).empty(); }
};

}  // namespace

TEST_F(PartyBuyWineTest, CoinsGoldAndTheVipAllowanceDisableTheButtons) {
    struct Case {
        int coins, cash, vip, bought, extra;
        bool once, ten;
    };
    // The first button needs 150 coins and fewer purchases than the VIP allowance plus the extra
    // ones. At VIP 0, 3 bought of 3 disables it, while 1 extra gives 3 of 4 and enables it. At VIP
    // 2, 5 of 6 passes, and 7 of 6 + 1 does not. The ten button follows the gold alone: it stays
    // enabled with the allowance used up.
    const Case cases[] = {
        {150, 20, 0, 0, 0, true, true}, {149, 20, 0, 0, 0, false, true}, {150, 19, 0, 0, 0, true, false},
        {0, 0, 0, 0, 0, false, false},  {150, 20, 0, 3, 0, false, true}, {150, 20, 0, 3, 1, true, true},
        {150, 20, 2, 5, 0, true, true}, {150, 20, 2, 6, 0, false, true}, {150, 0, 2, 7, 1, false, false},
    };
    for (const Case& c : cases) {
        Player& own = Global::instance()->ownPlayer;
        own.res.coins = c.coins;
        own.res.cash = c.cash;
        own.vip = c.vip;
        own.res.buyTimes = c.bought;
        own.res.addBuyTimes = c.extra;
        PartyBuyWine* box = open();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getOnceButton(), nullptr);
        EXPECT_EQ(box->getOnceButton()->isEnabled(), c.once) << c.coins << " coins, " << c.bought << " bought";
        EXPECT_EQ(box->getTenButton()->isEnabled(), c.ten) << c.cash << " gold";
        // The box leaves the scene before the next case, which opens a new one for its own player
        // values.
        box->removeFromParent();
    }
}

TEST_F(PartyBuyWineTest, TheBoxShowsWhatItWasGivenAndEachPurchasePostsItsPackThenCloses) {
    Player& own = Global::instance()->ownPlayer;
    own.res.coins = 1000;
    own.res.cash = 100;
    PartyBuyWine* box = open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getNameLabel()->getString(), "红酒");
    EXPECT_EQ(box->getOnceLabel()->getString(), "150");
    EXPECT_EQ(box->getTenLabel()->getString(), "20");
    EXPECT_EQ(box->getRecipeLabel()->getString(), "红酒饮品配方");
    EXPECT_EQ(box->getCountLabel()->getString(), "1/3");

    watch("party_buy_drink");
    struct Case {
        void (PartyBuyWine::*press)(Ref*, ControlEvent);
        const char* pack;
    };
    // The handlers are called directly through member pointers, without a touch. The pack value
    // tells the purchases apart: "0" for the single one, "1" for ten.
    for (const Case& c :
         {Case{&PartyBuyWine::on_btn_PartyDrink1, "0"}, Case{&PartyBuyWine::on_btn_PartyDrink10, "1"}}) {
        // Earlier posts are dropped, so the count of one below belongs to this press alone.
        forgetPosts();
        PartyBuyWine* b = open();
        (b->*c.press)(nullptr, 0);
        ASSERT_EQ(posts().size(), 1u);
        auto* purchase = dynamic_cast<Dictionary*>(posts()[0].object);
        ASSERT_NE(purchase, nullptr);
        EXPECT_EQ(purchase->count(), 2u);
        EXPECT_EQ(purchase->valueForKey("c")->getString(), "wine7");
        EXPECT_EQ(purchase->valueForKey("t")->getString(), c.pack);
        EXPECT_EQ(childrenOf<PartyBuyWine>(scene()).size(), 1u);  // the first box is still open; this one closed
    }
    forgetPosts();
    // Closing without buying must post nothing, and as this was the last open box, none remains.
    box->on_btn_Close();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(posts().empty());
}

// The secretary in the box is the picture set of her level: set 1 to level 10, set 2 from 11.
TEST_F(PartyBuyWineTest, TheSecretaryShowsThePictureSetOfHerLevel) {
    std::string frames;
    // The three 4 by 6 frames share one texture and start at x = 4, 8 and 12. Their different
    // rectangles are what lets the check below tell one set from another.
    for (int set = 1; set <= 3; ++set)
        frames += "<key>img_Secretary_" + std::to_string(set) + ".png</key><dict><key>frame</key><string>{{" +
                  std::to_string(set * 4) +
                  ",0},{4,6}}</string><key>offset</key><string>{0,0}</string><key>rotated"
                  "</key><false/><key>sourceSize</key><string>{4,6}</string></dict>";
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "secretary_sets.plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
            "<string>img_Chat_Frame_Normal.png</string></dict></dict></plist>"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("secretary_sets.plist"));
    for (auto [level, set] : {std::pair{10, 1}, std::pair{11, 2}}) {
        SCOPED_TRACE(level);
        Dictionary* record = Dictionary::create();
        record->setObject(String::create(std::to_string(level)), "level");
        SecretaryLogic::create()->updateSecretaryCache(record);
        PartyBuyWine* box = open();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getSecretary(), nullptr);
        EXPECT_TRUE(box->getSecretary()->isFrameDisplayed(
            cache->spriteFrameByName("img_Secretary_" + std::to_string(set) + ".png")));
        box->removeFromParent();
    }
}
