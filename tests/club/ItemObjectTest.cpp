// Furniture item placement: footprint, fitting on the floor and wall grids, the wall turn, tile and
// position round trips and the depth formulas; the item layer filled from a read club.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "club/BuildLogic.h"
#include "club/FitmentRootWin.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/ui/InputDriver.h"
#include "support/ClubFixture.h"

namespace {

// Builds items from hand-made Building records and checks what they write into a shared 12 by 12
// map and into themselves. SetUp puts the map and its sizes into the Global hub before an item
// exists, because initialize marks the floor at once. Tests then move, turn, pack or sell the item
// and read floorGrid, state, tile and the last animation. The decoration fixture further down adds
// a layer, a change tracker and a decorate window, so that touches and the pending totals can be
// checked too.
class ItemObjectTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        Global* hub = Global::instance();
        map = GameMap::create();
        hub->gameMap = map.get();
        hub->mapTileWidth = 64;
        hub->mapTileHeight = 32;
        hub->mapColumns = 12;
        hub->mapRows = 12;
        freshGrids();
        // The map root hangs the map by its top corner.
        map->setAnchorPoint(engine::Point(0.5f, 1.0f));
        // 12 columns of 64 by 12 rows of 32 give 768 by 384. This has to agree with the tile sizes
        // and counts set in the hub above, or tiles and positions no longer match.
        map->setContentSize(engine::Size(12 * 64, 12 * 32));
        map->setPosition(engine::Point(500, 600));
    }
    // Free floor; free wall places along column 0 and row 0.
    void freshGrids() {
        map->floorGrid.assign(12, std::vector<int>(12, 0));
        // In both grids the first index is the column and the second the row, and 0 means free.
        // The wall grid starts fully blocked, and the two loops below open its edges, so a tile
        // such as (3, 3) refuses a wall item.
        map->wallGrid.assign(12, std::vector<int>(12, 1));
        for (int c = 0; c < 12; ++c) map->wallGrid[c][0] = 0;
        for (int r = 0; r < 12; ++r) map->wallGrid[0][r] = 0;
    }
    static engine::RefPtr<Building> record(const char* code, const char* type, int w, int h, int onWall, int x, int y,
                                           int dire) {
        auto* raw = new Building();
        // The pool takes over the reference made by new, and the RefPtr holds one of its own, so
        // the record lives as long as a test keeps it and is still released afterwards.
        raw->autorelease();
        engine::RefPtr<Building> b(raw);
        b->code = code;
        b->config.type = type;
        b->config.width = w;
        b->config.height = h;
        b->config.onwall = onWall;
        b->x = x;
        b->y = y;
        b->dire = dire;
        return b;
    }
    // initialize already marks the footprint on the floor grid. Tests that go on to ask isPutDown
    // first write 0 over it, or the item would collide with its own tiles.
    static ItemObject* item(Building* b) {
        ItemObject* node = ItemObject::create();
        node->initialize(b);
        return node;
    }
    engine::RefPtr<GameMap> map;
};

}  // namespace

// The anchor is the highest column and row of the footprint. For a 2 by 3 item at (5, 4), dire 0
// lays the width along the columns (4 to 5) and the height along the rows (2 to 4). With dire 1
// they swap, giving columns 3 to 5 and rows 3 to 4.
TEST_F(ItemObjectTest, FootprintCoversTheTilesBehindItsAnchorByFacing) {
    struct Case {
        int dire;
        int colFrom, colTo, rowFrom, rowTo;
    };
    for (const Case& k : {Case{1, 3, 5, 3, 4}, Case{0, 4, 5, 2, 4}}) {
        map->floorGrid.assign(12, std::vector<int>(12, 0));
        auto b = record("or_x", "ornament", 2, 3, 0, 5, 4, k.dire);
        engine::RefPtr<ItemObject> node(item(b.get()));
        // All 144 tiles are compared, so a footprint that reaches too far is caught as well as one
        // that falls short.
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r) {
                const bool in = c >= k.colFrom && c <= k.colTo && r >= k.rowFrom && r <= k.rowTo;
                EXPECT_EQ(map->floorGrid[c][r], in ? 1 : 0) << "dire " << k.dire << " at " << c << "," << r;
            }
        node->setTiledCollideType(node->tile, 0);
        EXPECT_EQ(map->floorGrid[5][4], 0);
    }
}

