// Furniture item placement: footprint, fitting on the floor and wall grids, the wall turn, tile and
// position round trips and the depth formulas; the item layer filled from a read club.
#include <gtest/gtest.h>

#include "club/BuildLogic.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "support/ClubFixture.h"

namespace {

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
        map->floorGrid.assign(12, std::vector<int>(12, 0));
        map->wallGrid.assign(12, std::vector<int>(12, 1));
        // The map root hangs the map by its top corner.
        map->setAnchorPoint(engine::Point(0.5f, 1.0f));
        map->setContentSize(engine::Size(12 * 64, 12 * 32));
        map->setPosition(engine::Point(500, 600));
        for (int c = 0; c < 12; ++c) map->wallGrid[c][0] = 0;
        for (int r = 0; r < 12; ++r) map->wallGrid[0][r] = 0;
    }
    static engine::RefPtr<Building> record(const char* code, const char* type, int w, int h, int onWall, int x,
                                           int y, int dire) {
        auto* raw = new Building();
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
    static ItemObject* item(Building* b) {
        ItemObject* node = ItemObject::create();
        node->initialize(b);
        return node;
    }
    engine::RefPtr<GameMap> map;
};

}  // namespace

TEST_F(ItemObjectTest, FootprintCoversTheTilesBehindItsAnchorByFacing) {
    struct Case { int dire; int colFrom, colTo, rowFrom, rowTo; };
    for (const Case& k : {Case{1, 3, 5, 3, 4}, Case{0, 4, 5, 2, 4}}) {
        map->floorGrid.assign(12, std::vector<int>(12, 0));
        auto b = record("or_x", "ornament", 2, 3, 0, 5, 4, k.dire);
        engine::RefPtr<ItemObject> node(item(b.get()));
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
    EXPECT_TRUE(node->isPutDown({1, 1}));
    EXPECT_FALSE(node->isPutDown({0, 3}));   // column -1
    EXPECT_FALSE(node->isPutDown({12, 3}));  // beyond the last column
    map->floorGrid[3][3] = GameMap::kFloorEntrance;
    EXPECT_FALSE(node->isPutDown({4, 4}));
    map->floorGrid[3][3] = 1;
    EXPECT_FALSE(node->isPutDown({3, 3}));
    // A "wc" dance floor marks its tiles 2.
    auto floor = record("wc01", "dance", 2, 2, 0, 8, 8, 0);
    item(floor.get());
    EXPECT_EQ(map->floorGrid[7][7], 2);
}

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
    struct Case { const char* code; int onWall; int c, r, z; };
    for (const Case& k : {Case{"wc01", 0, 3, 4, 7}, Case{"ch01", 0, 3, 4, 704}, Case{"dg01", 1, 0, 4, 100000},
                          Case{"or03", 1, 0, 4, 4}}) {
        node->code = k.code;
        node->onWall = k.onWall;
        EXPECT_EQ(node->resetZorder({static_cast<float>(k.c), static_cast<float>(k.r)}), k.z) << k.code;
    }
}
