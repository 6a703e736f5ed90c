// The code-built decorate-mode bar and its icons: categories and pages, pending bookings with their signs,
// and the icon's checks of level, money and the covering shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/GameMap.h"
#include "club/Item.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/UIBuyLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "data/ConfigLogic.h"
#include "engine/scene/Sprite.h"
#include "support/ClubFixture.h"
#include "support/DecorationBundle.h"

namespace {

// Each test starts from a small decoration bundle and a player at level 30 with 5000 coins and 300
// cash, and the expected totals below are worked out from these. The bar keeps pending amounts for
// coins, gold and luxury, where gold is paid from the player's cash. Its create() also registers
// it in Global, which is how an icon made on its own in a test still books on it.
class BuyBarTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        ASSERT_TRUE(loadConfig(testsupport::decorationBundle()));
        PlayerRes& res = Global::instance()->ownPlayer.res;
        res.level = 30;
        res.coins = 5000;
        res.cash = 300;
    }
    // Notes the icon count, presses page down and stops when the page no longer moves: 13 rows
    // give 6, 6, 1. It counts from the page shown, so call it on page 1, and it leaves the bar on
    // the last page. The guard ends the loop after ten pages should paging never stop.
    static std::vector<int> pageSizes(UIBuyLayer* bar) {
        std::vector<int> sizes;
        for (int guard = 0; guard < 10; ++guard) {
            sizes.push_back(static_cast<int>(bar->getIcons().size()));
            const int page = bar->getPage();
            bar->onPageDownBtnClicked(nullptr);
            if (bar->getPage() == page) break;
        }
        return sizes;
    }
    // An empty result stands for no icons as well as for an icon without an Item under the tag, so
    // a comparison with a real code fails in both cases instead of crashing.
    static std::string firstIconCode(UIBuyLayer* bar) {
        if (bar->getIcons().empty()) return "";
        auto* item = dynamic_cast<Item*>(bar->getIcons().front()->getChildByTag(UIBuyLayer::kIconItemTag));
        return item ? item->getConfig().code : "";
    }
    // The lookup is dereferenced unchecked, so the code must exist in the bundle loaded by SetUp.
    static const BuildConfig& row(const char* code) { return *ConfigLogic::create()->getBuildConfigByCode(code); }
};

}  // namespace

// The button names and the row types differ: floor shows "dance", lighting "ornament" and other
// "sound". The row counts cover the edges of a page: exactly six rows stay on one page, seven open
// a second.
TEST_F(BuyBarTest, EachCategoryPagesItsRowsBySix) {
    struct Case {
        void (UIBuyLayer::*press)(engine::Ref*);
        const char* type;
        int rows;
        std::vector<int> pages;
    } cases[] = {
        {&UIBuyLayer::onFloorBtnClicked, "dance", 13, {6, 6, 1}},
        {&UIBuyLayer::onLightingBtnClicked, "ornament", 5, {5}},
        {&UIBuyLayer::onBarBtnClicked, "bar", 6, {6}},
        {&UIBuyLayer::onChairBtnClicked, "chair", 8, {6, 2}},
        {&UIBuyLayer::onOtherBtnClicked, "sound", 7, {6, 1}},
        {&UIBuyLayer::onWallBtnClicked, "wall", 2, {2}},
    };
    UIBuyLayer* bar = UIBuyLayer::create();
    EXPECT_EQ(Global::instance()->buyLayer, bar);
    // Building the bar is enough to switch the club to mode 2, even before it is added to a scene.
    EXPECT_EQ(Global::instance()->clubMode, 2);
    EXPECT_EQ(bar->getCategoryType(), "wall");
    for (const Case& c : cases) {
        (bar->*c.press)(nullptr);
        EXPECT_EQ(bar->getCategoryType(), c.type);
        EXPECT_EQ(bar->getItemCount(), c.rows) << c.type;
        EXPECT_EQ(bar->getPageCount(), static_cast<int>(c.pages.size())) << c.type;
        EXPECT_EQ(pageSizes(bar), c.pages) << c.type;
        // Page down on the last page did nothing; walk back up, and page up on page 1 does nothing.
        EXPECT_EQ(bar->getPage(), static_cast<int>(c.pages.size())) << c.type;
        while (bar->getPage() > 1) bar->onPageUpBtnClicked(nullptr);
        // The loop above brought the bar to page 1, so this press is the one that must do nothing.
        // The next category is then also counted from page 1.
        bar->onPageUpBtnClicked(nullptr);
        EXPECT_EQ(bar->getPage(), 1) << c.type;
        EXPECT_EQ(static_cast<int>(bar->getIcons().size()), c.pages.front()) << c.type;
    }
}

