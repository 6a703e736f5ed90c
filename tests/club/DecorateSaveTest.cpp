// Decorate mode's save and discard against the test game server: which records go in "addBuilds" and
// "saveBuilds" in which order, what floating items become, cancel and recover-all, the completion box only
// after the whole chain, and the decorate window's figures, labels and misplaced-item guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/FitmentRootWin.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "data/ConfigLogic.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/MsgBoxByFitment.h"
#include "shell/nav/MsgBoxBySec.h"
#include "support/ClubFixture.h"

namespace {

// Runs decorate mode from the opened window to the rebuilt club. SetUp loads the configuration,
// shows the own club from a bundled reply and opens the decorate window; the tests then move, buy,
// store or sell items through helpers that imitate the player's drags and finish with okLogic or
// cancelLogic. The item layer, the change tracker, the misplaced list and the club mode are all
// shared through the hub. Requests are answered asynchronously, so a save has to be followed by
// settle for its requests and a step before records, nodes and boxes are checked.
class DecorateSaveTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/files/json/all.json");
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(loadConfig(text.str()));
        Global* hub = Global::instance();
        hub->ownPlayer.res.level = 30;
        hub->ownPlayer.res.coins = 5000;
        hub->ownPlayer.res.cash = 3000;
        // The own club, read once from the bundled reply.
        BuildLogic::create()->loaded = false;
        // Kept because the tests that open the window a second time need the same scene as its
        // parent.
        club = showClub();
        ASSERT_TRUE(settle(1));
        // The read of the club is dropped from the log, so that settle and the request lists in
        // the tests count from the first save request.
        server.clearRequests();
        // New records get server ids 9601, 9602 ... under the tmpIDs they were sent with.
        server.setHandler("addBuilds", [](const RecordedRequest& r) {
            nlohmann::ordered_json out = {{"ret", "0"}, {"p", nlohmann::ordered_json::array()}};
            // Local to the call, so numbering starts again with each request and follows the order
            // of the entries: tmpIDs -2 and -1 come back as 9601 and 9602.
            int id = 9601;
            for (const auto& entry : r.params())
                out["p"].push_back({{"id", std::to_string(id++)}, {"tmpID", entry["tmpID"]}});
            return Reply::json(out.dump());
        });
        window = dynamic_cast<FitmentRootWin*>(
            Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader(), club));
        ASSERT_NE(window, nullptr);
        // Copies the player's figures into the window, so it has to run after they are set above.
        window->initData();
    }

    static ItemObjectManager* tracker() { return Global::instance()->itemObjectManager; }
    // Finds an item by its server id, or gives null. A purchase carries the unsaved id until its
    // reply arrives, so it cannot be found by a server id before that. The pointer is not owned
    // and goes stale when the club is rebuilt; look the item up again after a save or a cancel.
    static ItemObject* node(int id) {
        for (ItemObject* item : Global::instance()->itemObjectLayer->items())
            if (item->id == id) return item;
        return nullptr;
    }
    static int countOf(const std::string& type) {
        int n = 0;
        for (ItemObject* item : Global::instance()->itemObjectLayer->items()) n += item->type == type ? 1 : 0;
        return n;
    }
    // What a drag that ends on a free tile does.
    static void putOn(ItemObject* item, int c, int r) {
        // Frees the old tile before the item's tile is overwritten, and only if the item stands
        // there (state 1). A floating item holds no tile, and clearing one for it could free a
        // tile that another item occupies.
        if (item->state == 1) item->setTiledCollideType(item->tile, 0);
        item->tile = engine::Point(static_cast<float>(c), static_cast<float>(r));
        item->state = 1;
        item->setTiledCollideType(item->tile, 1);
        item->reviseItemPosition(item->tile);
        // Only items the server knows are recorded as changed and go in "saveBuilds"; a purchase
        // is sent whole in "addBuilds", so its moves need no record.
        if (item->id != Building::kUnsavedId) tracker()->recordChangedOldItemObject(item);
    }
    // A drag that ends where the item may not stand.
    static void leaveFloating(ItemObject* item) {
        // The collision mark is taken off, but the item keeps its last tile value; state 0 is what
        // says that it is not standing there.
        if (item->state == 1) item->setTiledCollideType(item->tile, 0);
        item->state = 0;
        if (item->id != Building::kUnsavedId) tracker()->recordChangedOldItemObject(item);
    }
    // A purchase from the shop, floating at the door (not on the misplaced list).
    static ItemObject* buy(const char* code) {
        ItemObject* item = ItemObject::create();
        // The true keeps the item off the hub's misplaced list; the misplaced-item test passes
        // false and finds it there.
        item->initialize(*ConfigLogic::create()->getBuildConfigByCode(code), true);
        return item;
    }
    // A stored record taken out of the depot, at the door.
    ItemObject* takeOut(int id) {
        // The id must be that of an existing record, as the result is passed on without a null
        // check.
        auto* b = BuildLogic::create()->getBuildByID(id);
        ItemObject* item = ItemObject::create();
        item->initialize(b, true, true);
        return item;
    }
    std::vector<MsgBoxByFitment*> completionBoxes() const {
        return childrenOf<MsgBoxByFitment>(director()->getRunningScene());
    }
    bool anyBoxSays(const std::string& text) const {
        // Compares the whole text of a box, so a message with anything added to it does not match.
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene()))
            if (textOf(box) == text) return true;
        return false;
    }
    // The furniture requests sent, in order (the club shown again also asks for its garbage, which is
    // no write of furniture).
    std::vector<std::string> requestNames() const {
        std::vector<std::string> names;
        for (const RecordedRequest& r : server.requests())
            if (r.name != "getGarbages") names.push_back(r.name);
        return names;
    }
    static nlohmann::ordered_json entryFor(const nlohmann::ordered_json& params, const std::string& id) {
        for (const auto& e : params)
            if (e.contains("id") && e["id"] == id) return e;
        return nullptr;
    }

    GameScene* club = nullptr;
    // Not owned, and stale once a save or cancel has closed the window; a test that goes on
    // afterwards has to open a new one and store it here.
    FitmentRootWin* window = nullptr;
};

}  // namespace

