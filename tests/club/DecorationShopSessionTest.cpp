// The decoration shop against the test game server: a piece bought in the shop stands in the club as an
// unsaved item, the save sends it in "addBuilds" and the club then holds it under its server id; a refused
// reply leaves neither the club nor the storage with it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/FitmentBuyItemCellWin.h"
#include "club/FitmentBuyTip.h"
#include "club/FitmentBuyWin.h"
#include "club/FitmentItemButtonWin.h"
#include "club/FitmentRootWin.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/ViewMain.h"
#include "support/PlayerSession.h"

namespace {

constexpr int kOrnament = 7;
constexpr const char* kBought = "or04";  // 23 coins, level 13: within the returning player's reach

class DecorationShopSessionTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
        // New records get server ids 9601, 9602 ... under the tmpIDs they were sent with.
        server.setHandler("addBuilds", [](const RecordedRequest& r) {
            nlohmann::ordered_json out = {{"ret", "0"}, {"p", nlohmann::ordered_json::array()}};
            int id = 9601;
            for (const auto& entry : r.params())
                out["p"].push_back({{"id", std::to_string(id++)}, {"tmpID", entry["tmpID"]}});
            return Reply::json(out.dump());
        });
    }

    static Global* hub() { return Global::instance(); }
    static int nodesOf(const std::string& code) {
        int n = 0;
        for (ItemObject* item : hub()->itemObjectLayer->items()) n += item->code == code ? 1 : 0;
        return n;
    }

    // Decorate mode from the main screen, the shop's ornaments, one bought and put down on a free tile.
    ItemObject* buyAndPlace() {
        EXPECT_NE(hub()->viewMain, nullptr);
        if (!hub()->viewMain) return nullptr;
        hub()->viewMain->menuLogic(2);
        FitmentRootWin* window = hub()->fitmentRootWin;
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        window->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        FitmentBuyWin* shop = hub()->fitmentBuyWin;
        EXPECT_NE(shop, nullptr);
        if (!shop) return nullptr;
        shop->getCategoryButton(kOrnament)->press();
        for (int i = 0; i < 20 && shop->loading; ++i) step(FitmentBuyWin::kLoadInterval);
        FitmentBuyItemCellWin* cell = nullptr;
        for (FitmentBuyItemCellWin* c : childrenOf<FitmentBuyItemCellWin>(shop->getItemContainer()))
            if (c->getRow().code == kBought) cell = c;
        EXPECT_NE(cell, nullptr);
        if (!cell) return nullptr;
        cell->onBuyBtnClicked(nullptr, engine::kControlEventTouchDown);
        cell->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        std::vector<FitmentBuyTip*> tips = childrenOf<FitmentBuyTip>(cell);
        EXPECT_EQ(tips.size(), 1u);
        if (tips.empty()) return nullptr;
        tips[0]->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        step(0);
        EXPECT_EQ(hub()->fitmentBuyWin, nullptr);
        auto* item = dynamic_cast<ItemObject*>(hub()->itemObjectManager->newItems->lastObject());
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        EXPECT_EQ(item->code, kBought);
        EXPECT_EQ(window->pendingCoins, -23);
        // What a drag that ends on a free tile does.
        for (int x = 1; x < 12 && item->state != 1; ++x)
            for (int y = 1; y < 12 && item->state != 1; ++y)
                if (item->isPutDown(engine::Point(static_cast<float>(x), static_cast<float>(y)))) {
                    item->tile = engine::Point(static_cast<float>(x), static_cast<float>(y));
                    item->state = 1;
                    item->setTiledCollideType(item->tile, 1);
                    item->reviseItemPosition(item->tile);
                    item->inMisplacedList = false;
                    hub()->movedItems->removeObject(item);
                }
        EXPECT_EQ(item->state, 1);
        return item;
    }
};

}  // namespace

TEST_F(DecorationShopSessionTest, APieceBoughtInTheShopIsPlacedAndTheSaveSendsIt) {
    const int before = BuildLogic::create()->getBuildCount(kBought);
    const int shownBefore = nodesOf(kBought);
    ItemObject* item = buyAndPlace();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(nodesOf(kBought), shownBefore + 1);  // in the club before any request
    const engine::Point tile = item->tile;
    const int tmpId = item->clientId;
    server.clearRequests();
    hub()->fitmentRootWin->okLogic();
    ASSERT_TRUE(settle(1));
    step(0.1f);
    ASSERT_EQ(server.requestsNamed("addBuilds").size(), 1u);
    const nlohmann::ordered_json sent = server.requestsNamed("addBuilds")[0].params();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["code"], kBought);
    EXPECT_EQ(sent[0]["pack"], "0");
    EXPECT_EQ(sent[0]["x"], std::to_string(static_cast<int>(tile.x)));
    EXPECT_EQ(sent[0]["y"], std::to_string(static_cast<int>(tile.y)));
    EXPECT_EQ(sent[0]["tmpID"], std::to_string(tmpId));
    // The club holds it under its server id, on its tile.
    EXPECT_EQ(BuildLogic::create()->getBuildCount(kBought), before + 1);
    ASSERT_NE(BuildLogic::create()->getBuildByID(9601), nullptr);
    EXPECT_EQ(BuildLogic::create()->getBuildByID(9601)->code, kBought);
    ItemObject* saved = nullptr;
    for (ItemObject* node : hub()->itemObjectLayer->items())
        if (node->id == 9601) saved = node;
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->tile, tile);
    EXPECT_EQ(hub()->itemObjectManager->newItems->count(), 0u);
}

TEST_F(DecorationShopSessionTest, ARefusedPurchaseAddsNothingToTheClubOrTheStorage) {
    const int before = BuildLogic::create()->getBuildCount(kBought);
    const int shownBefore = nodesOf(kBought);
    const unsigned int storedBefore = hub()->itemObjectManager->storageList->count();
    ASSERT_NE(buyAndPlace(), nullptr);
    server.clearRequests();
    server.script("addBuilds", R"({"ret":"9"})");
    hub()->fitmentRootWin->okLogic();
    ASSERT_TRUE(settle(1));
    ASSERT_TRUE(settle(2));  // the club read again
    step(0.1f);
    EXPECT_EQ(server.requestsNamed("getBuilds").size(), 1u);
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码9)");
    EXPECT_EQ(BuildLogic::create()->getBuildCount(kBought), before);
    EXPECT_EQ(nodesOf(kBought), shownBefore);
    EXPECT_EQ(hub()->itemObjectManager->storageList->count(), storedBefore);
    EXPECT_EQ(hub()->itemObjectManager->newItems->count(), 0u);
}