TEST_F(ItemObjectTest, FittingRefusesTheMapEdgeTheDoorAreaAndTakenTiles) {
    auto b = record("or_x", "ornament", 2, 2, 0, 5, 5, 0);
    ItemObject* node = ItemObject::create();
    node->initialize(b.get());
    node->setTiledCollideType(node->tile, 0);
    // The lowest anchor that fits a 2 by 2 item: it covers columns and rows 0 to 1. One column
    // less already reaches -1.
    EXPECT_TRUE(node->isPutDown({1, 1}));
    EXPECT_FALSE(node->isPutDown({0, 3}));   // column -1
    EXPECT_FALSE(node->isPutDown({12, 3}));  // beyond the last column
    // Anchored at (4, 4) the item covers 3 to 4 both ways, so it meets the entrance only with the
    // corner farthest from its anchor. This shows that the whole footprint is tested, not just the
    // anchor tile.
    map->floorGrid[3][3] = GameMap::kFloorEntrance;
    EXPECT_FALSE(node->isPutDown({4, 4}));
    map->floorGrid[3][3] = 1;
    EXPECT_FALSE(node->isPutDown({3, 3}));
    // A "wc" dance floor marks its tiles 2.
    auto floor = record("wc01", "dance", 2, 2, 0, 8, 8, 0);
    item(floor.get());
    EXPECT_EQ(map->floorGrid[7][7], 2);
}

// For a wall item isPutDown is more than a question: it also sets dire and the animation from the
// wall touched. The record starts with dire 1 on column 0, so the 0 expected there has to come
// from the wall and not from the record.
TEST_F(ItemObjectTest, WallItemsTurnAlongTheWallTheyTouch) {
    auto b = record("or_w", "ornament", 1, 1, 1, 0, 5, 1);
    ItemObject* node = ItemObject::create();
    node->initialize(b.get());
    node->setTiledCollideType(node->tile, 0);
    EXPECT_TRUE(node->isPutDown({0, 5}));
    EXPECT_EQ(node->dire, 0);
    EXPECT_EQ(node->lastAnimation, "left1");
    EXPECT_TRUE(node->isPutDown({4, 0}));
    EXPECT_EQ(node->dire, 1);
    EXPECT_EQ(node->lastAnimation, "right1");
    EXPECT_FALSE(node->isPutDown({3, 3}));  // off the walls
}

TEST_F(ItemObjectTest, TileAndPositionRoundTripAndDepths) {
    auto b = record("or_x", "ornament", 1, 1, 0, 0, 0, 0);
    ItemObject* node = ItemObject::create();
    node->initialize(b.get());
    // Each tile is turned into a skin position and back, so reviseItemPosition and getTiled must
    // stay exact inverses. A change to the offset in one needs the same change in the other.
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r) {
            node->reviseItemPosition({static_cast<float>(c), static_cast<float>(r)});
            // The probe point of a drag: the skin raised by half a tile.
            engine::Point probe = node->skin()->getPosition();
            probe.y += Global::instance()->mapTileHeight / 2;
            const engine::Point t = node->getTiled(probe);
            EXPECT_EQ(t.x, c);
            EXPECT_EQ(t.y, r);
        }
    struct Case {
        const char* code;
        int onWall;
        int c, r, z;
    };
    // One node is reused with another code and wall flag, since the depth depends on these as well
    // as on the tile. At (3, 4) the "wc" floor gets 7 and the chair 704, which keeps furniture
    // above the floor it stands on.
    for (const Case& k : {Case{"wc01", 0, 3, 4, 7}, Case{"ch01", 0, 3, 4, 704}, Case{"dg01", 1, 0, 4, 100000},
                          Case{"or03", 1, 0, 4, 4}}) {
        node->code = k.code;
        node->onWall = k.onWall;
        EXPECT_EQ(node->resetZorder({static_cast<float>(k.c), static_cast<float>(k.r)}), k.z) << k.code;
    }
}