TEST_F(DecorateSaveTest, OkWithoutChangesSendsNothingAndRebuildsTheClub) {
    ItemObject* before = node(9007);
    ASSERT_NE(before, nullptr);
    // Holding the old node keeps its memory in use. Were it freed, a new node could get the same
    // address and the comparison below would fail although the club was rebuilt.
    engine::RefPtr<ItemObject> old(before);
    window->okLogic();
    step(0.1f);
    EXPECT_TRUE(requestNames().empty());
    EXPECT_NE(node(9007), old.get());  // fresh nodes from the kept records
    EXPECT_EQ(Global::instance()->fitmentRootWin, nullptr);
    // 1 is the normal club, 2 is decorate mode.
    EXPECT_EQ(Global::instance()->clubMode, 1);
    EXPECT_TRUE(completionBoxes().empty());
}

TEST_F(DecorateSaveTest, PurchasesGoInAddBuildsThenMovesInSaveBuildsThenTheCompletionBox) {
    // The counter is static and outlives a test, so it is set back to make the keys predictable:
    // it counts down, giving -1 and then -2.
    ItemObjectManager::clientTempId = -1;
    ItemObject* first = buy("or01");
    ItemObject* second = buy("or05");
    EXPECT_EQ(first->clientId, -1);
    EXPECT_EQ(second->clientId, -2);
    putOn(first, 1, 6);
    putOn(second, 2, 6);
    // Two spendings add up in the window, -500 - 1900 = -2400, the figure that the completion box
    // shows at the end.
    window->setTempGold(-500);
    window->setTempGold(-1900);
    // Dragged twice: sent once, with the last tile.
    ItemObject* chair = node(9007);
    putOn(chair, 1, 1);
    putOn(chair, 1, 2);
    chair->setDire(1);
    window->okLogic();
    EXPECT_TRUE(completionBoxes().empty());  // nothing is saved yet
    // "saveBuilds" goes out only after "addBuilds" has been answered, so the two are waited for
    // one after the other.
    ASSERT_TRUE(settle(1));
    ASSERT_TRUE(settle(2));
    step(0.1f);
    EXPECT_EQ(requestNames(), (std::vector<std::string>{"addBuilds", "saveBuilds"}));

    const nlohmann::ordered_json added = server.requestsNamed("addBuilds")[0].params();
    ASSERT_EQ(added.size(), 2u);
    // The later purchase is packed first; each keeps the key it took when bought.
    EXPECT_EQ(added[0]["code"], "or05");
    EXPECT_EQ(added[0]["tmpID"], "-2");
    EXPECT_EQ(added[0]["x"], "2");
    EXPECT_EQ(added[1]["code"], "or01");
    EXPECT_EQ(added[1]["tmpID"], "-1");
    EXPECT_EQ(added[1]["pack"], "0");

    const nlohmann::ordered_json saved = server.requestsNamed("saveBuilds")[0].params();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["id"], "9007");
    EXPECT_EQ(saved[0]["x"], "1");
    EXPECT_EQ(saved[0]["y"], "2");
    EXPECT_EQ(saved[0]["dire"], "1");
    EXPECT_EQ(saved[0]["pack"], "0");

    // Rebuilt from the records the replies updated.
    BuildLogic* logic = BuildLogic::create();
    // Ids follow the packing order: or05 was sent first and became 9601, so or01 is 9602.
    ASSERT_NE(logic->getBuildByID(9601), nullptr);
    EXPECT_EQ(logic->getBuildByID(9601)->code, "or05");
    ASSERT_NE(node(9602), nullptr);
    EXPECT_EQ(node(9007)->tile, engine::Point(1, 2));
    // Both lists must be empty after a successful save, or the next one would send the same
    // records again.
    EXPECT_EQ(tracker()->newItems->count(), 0u);
    EXPECT_EQ(tracker()->changedItems->count(), 0u);
    ASSERT_EQ(completionBoxes().size(), 1u);
    EXPECT_EQ(completionBoxes()[0]->getCashLabel()->getString(), "-2400");
}