// Page p starts at row 6 * (p - 1), so page 3 opens with dn_12.
TEST_F(BuyBarTest, ANewPageStartsAfterTheRowsOfTheLastAndTheCurrentCategoryKeepsItsPage) {
    UIBuyLayer* bar = UIBuyLayer::create();
    bar->onFloorBtnClicked(nullptr);
    EXPECT_EQ(firstIconCode(bar), "dn_0");
    bar->onPageDownBtnClicked(nullptr);
    EXPECT_EQ(firstIconCode(bar), "dn_6");
    bar->onPageDownBtnClicked(nullptr);
    EXPECT_EQ(firstIconCode(bar), "dn_12");
    bar->onPageUpBtnClicked(nullptr);
    EXPECT_EQ(firstIconCode(bar), "dn_6");
    // Pressing the button of the category already shown must not throw the player back to page 1.
    bar->onFloorBtnClicked(nullptr);
    EXPECT_EQ(bar->getPage(), 2);
    EXPECT_EQ(firstIconCode(bar), "dn_6");
}

// The page stays 1 while the page count is 0, so page down must not rely on the two being equal to
// know that it is at the end.
TEST_F(BuyBarTest, AnEmptyCategoryHasNoPagesAndPagingDoesNothing) {
    // Replaces the bundle of SetUp, and has to come before the bar, which fills its icons while
    // being created.
    ASSERT_TRUE(loadConfig("{}"));
    UIBuyLayer* bar = UIBuyLayer::create();
    EXPECT_EQ(bar->getItemCount(), 0);
    EXPECT_EQ(bar->getPageCount(), 0);
    EXPECT_TRUE(bar->getIcons().empty());
    bar->onPageDownBtnClicked(nullptr);
    bar->onPageUpBtnClicked(nullptr);
    EXPECT_EQ(bar->getPage(), 1);
    EXPECT_TRUE(bar->getIcons().empty());
}

// Bookings of one currency add up from step to step: coins go -200, 0, 50. The text carries the
// minus but no plus, and a total of zero shows neither text nor sign. The vip level is set to show
// that amounts are booked unscaled.
TEST_F(BuyBarTest, BookingsShowTheSignOfThePendingTotalAndNoVipFactor) {
    Global::instance()->ownPlayer.vip = 3;
    struct Step {
        int which, amount;
        const char* text;
        bool plus, minus;
        int pending;
    } steps[] = {
        {UIBuyLayer::kCoins, -200, "-200", false, true, -200}, {UIBuyLayer::kCoins, 200, "", false, false, 0},
        {UIBuyLayer::kCoins, 50, "50", true, false, 50},       {UIBuyLayer::kGold, -50, "-50", false, true, -50},
        {UIBuyLayer::kLuxury, 7, "7", true, false, 7},         {UIBuyLayer::kLuxury, -7, "", false, false, 0},
    };
    UIBuyLayer* bar = UIBuyLayer::create();
    for (const Step& s : steps) {
        if (s.which == UIBuyLayer::kCoins) bar->setTempMoney(s.amount);
        else if (s.which == UIBuyLayer::kGold) bar->setTempGold(s.amount);
        else bar->setTempCostlyDegree(s.amount);
        // Indexed by which, so the order must match the values of kCoins, kGold and kLuxury.
        const int pending[] = {bar->pendingCoins, bar->pendingGold, bar->pendingLuxury};
        EXPECT_EQ(pending[s.which], s.pending) << s.which << " " << s.amount;
        EXPECT_EQ(bar->changeText(s.which), s.text) << s.which << " " << s.amount;
        EXPECT_EQ(bar->plusShown(s.which), s.plus) << s.which << " " << s.amount;
        EXPECT_EQ(bar->minusShown(s.which), s.minus) << s.which << " " << s.amount;
    }
    // 5000 - 200 + 200 + 50 coins and 300 - 50 gold: the available amounts include what is
    // pending.
    EXPECT_EQ(bar->availableCoins, 5050);
    EXPECT_EQ(bar->availableGold, 250);
}