namespace {

// Items on a layer of the running scene, in decoration mode of the own club, with a change tracker and a
// decorate window.
class ItemDecorationTest : public ItemObjectTest {
protected:
    // The order matters: the layer must be in the scene before the tracker reads the club onto it,
    // and the grids are reset after that read so that each test starts with free floor. With both
    // scales at 1, skin positions serve directly as touch points.
    void SetUp() override {
        ItemObjectTest::SetUp();
        Global* hub = Global::instance();
        hub->clubMode = 2;
        Global::wScale = Global::hScale = 1;
        layer = ItemObjectLayer::create();
        scene()->addChild(layer.get());
        tracker = engine::adopt(new ItemObjectManager());  // reads the (empty) own club onto the layer
        freshGrids();
        window = FitmentRootWin::create();
    }
    void TearDown() override {
        // The tracker is let go first, while the scene and hub of the base fixture are still
        // there.
        tracker = nullptr;
        ItemObjectTest::TearDown();
    }
    // The values set here come back in later checks: selling adds 40 coins and packing takes 6 off
    // the luxury. The node is not added to the layer here, because initialize does that itself.
    ItemObject* placed(const char* code, const char* type, int w, int h, int x, int y, int id) {
        auto b = record(code, type, w, h, 0, x, y, 0);
        b->id = id;
        b->config.rectWidth = 64;
        b->config.rectHeight = 32;
        b->config.sellPrice = 40;
        b->config.degree = 6;
        ItemObject* node = ItemObject::create();
        node->initialize(b.get());
        return node;
    }
    // A point inside the item's touch rectangle, in the world (the layer sits at the origin).
    static engine::Point grip(ItemObject* node) {
        const engine::Point s = node->skin()->getPosition();
        return engine::Point(s.x + 4, s.y + 8);
    }
    // Borrows the item's own placement to find where the skin would stand on a tile, then puts the
    // skin back, so the drag has not yet begun when the target is known.
    static engine::Point tilePosition(ItemObject* node, int c, int r) {
        const engine::Point keep = node->skin()->getPosition();
        node->reviseItemPosition({static_cast<float>(c), static_cast<float>(r)});
        const engine::Point p = node->skin()->getPosition();
        node->skin()->setPosition(keep);
        return p;
    }
    // Touches down on the item and moves the finger so that the skin stands over the tile.
    void dragOnto(ItemObject* node, int c, int r) {
        const engine::Point from = grip(node);
        // The finger moves by the same distance as the skin has to, so the grip offset stays the
        // same and the skin lands exactly on the tile. The touch is left open, and the caller has
        // to end it.
        const engine::Point to = from + (tilePosition(node, c, r) - node->skin()->getPosition());
        engine::InputDriver::touchBegan(0, from.x, from.y);
        engine::InputDriver::touchMoved(0, to.x, to.y);
    }
    engine::RefPtr<ItemObjectLayer> layer;
    engine::RefPtr<ItemObjectManager> tracker;
    FitmentRootWin* window = nullptr;
};

}  // namespace

TEST_F(ItemDecorationTest, ADragPlacesTheItemAndATapOpensItsMenu) {
    ItemObject* node = placed("or_x", "ornament", 1, 1, 5, 5, 71);
    dragOnto(node, 8, 3);
    EXPECT_EQ(map->floorGrid[5][5], 0);
    // The values of state seen in these tests are 0 for floating, 1 for placed, 2 for packed and 3
    // for sold or cancelled. Over a free tile a dragged item still counts as placed, though its
    // old tile is already free.
    EXPECT_EQ(node->state, 1);
    const engine::Point end = grip(node);
    engine::InputDriver::touchEnded(0, end.x, end.y);
    EXPECT_EQ(node->tile, engine::Point(8, 3));
    EXPECT_EQ(map->floorGrid[8][3], 1);
    EXPECT_FALSE(Global::instance()->itemTouched);
    EXPECT_EQ(window->getMenuItem(), nullptr);  // it moved: no menu
    ASSERT_EQ(tracker->changedItems->count(), 1u);
    EXPECT_EQ(node->lastAnimation, "left1");

    // A touch that travels 9 points or less is a tap: the menu opens on release.
    const engine::Point tap = grip(node);
    engine::InputDriver::touchBegan(0, tap.x, tap.y);
    engine::InputDriver::touchMoved(0, tap.x + 4, tap.y);
    EXPECT_EQ(node->tile, engine::Point(8, 3));
    engine::InputDriver::touchEnded(0, tap.x + 4, tap.y);
    EXPECT_EQ(window->getMenuItem(), node);
    EXPECT_TRUE(Global::instance()->itemMenuShown);
}