TEST_F(DecorateSaveTest, FloatingItemsAtOk) {
    // Five fates of an item at OK. A placed item left floating goes to storage, and one from the
    // depot left at the door stays there with nothing to send. A purchase never put down and one
    // cancelled are both dropped. A purchase put into storage is still bought, with pack 1.
    ItemObject* placedLeftFloating = node(9010);
    leaveFloating(placedLeftFloating);
    ItemObject* fromStorage = takeOut(9013);  // stored or04, left at the door
    // The record was in storage before decorating began, so leaving it floating changes nothing
    // for the server.
    ASSERT_EQ(fromStorage->oldPack, 1);
    leaveFloating(fromStorage);
    ItemObject* stillFloating = buy("or02");  // a purchase never put down is not bought
    ItemObject* cancelled = buy("or01");
    putOn(cancelled, 1, 6);
    cancelled->cancel();
    ItemObject* storedPurchase = buy("or03");
    putOn(storedPurchase, 2, 6);
    storedPurchase->pack();
    (void)stillFloating;
    window->okLogic();
    ASSERT_TRUE(settle(1));
    ASSERT_TRUE(settle(2));
    step(0.1f);
    const nlohmann::ordered_json added = server.requestsNamed("addBuilds")[0].params();
    // Of the three purchases just the stored or03 is sent.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]["code"], "or03");
    EXPECT_EQ(added[0]["pack"], "1");
    const nlohmann::ordered_json saved = server.requestsNamed("saveBuilds")[0].params();
    // Only 9010 changed; 9013 ends where it started and must not appear.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["id"], "9010");
    EXPECT_EQ(saved[0]["pack"], "1");
    EXPECT_EQ(BuildLogic::create()->getBuildByID(9010)->pack, 1);
    EXPECT_EQ(BuildLogic::create()->getBuildByID(9013)->pack, 1);
    // Stored records get no node when the club is rebuilt.
    EXPECT_EQ(node(9010), nullptr);
}

TEST_F(DecorateSaveTest, ASoldItemIsSentWithDelAndLeavesTheRecords) {
    node(9011)->sale();
    window->okLogic();
    // Nothing was bought, so "addBuilds" is skipped and a single request is awaited.
    ASSERT_TRUE(settle(1));
    step(0.1f);
    EXPECT_EQ(requestNames(), (std::vector<std::string>{"saveBuilds"}));
    const nlohmann::ordered_json saved = server.requestsNamed("saveBuilds")[0].params();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["del"], "1");
    // The record is removed, not just marked as stored, so it cannot return from the depot either.
    EXPECT_EQ(BuildLogic::create()->getBuildByID(9011), nullptr);
    EXPECT_EQ(completionBoxes().size(), 1u);  // the sale changed the figures
}