// ch_coin costs 200 and adds 3 luxury. With 200 coins the click books both and places the chair at
// once; with 199 it shows a message and leaves the bookings and the layer as they were.
TEST_F(BuyBarTest, AnIconBuysWithExactlyItsPriceAndRefusesOneCoinLess) {
    showClub();
    UIBuyLayer* bar = UIBuyLayer::create();
    Global::instance()->ownPlayer.res.coins = 200;
    Item* chair = Item::create(row("ch_coin"));
    ASSERT_NE(chair, nullptr);
    const std::size_t before = Global::instance()->itemObjectLayer->items().size();
    chair->onClickedCallBack(nullptr);
    EXPECT_EQ(bar->pendingCoins, -200);
    EXPECT_EQ(bar->pendingLuxury, 3);
    EXPECT_EQ(Global::instance()->itemObjectLayer->items().size(), before + 1);
    EXPECT_TRUE(engine::shownMessageBoxes().empty());

    Global::instance()->ownPlayer.res.coins = 199;
    chair->onClickedCallBack(nullptr);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    // The wording crosses the field names: coins are called 钞票 (banknotes), and cash is called 金币
    // (gold coins) in the messages further down.
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "钞票不足");
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "钞票购买");
    EXPECT_EQ(bar->pendingCoins, -200);
    EXPECT_EQ(Global::instance()->itemObjectLayer->items().size(), before + 1);

    Global::instance()->ownPlayer.res.cash = 24;
    Item::create(row("ch_gold"))->onClickedCallBack(nullptr);
    // Message boxes pile up within the test, so the refusal for gold is the second entry.
    ASSERT_EQ(engine::shownMessageBoxes().size(), 2u);
    EXPECT_EQ(engine::shownMessageBoxes()[1].text, "金币不足");
    EXPECT_EQ(engine::shownMessageBoxes()[1].title, "金币购买");
    EXPECT_EQ(bar->pendingGold, 0);
}

// Two refusals come without a message, unlike a lack of money: the wall already on show and an
// item above the player's level of 30. They run first, while no wall is pending, so that a preview
// started by either would be noticed.
TEST_F(BuyBarTest, TheShownWallAndALockedLevelAreRefusedSilentlyAndANewWallPreviews) {
    showClub();
    UIBuyLayer* bar = UIBuyLayer::create();
    ASSERT_EQ(Global::instance()->gameMap->getWallLayerName(), "wall0");
    Item::create(row("wa_shown"))->onClickedCallBack(nullptr);
    Item::create(row("ch_lock"))->onClickedCallBack(nullptr);
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
    EXPECT_EQ(bar->pendingCoins, 0);
    EXPECT_EQ(Global::instance()->gameMap->getPendingWall(), nullptr);

    Item::create(row("wa_new"))->onClickedCallBack(nullptr);
    // The new wall waits on the map as pending while its price of 60 is booked on the bar.
    ASSERT_NE(Global::instance()->gameMap->getPendingWall(), nullptr);
    EXPECT_EQ(Global::instance()->gameMap->getPendingWall()->code, "wa_new");
    EXPECT_EQ(bar->pendingCoins, -60);
    EXPECT_EQ(bar->pendingLuxury, 0);
}

TEST_F(BuyBarTest, OkAndCancelLeaveForTheNewerMainMenuWithoutAsking) {
    for (bool ok : {true, false}) {
        GameScene* club = showClub();
        UIBuyLayer* bar = UIBuyLayer::create();
        club->addChild(bar);
        // Leaves a booking open, so that both ways out are tried with a change still pending.
        bar->setTempMoney(-30);
        // Both buttons take the bar out of the club, and this reference keeps it alive for the
        // getParent check afterwards.
        engine::RefPtr<UIBuyLayer> keep(bar);
        if (ok) bar->onOkBtnClicked(nullptr);
        else bar->onCancelBtnClicked(nullptr);
        EXPECT_EQ(bar->getParent(), nullptr) << ok;
        // The menu must be in the club as soon as the press returns, with no question in between,
        // and the mode goes from the bar's 2 back to 0.
        EXPECT_EQ(childrenOf<UINewMainGameMenuLayer>(club).size(), 1u) << ok;
        EXPECT_EQ(Global::instance()->clubMode, 0) << ok;
    }
}