TEST_F(ItemDecorationTest, ADragEndingOutsideTheItemStillFinishes) {
    ItemObject* node = placed("or_x", "ornament", 1, 1, 5, 5, 72);
    dragOnto(node, 8, 3);
    engine::InputDriver::touchEnded(0, 5, 5);  // far from the item
    EXPECT_EQ(map->floorGrid[8][3], 1);
    EXPECT_EQ(node->tile, engine::Point(8, 3));
    EXPECT_FALSE(Global::instance()->itemTouched);
    // The item fitted where it was dropped, so it is not listed as misplaced, even though the
    // release point missed it.
    EXPECT_EQ(Global::instance()->movedItems->count(), 0u);

    // Over a taken tile the item floats and goes on the misplaced list; a placed item is then refused.
    map->floorGrid[2][2] = 1;
    ItemObject* other = placed("or_y", "ornament", 1, 1, 10, 10, 73);
    dragOnto(node, 2, 2);
    engine::InputDriver::touchEnded(0, 5, 5);
    EXPECT_EQ(node->state, 0);
    ASSERT_EQ(Global::instance()->movedItems->count(), 1u);
    EXPECT_TRUE(node->inMisplacedList);
    const engine::Point g = grip(other);
    // The touched item is well placed itself. It is refused because another one still floats, and
    // the player gets a message instead of a lift.
    engine::InputDriver::touchBegan(0, g.x, g.y);
    EXPECT_FALSE(Global::instance()->itemTouched);
    EXPECT_NE(findLabel(scene(), "存在未摆放正确的家具"), nullptr);
    engine::InputDriver::touchEnded(0, g.x, g.y);
}

TEST_F(ItemDecorationTest, ARotationThatDoesNotFitIsUndone) {
    ItemObject* node = placed("or_x", "ornament", 2, 1, 5, 5, 74);
    EXPECT_EQ(map->floorGrid[4][5], 1);
    // At dire 0 the 2 by 1 item covers (4, 5) and (5, 5). After the turn it covers (5, 4) and (5,
    // 5), so one tile is freed and one taken.
    node->rotate();
    EXPECT_EQ(node->dire, 1);
    EXPECT_EQ(map->floorGrid[4][5], 0);
    EXPECT_EQ(map->floorGrid[5][4], 1);
    EXPECT_EQ(node->lastAnimation, "right1");
    map->floorGrid[4][5] = 1;  // something else stands there now
    // Turning back needs (4, 5), which is now taken. A refused turn must restore both the
    // direction and the floor marks, so (5, 4) has to read 1 again.
    node->rotate();
    EXPECT_EQ(node->dire, 1);
    EXPECT_EQ(map->floorGrid[5][4], 1);
}