TEST_F(DecorateSaveTest, ARefusedSaveReloadsTheClubAndShowsNoCompletionBox) {
    // The request to refuse, the reply that refuses it, and the message the player must see; a
    // null box means that no text is checked.
    struct Case {
        const char* name;
        const char* reply;
        const char* box;
    };
    const Case cases[] = {
        {"addBuilds", R"({"ret":"105"})", nullptr},
        {"addBuilds", R"({"ret":"153"})", "未开通vip，无法购买vip装饰"},
        {"saveBuilds", R"({"ret":"106"})", nullptr},
        {"saveBuilds", R"({"ret":"9"})", "系统错误(错误码9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.reply);
        // Marks the club as already read, so that the "getBuilds" expected below is due to the
        // refusal and not to a first load.
        BuildLogic::create()->loaded = true;
        // The first row uses the window from SetUp; the later rows open a new one, because saving
        // closed the last.
        if (!window) {
            window = dynamic_cast<FitmentRootWin*>(
                Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader(), club));
            ASSERT_NE(window, nullptr);
            window->initData();
        }
        server.clearRequests();
        ItemObject* purchase = buy("or01");
        putOn(purchase, 1, 6);
        window->setTempGold(-500);
        putOn(node(9007), 1, 1);
        // Replaces the reply of the named request; in the "saveBuilds" rows "addBuilds" is still
        // accepted by the handler from SetUp.
        server.script(c.name, c.reply);
        window->okLogic();
        // Cleared so that the check at the top of the loop opens a window for the next row.
        window = nullptr;
        // The position of the refused request. A refused "addBuilds" is number 1 and ends the
        // chain, so "saveBuilds" is not sent; a refused "saveBuilds" is number 2.
        const std::size_t upToRefusal = std::string(c.name) == "addBuilds" ? 1 : 2;
        // One more than the refused request, for the reload: two in all when "addBuilds" is
        // refused, three when "saveBuilds" is.
        for (std::size_t n = 1; n <= upToRefusal + 1; ++n) ASSERT_TRUE(settle(n));  // then the club read again
        step(0.1f);
        std::vector<std::string> expected = {"addBuilds"};
        if (upToRefusal == 2) expected.push_back("saveBuilds");
        expected.push_back("getBuilds");
        EXPECT_EQ(requestNames(), expected);
        EXPECT_TRUE(completionBoxes().empty());
        if (c.box) {
            EXPECT_TRUE(anyBoxSays(c.box));
        }
        // A completion still pending here would bring up the box after some later rebuild, for a
        // save that failed.
        EXPECT_FALSE(tracker()->isCompletionPending());
        // The server's arrangement stands: the chair on its recorded tile.
        ASSERT_NE(node(9007), nullptr);
        // The chair had been moved to (1, 1) before OK; the reload puts it back.
        EXPECT_EQ(node(9007)->tile, engine::Point(7, 7));
    }
}

TEST_F(DecorateSaveTest, CancelPutsTheStorageFlagsBackAndRebuildsAsItWas) {
    // One change of each kind to undo: an item stored, one taken out of storage and placed, one
    // moved, and a purchase still floating.
    ItemObject* ornament = node(9011);
    ornament->pack();
    ItemObject* fromStorage = takeOut(9013);
    putOn(fromStorage, 1, 6);
    putOn(node(9007), 1, 1);
    buy("or01");
    const unsigned int stored = tracker()->storageList->count();
    ASSERT_GT(stored, 0u);
    window->cancelLogic();
    step(0.1f);
    // Discarding is done from the local records alone, without asking the server.
    EXPECT_TRUE(requestNames().empty());
    ASSERT_NE(node(9011), nullptr);
    EXPECT_EQ(node(9011)->tile, engine::Point(3, 3));
    EXPECT_EQ(node(9007)->tile, engine::Point(7, 7));
    EXPECT_EQ(node(9013), nullptr);
    // The ornament stands in the club again, so the depot must not offer it as well.
    for (unsigned int i = 0; i < tracker()->storageList->count(); ++i)
        EXPECT_NE(static_cast<Building*>(tracker()->storageList->objectAtIndex(i))->id, 9011);
    // It had been put down on a tile, yet its record is back in storage, which is why it has no
    // node either.
    EXPECT_EQ(BuildLogic::create()->getBuildByID(9013)->pack, 1);
    EXPECT_EQ(tracker()->newItems->count(), 0u);
    EXPECT_EQ(Global::instance()->fitmentRootWin, nullptr);
}