TEST_F(ItemDecorationTest, TheLastEssentialItemStaysAndOthersLeave) {
    ItemObject* first = placed("ch_1", "chair", 1, 1, 3, 3, 81);
    ItemObject* second = placed("ch_2", "chair", 1, 1, 6, 6, 82);
    // Keeps the record at hand so that its pack flag can be read after the item has been packed.
    engine::RefPtr<Building> firstRecord = first->building;
    first->pack();
    EXPECT_EQ(first->state, 2);
    EXPECT_EQ(firstRecord->pack, 1);
    EXPECT_EQ(map->floorGrid[3][3], 0);
    EXPECT_EQ(window->pendingLuxury, -6);
    ASSERT_EQ(tracker->storageList->count(), 1u);
    EXPECT_EQ(layer->getItemObjectCountByType("chair"), 1);
    struct Case {
        bool selling;
        const char* text;
    };
    // The flag picks only the wording, recovery or sale. The refusal is the same, as this is the
    // last chair on the layer.
    for (const Case& c : {Case{false, "不能被回收，必须要有一个沙发"}, Case{true, "不能被出售，必须要有一个沙发"}}) {
        EXPECT_FALSE(second->isPackOrSale(c.selling));
        EXPECT_TRUE(textOf(boxes().back()) == c.text) << c.text;
    }
    second->sale();
    EXPECT_EQ(second->state, 1);
    EXPECT_EQ(window->pendingCoins, 0);
    EXPECT_FALSE(second->isRecover());
    // Ornaments, and a dance floor that is no "wc" floor, are not essential.
    ItemObject* ornament = placed("or_x", "ornament", 1, 1, 9, 9, 83);
    ornament->sale();
    EXPECT_EQ(ornament->state, 3);
    EXPECT_EQ(window->pendingCoins, 40);
    EXPECT_EQ(map->floorGrid[9][9], 0);
    EXPECT_EQ(layer->getItemObjectCountByType("dance"), 0);
}

TEST_F(ItemDecorationTest, ACancelledPurchaseIsRefundedInItsCurrency) {
    BuildConfig row;
    row.code = "or_new";
    row.type = "ornament";
    row.width = row.height = 1;
    row.price = 300;
    row.buytype = 1;
    row.degree = 5;
    // cancel takes the node off its parent, so this reference is what keeps it alive for the
    // checks that follow.
    engine::RefPtr<ItemObject> node(ItemObject::create());
    node->initialize(row, true);
    EXPECT_EQ(node->id, Building::kUnsavedId);
    EXPECT_LT(node->clientId, 0);
    EXPECT_EQ(node->state, 0);
    EXPECT_EQ(node->lastFootprintAnimation, "redleft");
    ASSERT_EQ(tracker->newItems->count(), 1u);
    EXPECT_EQ(layer->getItemObjectCountByType("ornament"), 0);  // floating purchases do not count
    node->cancel();
    EXPECT_EQ(node->state, 3);
    EXPECT_EQ(node->del, 1);
    // The refund goes to gold because the row has buytype 1, and it is the full price of 300.
    EXPECT_EQ(window->pendingGold, 300);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(ItemDecorationTest, LightPatternsReadAMissingNeighbourAsDark) {
    ItemObject* floor = placed("wc01", "dance", 1, 1, 0, 0, 91);
    // The first digit is the neighbour before the piece and the second its own light. At index 0
    // there is no neighbour, so it reads 0 and the result is "01"; at index 1 the same band gives
    // "10".
    floor->updateAnimations({1, 0, 0});
    EXPECT_EQ(floor->lastAnimation, "01");
    floor->updateAnimationsWithY({{1, 0}, {0, 0}});
    EXPECT_EQ(floor->lastAnimation, "0001");
    floor->tile = engine::Point(1, 1);
    // Four digits now, the last being the piece's own cell. cells[0][1] is the only dark one and
    // gives the second digit, hence "1011".
    floor->updateAnimationsWithY({{1, 0}, {1, 1}});
    EXPECT_EQ(floor->lastAnimation, "1011");
    floor->updateAnimations({1, 0, 0});
    EXPECT_EQ(floor->lastAnimation, "10");
}

TEST_F(ItemDecorationTest, ADepotItemComesOutAtTheDoorFloating) {
    auto b = record("or_x", "ornament", 1, 1, 0, 4, 4, 0);
    b->id = 95;
    b->pack = 1;
    b->oldPack = 1;
    engine::RefPtr<ItemObject> node(ItemObject::create());
    node->initialize(b.get(), true, false);
    // The record itself is changed as soon as the item leaves the depot, and the tracker lists the
    // change before the item has found a place.
    EXPECT_EQ(b->pack, 0);
    EXPECT_EQ(node->state, 0);
    EXPECT_EQ(node->lastFootprintAnimation, "redleft");
    EXPECT_TRUE(node->footprint()->isVisible());
    EXPECT_TRUE(node->inMisplacedList);
    EXPECT_EQ(map->floorGrid[4][4], 0);  // nothing taken until it is put down
    ASSERT_EQ(tracker->changedItems->count(), 1u);
    EXPECT_EQ(node->getParent(), layer.get());
}

TEST_F(ItemDecorationTest, TheTreasureBowlPaysOutOnATapInTheOwnClub) {
    Global* hub = Global::instance();
    hub->clubMode = 1;
    hub->ownPlayer.res.coins = 500;
    ItemObject* bowl = placed(ItemObject::kTreasureBowl, "ornament", 1, 1, 6, 6, 96);
    watch("click_add_money");
    const int taps = hub->ownPlayer.tbClicks;
    const engine::Point g = grip(bowl);
    engine::InputDriver::tap(g.x, g.y);
    EXPECT_EQ(hub->ownPlayer.tbClicks, taps + 1);
    ASSERT_EQ(posts().size(), 1u);
    // The payout travels as text in an engine String, so the posted object is cast before it is
    // compared.
    EXPECT_EQ(static_cast<engine::String*>(posts()[0].object)->getString(), "10");
    ASSERT_EQ(bowl->getEffects()->count(), 1u);
    EXPECT_EQ(bowl->state, 1);  // a tap in normal mode never lifts it
    // Other items take no touch outside decoration mode.
    ItemObject* chair = placed("ch_1", "chair", 1, 1, 2, 2, 97);
    const engine::Point c = grip(chair);
    engine::InputDriver::touchBegan(1, c.x, c.y);
    EXPECT_FALSE(hub->itemTouched);
    engine::InputDriver::touchEnded(1, c.x, c.y);
}

TEST_F(ItemDecorationTest, RecoverAllLeavesTheLastEssentialItemAndNewPurchases) {
    ItemObject* first = placed("ch_1", "chair", 1, 1, 3, 3, 101);
    ItemObject* second = placed("ch_2", "chair", 1, 1, 6, 6, 102);
    ItemObject* ornament = placed("or_x", "ornament", 1, 1, 9, 9, 103);
    BuildConfig row;
    row.code = "or_new";
    row.type = "ornament";
    row.width = row.height = 1;
    engine::RefPtr<ItemObject> bought(ItemObject::create());
    bought->initialize(row, true);
    // Of the two chairs the one placed first stays, so the second and the ornament make the two
    // stored items. The purchase is still floating and remains on the layer.
    tracker->recoverItemObject();
    EXPECT_EQ(ornament->state, 2);
    EXPECT_EQ(second->state, 2);
    EXPECT_EQ(first->state, 1);
    EXPECT_EQ(first->getParent(), layer.get());
    EXPECT_EQ(bought->getParent(), layer.get());
    EXPECT_EQ(tracker->storageList->count(), 2u);
}

TEST_F(ItemDecorationTest, TheBowlsPayoutItemsFlyOutAsPickUps) {
    nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(testsupport::kClubBundle);
    // The item table is replaced by a single entry, so of the three codes posted below only
    // "item99" is found in it, and one pick-up appears.
    bundle["item"] = {{{"code", "item99"}, {"icon", "i_0026"}, {"name", "x"}}};
    ASSERT_TRUE(loadConfig(bundle.dump()));
    Global::instance()->clubMode = 1;
    ItemObject* bowl = placed(ItemObject::kTreasureBowl, "ornament", 1, 1, 6, 6, 98);
    (void)bowl;
    engine::Dictionary* payout = engine::Dictionary::create();
    engine::Array* items = engine::Array::create();
    for (const char* code : {"coins", "item99", "nosuch"}) items->addObject(engine::String::create(code));
    payout->setObject(items, "items");
    engine::NotificationCenter::getInstance()->postNotification("itemobject_click_drop", payout);
    const std::vector<PickUpItem*> picks = childrenOf<PickUpItem>(layer->getRoleControll());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->getKind(), PickUpItem::kStarExperience);
}