TEST_F(DecorateSaveTest, RecoverAllKeepsTheLastEssentialsAndNewPurchases) {
    ItemObject* purchase = buy("or05");
    putOn(purchase, 1, 6);
    // List and flag are set together by hand, as for an item dropped where it may not stand;
    // recovering has to deal with both states.
    Global::instance()->movedItems->addObject(node(9010));
    node(9010)->inMisplacedList = true;
    tracker()->recoverItemObject();
    EXPECT_EQ(countOf(BuildConfig::TYPE_BAR), 1);
    // The club starts with four chairs; recovering stores all but one, because a club must keep
    // its last bar and chair.
    EXPECT_EQ(countOf(BuildConfig::TYPE_CHAIR), 1);
    // An unsaved purchase has no record to put into storage, so it stays on the layer.
    EXPECT_EQ(purchase->getParent(), Global::instance()->itemObjectLayer);
    EXPECT_EQ(node(9010), nullptr);
    // A stored item left on this list would go on blocking OK, as the misplaced-item test shows.
    EXPECT_EQ(Global::instance()->movedItems->count(), 0u);
    EXPECT_EQ(node(9011), nullptr);
}

TEST_F(DecorateSaveTest, AFloatingLastEssentialCancelsInsteadOfSaving) {
    // Three of the four chairs go to storage; the last one is left floating.
    for (int id : {9008, 9009, 9015}) node(id)->pack();
    leaveFloating(node(9007));
    // Of four chairs three are stored and the fourth is floating, so none stands in the club and
    // the arrangement does not count as valid.
    EXPECT_FALSE(tracker()->isEffective());
    // OK takes the way of a cancel here: no request goes out and the stored chairs come back too.
    window->okLogic();
    step(0.1f);
    EXPECT_TRUE(requestNames().empty());
    ASSERT_NE(node(9008), nullptr);  // all of it undone
    EXPECT_EQ(node(9007)->tile, engine::Point(7, 7));
}

// ---- the window ----

TEST_F(DecorateSaveTest, LabelsShowTenThousandsAboveNinetyNineThousandNineHundredNinetyNine) {
    struct Case {
        int coins, cash;
        const char* coinsText;
        const char* cashText;
    };
    // The two sides of the limit: 100000 / 10000 = 10 is shown as "10万", while 99999 is still
    // written out in full.
    for (const Case& c : {Case{100000, 120000, "10万", "12万"}, Case{99999, 0, "99999", "0"}}) {
        Global::instance()->ownPlayer.res.coins = c.coins;
        Global::instance()->ownPlayer.res.cash = c.cash;
        Global::instance()->ownPlayer.res.degree = 345;
        window->initData();
        EXPECT_EQ(window->coinsLabel()->getString(), c.coinsText);  // "lab_CashHas" shows coins
        EXPECT_EQ(window->cashLabel()->getString(), c.cashText);
        EXPECT_EQ(window->luxuryLabel()->getString(), "345");
        // The window reckons with the exact amount; only the label is shortened.
        EXPECT_EQ(window->availableCoins, c.coins);
        // Empty until something is booked. After a change that is undone, the label shows "0"
        // instead, as the next test checks.
        EXPECT_EQ(window->coinsChangeLabel()->getString(), "");
    }
}

TEST_F(DecorateSaveTest, GoldChangesOfAVipAreEightyPercentAndLabelsColourTheSign) {
    struct Case {
        int vip;
        int price;
        int booked;
    };
    // 15 at eighty percent is 12 for a VIP; without VIP the full 15 is booked.
    for (const Case& c : {Case{1, 15, 12}, Case{0, 15, 15}}) {
        Global::instance()->ownPlayer.vip = c.vip;
        // pendingGold runs on across the rows, so each is measured against its own start.
        const int before = window->pendingGold;
        window->setTempGold(-c.price);
        EXPECT_EQ(window->pendingGold - before, -c.booked) << "vip " << c.vip;
        EXPECT_EQ(window->cashChangeLabel()->getColor().r, 255);
        // A refund gets the same reduction as the purchase, -12 + 12 = 0; giving back the full 15
        // would leave a VIP with 3 too many.
        window->setTempGold(c.price);
        EXPECT_EQ(window->pendingGold, before);
    }
    Global::instance()->ownPlayer.vip = 0;
    window->setTempMoney(-300);
    EXPECT_EQ(window->coinsChangeLabel()->getString(), "-300");
    window->setTempMoney(300);
    EXPECT_EQ(window->coinsChangeLabel()->getString(), "0");
    // Zero counts as not negative and is coloured like a gain.
    EXPECT_EQ(window->coinsChangeLabel()->getColor().g, 255);
    window->setTempCostlyDegree(20);
    // Gains carry an explicit plus sign.
    EXPECT_EQ(window->luxuryChangeLabel()->getString(), "+20");
    EXPECT_EQ(window->luxuryChangeLabel()->getColor().r, 0);
}

TEST_F(DecorateSaveTest, OkAsksOnlyWhenAFigureChanged) {
    // A move costs nothing and leaves the figures as they were, so OK saves at once without
    // asking.
    putOn(node(9007), 1, 1);
    window->onOkBtnClicked(nullptr, 0);
    EXPECT_TRUE(childrenOf<MsgBoxBySec>(director()->getRunningScene()).empty());
    ASSERT_TRUE(settle(1));
    step(0.1f);
    EXPECT_TRUE(completionBoxes().empty());  // moves only: no completion box

    // The save closed the first window, so a second one is opened for the other case.
    window = dynamic_cast<FitmentRootWin*>(
        Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader(), club));
    // With a figure changed, leaving puts up a question first, and the window stays open behind
    // it.
    window->setTempMoney(-300);
    window->onCancelBtnClicked(nullptr, 0);
    EXPECT_EQ(childrenOf<MsgBoxBySec>(director()->getRunningScene()).size(), 1u);
    EXPECT_EQ(Global::instance()->fitmentRootWin, window);  // decorating goes on until the box's OK
}

TEST_F(DecorateSaveTest, AMisplacedItemBlocksOkAndDiscardEmptiesTheList) {
    ItemObject* purchase = ItemObject::create();
    purchase->initialize(*ConfigLogic::create()->getBuildConfigByCode("or01"), false);  // joins the list
    ASSERT_EQ(Global::instance()->movedItems->count(), 1u);
    // The guard comes before any saving: a message appears, and mode, window and server are left
    // as they were.
    window->okLogic();
    step(0.1f);
    EXPECT_TRUE(anyBoxSays("家具摆放不正确"));
    EXPECT_EQ(Global::instance()->fitmentRootWin, window);
    EXPECT_EQ(Global::instance()->clubMode, 2);
    EXPECT_TRUE(requestNames().empty());

    // Discarding is not held up by the list, so the player can always get out of decorate mode
    // this way.
    window->cancelLogic();
    EXPECT_EQ(Global::instance()->movedItems->count(), 0u);
    EXPECT_EQ(Global::instance()->clubMode, 1);
}

TEST_F(DecorateSaveTest, TheItemMenuOffersReturnForAPurchaseAndSellForASavedItem) {
    // Opens the menu for an item and returns the file name of the picture on its button with tag
    // 1002. Any missing link between button and texture gives an empty name, so the comparison
    // fails instead of the test crashing.
    auto pictureOf = [&](ItemObject* item) {
        window->createItemMenu(engine::Point(100, 100), item);
        auto* button = dynamic_cast<engine::ControlButton*>(window->getItemMenuNode()->getChildByTag(1002));
        EXPECT_NE(button, nullptr);
        engine::Scale9Sprite* background = button ? button->getBackgroundSprite() : nullptr;
        const engine::Texture2D* texture =
            background && background->getSpriteFrame() ? background->getSpriteFrame()->getTexture() : nullptr;
        const std::string path = texture ? texture->getPath() : "";
        // A path without a slash is returned whole, since npos + 1 wraps round to 0.
        return path.substr(path.find_last_of('/') + 1);
    };
    ItemObject* purchase = buy("or01");
    putOn(purchase, 1, 6);
    EXPECT_EQ(pictureOf(purchase), "btn_Decorate_Return_1.png");
    EXPECT_EQ(pictureOf(node(9007)), "btn_Decorate_Sell_1.png");
    EXPECT_TRUE(Global::instance()->itemMenuShown);
    window->sellBtnDisable();
    EXPECT_FALSE(window->getItemMenuNode()->getChildByTag(1002)->isVisible());
    // Return refunds the purchase; the menu goes.
    window->setTempGold(-500);
    // The menu was last opened for the chair; it is opened again so that the delete button acts on
    // the purchase.
    window->createItemMenu(engine::Point(100, 100), purchase);
    window->onDeleteBtnClicked(nullptr, 0);
    // The refund of the purchase cancels the 500 booked above, -500 + 500 = 0.
    EXPECT_EQ(window->pendingGold, 0);
    EXPECT_EQ(window->getItemMenuNode(), nullptr);
    EXPECT_FALSE(Global::instance()->itemMenuShown);
}
