// The club tile map: the shipped "scene.tmx", start grids, trimming to the club's extents, covering
// changes with their pending money and luxury, and growth by one row or column at a time.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "club/Bar.h"
#include "club/Building.h"
#include "club/FitmentRootWin.h"
#include "club/GameMap.h"
#include "club/ItemObjectManager.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "engine/scene/Texture2D.h"
#include "shell/boxes/MsgBoxWin.h"
#include "support/ClubBundle.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"
#include "support/LogCapture.h"
#include "support/TileMaps.h"

namespace {

// Drives the club's tile map through its factory, covering changes and enlargement, and checks the
// visible tiles, the grids and the pending totals they leave. A test first sets the shown club,
// because the map takes its extents and coverings from there when it loads. Floor and wall codes
// are then looked up in a small configuration written by the fixture, which fixes the prices,
// luxury values and skins the expectations rely on. Maps, windows and change trackers reach each
// other through shared state rather than arguments, so the order in which a test creates them
// matters.
class GameMapTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Global::instance()->writablePath = files.writable();
        // The table has to be on disk under the writable path before readAllConfig runs. A failed
        // assertion in SetUp keeps the test body from running against a half-loaded configuration.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
            files.writable() + "all.json", testsupport::withRequiredSections(testsupport::kClubBundle)));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
    }

    // The shown club: columns are the map's y extent, rows its x extent.
    static void setBar(int columns, int rows, const char* floor = nullptr, const char* wall = nullptr) {
        // Beware of the swapped order: setBar(10, 12) gives a map with x extent 12 and y extent
        // 10. A null covering code leaves that field of the club unset, which makes the map show
        // its bare layer.
        auto* bar = new Bar();
        bar->col = columns;
        bar->row = rows;
        bar->sceneLevel = 1;
        if (floor) bar->floor = building(floor, 1);
        if (wall) bar->wall = building(wall, 2);
        MapLogic::create()->setMyBar(bar);
    }
    // Makes an autoreleased record, so a test that needs it later relies on whoever retained it. A
    // code the table does not know keeps its default config, and the lookup failure is not
    // reported here.
    static Building* building(const std::string& code, int id) {
        auto* b = new Building();
        b->autorelease();
        b->id = id;
        b->code = code;
        if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code)) b->config = *row;
        return b;
    }
    // Call setBar first: the extents are read while the map loads. Callers put the result in a
    // RefPtr to keep it alive for the test.
    static GameMap* shippedMap() { return GameMap::gameMapWithTMXFile("scene.tmx"); }

    // Tiles the shown floor holds: every tile inside the extents, none outside.
    static std::string floorShape(const GameMap* map) {
        // Lists the coordinates that are wrong instead of returning a flag, so a failed comparison
        // with "" names the tiles. Extents are read from the map on each call, which lets the same
        // check serve before and after growth.
        std::string wrong;
        const int w = static_cast<int>(map->getMapSize().width), h = static_cast<int>(map->getMapSize().height);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                const bool inside = x < map->getXExtent() && y < map->getYExtent();
                const bool floorTile = map->getFloorLayer()->tileGIDAt(engine::Point(x, y)) != 0;
                const bool wallTile = map->getWallLayer()->tileGIDAt(engine::Point(x, y)) != 0;
                // A floor tile is due everywhere inside the extents, a wall tile just where x or y
                // is 0. With extents 12 x 10, (5,0) needs both, (5,5) needs floor alone and (12,0)
                // needs neither.
                if (floorTile != inside || wallTile != (inside && (x == 0 || y == 0)))
                    wrong += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        return wrong;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        // Answered boxes and boxes without a message label are skipped. The texts keep the order
        // of the scene's children, so back() is the box added last when several are still open.
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(scene()))
            if (!box->isAnswered() && box->getMessageLabel()) texts.push_back(box->getMessageLabel()->getString());
        return texts;
    }
};

// A file that cannot be opened yields an empty string, which the JSON parser then rejects with an
// exception, so a wrong path still fails the test.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(GameMapTest, ShippedMapHoldsALayerForEveryCoveringOfTheShippedTable) {
    engine::RefPtr<engine::TMXTiledMap> map(engine::TMXTiledMap::create("scene.tmx"));
    ASSERT_TRUE(map);
    EXPECT_GE(map->getMapSize().width, 34);
    EXPECT_GE(map->getMapSize().height, 34);
    // The two bare layers are not in the table and are added by hand. Being a set, it counts a
    // skin shared by several rows once: 2 bare layers and 12 different skins make the 14 expected
    // below.
    std::set<std::string> wanted = {"floor0", "wall0"};
    const auto bundle = nlohmann::ordered_json::parse(fileText(LUMIVANE_TOOLS_DATA "/files/json/all.json"));
    for (const auto& row : bundle["build"])
        if (row["type"] == "floor" || row["type"] == "wall") wanted.insert(row["skincode"].get<std::string>());
    EXPECT_EQ(wanted.size(), 14u);
    for (const std::string& name : wanted) {
        SCOPED_TRACE(name);
        engine::TMXLayer* layer = map->layerNamed(name);
        ASSERT_NE(layer, nullptr);
        EXPECT_NE(layer->getTexture(), nullptr);
        // Floors cover the whole map; walls its two back edges.
        const bool wall = name.rfind("wall", 0) == 0 || name.rfind("sk_wa", 0) == 0;
        // (5,0) lies on a back edge, where floors and walls both have a tile. (5,5) lies in the
        // interior, where a wall layer must be empty; a tile there would draw wall in the middle
        // of the club.
        EXPECT_NE(layer->tileGIDAt(engine::Point(5, 0)), 0u);
        EXPECT_EQ(layer->tileGIDAt(engine::Point(5, 5)) != 0, !wall);
    }
}

TEST_F(GameMapTest, ClubWithoutCoveringsShowsTheBareLayersWithTheStartGrids) {
    setBar(10, 12);
    engine::RefPtr<GameMap> map(shippedMap());
    ASSERT_TRUE(map);
    EXPECT_EQ(Global::instance()->gameMap, map.get());
    EXPECT_EQ(map->getXExtent(), 12);
    EXPECT_EQ(map->getYExtent(), 10);
    EXPECT_EQ(map->getFloorLayerName(), "floor0");
    EXPECT_EQ(map->getWallLayerName(), "wall0");
    // Exactly the chosen floor and wall layers may be visible. The other skins share the same map,
    // so one left visible would be drawn together with them.
    for (engine::TMXLayer* layer : map->getLayers()) {
        const bool shown = layer == map->getFloorLayer() || layer == map->getWallLayer();
        EXPECT_EQ(layer->isVisible(), shown) << layer->getLayerName();
        ASSERT_NE(layer->getTexture(), nullptr);
        EXPECT_TRUE(layer->getTexture()->isAntiAlias());
    }
    EXPECT_EQ(floorShape(map.get()), "");
    // No direction is chosen until extensionHouse is called.
    EXPECT_EQ(map->getDirection(), -1);

    const std::size_t w = static_cast<std::size_t>(map->getMapSize().width);
    const std::size_t h = static_cast<std::size_t>(map->getMapSize().height);
    // The first round checks the grids as loading left them, the second as resetMapInfoWithItem
    // rebuilt them after the writes at the end of the first. Both must match, since a reset has to
    // restore the start values and not merely clear to 0.
    for (int round = 0; round < 2; ++round) {
        // The grids span the whole map file, not the club's 12 x 10, and are indexed x first.
        ASSERT_EQ(map->floorGrid.size(), w);
        ASSERT_EQ(map->wallGrid.size(), w);
        for (std::size_t x = 0; x < w; ++x) {
            ASSERT_EQ(map->floorGrid[x].size(), h);
            for (std::size_t y = 0; y < h; ++y) {
                // The entrance is (0,0), (0,1), (0,2) and (1,0), marked 3 in the floor grid. The
                // wall grid differs at (1,0): that tile is entrance on the floor but free on the
                // wall, while (0,0) to (0,2) are taken in both.
                const bool entrance = (x == 0 && y <= 2) || (x == 1 && y == 0);
                const bool wallFree = (x == 0 && y >= 3) || (x >= 1 && y == 0);
                ASSERT_EQ(map->floorGrid[x][y], entrance ? 3 : 0) << x << "," << y;
                ASSERT_EQ(map->wallGrid[x][y], wallFree ? 0 : 1) << x << "," << y;
            }
        }
        // Furniture written into the grids goes with a reset.
        map->floorGrid[4][4] = 1;
        map->floorGrid[0][0] = 2;
        map->wallGrid[0][5] = 1;
        map->resetMapInfoWithItem();
    }
    EXPECT_EQ(map->floorValue(4, 4), 0);
    // Coordinates outside the grid read as furniture, so a caller looking for a free tile is
    // turned away without its own bounds check. The y of h is one past the last valid index.
    EXPECT_EQ(map->floorValue(-1, 0), GameMap::kFloorFurniture);
    EXPECT_EQ(map->floorValue(0, static_cast<int>(h)), GameMap::kFloorFurniture);
}

TEST_F(GameMapTest, CoveringsShowTheirSkinLayerAndAMissingSkinFallsBackToTheBareOne) {
    testsupport::LogCapture logs;
    setBar(10, 10, "fl_gone", "wa_a");
    engine::RefPtr<GameMap> map(shippedMap());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getFloorLayerName(), "floor0");
    EXPECT_EQ(map->getWallLayerName(), "sk_wa01");
    // One error for the floor without a skin; the wall's skin was found and logs nothing.
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 1);
    EXPECT_EQ(floorShape(map.get()), "");

    Building* floor = building("fl_a", 7);
    map->initFloorFromServer(floor);
    EXPECT_EQ(map->getFloorLayerName(), "sk_fl01");
    EXPECT_EQ(map->getCurrentFloor(), floor);
    EXPECT_TRUE(map->getFloorLayer()->isVisible());
    EXPECT_FALSE(map->layerNamed("floor0")->isVisible());
    EXPECT_EQ(floorShape(map.get()), "");

    // A floor code is passed on purpose: the fallback follows the call made, so a wall change ends
    // at wall0 whatever the record's code. The skin shown before must be hidden as well.
    map->initWallFromServer(building("fl_gone", 8));  // a skin the map does not have
    EXPECT_EQ(map->getWallLayerName(), "wall0");
    EXPECT_TRUE(map->getWallLayer()->isVisible());
    EXPECT_FALSE(map->layerNamed("sk_wa01")->isVisible());
    EXPECT_EQ(floorShape(map.get()), "");
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 2);

    // A failed load returns null and must leave the shared map pointer on the map already running.
    EXPECT_EQ(GameMap::gameMapWithTMXFile("missing.tmx"), nullptr);
    EXPECT_EQ(Global::instance()->gameMap, map.get());
}

TEST_F(GameMapTest, EnlargementGrowsXThenYThenXAndShowsTheNewTiles) {
    setBar(10, 10);
    engine::RefPtr<GameMap> map(shippedMap());
    ASSERT_TRUE(map);
    // With equal extents x grows (direction 0); with x ahead, y grows (direction 1). The price in
    // the box is ten times the new tile count: 11 x 10 gives 1100, 11 x 11 gives 1210.
    const struct {
        int direction;
        const char* box;
        int xAfter, yAfter;
    } steps[] = {
        {0, "是否花费1100钞票扩建地块到11*10吗？", 11, 10},
        {1, "是否花费1210钞票扩建地块到11*11吗？", 11, 11},
        {0, "已经达到最高级无法扩建", 12, 11},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.box);
        map->extensionHouse();
        EXPECT_EQ(map->getDirection(), s.direction);
        ASSERT_FALSE(boxTexts().empty());
        EXPECT_EQ(boxTexts().back(), s.box);
        // The map grows only when the enlargement is confirmed.
        EXPECT_EQ(floorShape(map.get()), "");
        // Stands in for the confirmation, so the boxes stay unanswered and pile up, which is why
        // the last one is compared. Growth follows the direction extensionHouse set: the third
        // step still goes from 11 to 12 although its box offers no purchase.
        engine::NotificationCenter::getInstance()->postNotification("EXTENSION_HOUSE_SUCCESS");
        EXPECT_EQ(map->getXExtent(), s.xAfter);
        EXPECT_EQ(map->getYExtent(), s.yAfter);
        EXPECT_EQ(floorShape(map.get()), "");
    }
    // A covering change after growth keeps the new size.
    map->initFloorFromServer(building("fl_b", 3));
    EXPECT_EQ(floorShape(map.get()), "");
}

// Trimmed tiles come back from the file at their own place, flip bits and all, on a map wider than high
// whose wall layer is smaller than the map.
TEST_F(GameMapTest, TilesComeBackFromTheFileWhereItHasThem) {
    std::vector<std::uint32_t> floor;
    // Tile 6 carries the top bit, the TMX flag for a horizontal flip. It sits at (1,1), inside the
    // extents from the start, so losing the flag while copying would show in the first comparison.
    for (std::uint32_t i = 1; i <= 12; ++i) floor.push_back(i == 6 ? (i | 0x80000000u) : i);
    const std::vector<std::uint32_t> wall = {1, 2, 3, 4};
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "grid.tmx",
        testsupport::tmxMap(4, 3,
                            testsupport::tmxLayer("floor0", 4, 3, testsupport::tmxData(floor, "zlib")) +
                                testsupport::tmxLayer("wall0", 2, 2, testsupport::tmxData(wall, "csv")))));
    setBar(2, 3);                  // x extent 3, y extent 2
    testsupport::LogCapture logs;  // the tile set's picture is missing
    engine::RefPtr<GameMap> map(GameMap::gameMapWithTMXFile("grid.tmx"));
    ASSERT_TRUE(map);
    // Builds the expected arrays from the source tiles, each indexed by its own layer's width: 4
    // for the floor, 2 for the wall. Using the map's width on the wall would pick the wrong tiles.
    // With y extent 2 the floor shows 1, 2, 3 and 5, 6, 7; growth adds 9, 10, 11, while column 3
    // stays empty.
    auto shown = [&](int yExtent) {
        std::vector<std::uint32_t> floorTiles(12, 0), wallTiles(4, 0);
        for (int y = 0; y < yExtent; ++y)
            for (int x = 0; x < 3; ++x) {
                floorTiles[y * 4 + x] = floor[y * 4 + x];
                if (x < 2 && y < 2) wallTiles[y * 2 + x] = wall[y * 2 + x];
            }
        EXPECT_EQ(map->getFloorLayer()->getTiles(), floorTiles);
        EXPECT_EQ(map->getWallLayer()->getTiles(), wallTiles);
    };
    shown(2);
    map->extensionHouse();
    // The extents are 3 x 2, so y is the one to grow.
    EXPECT_EQ(map->getDirection(), 1);
    engine::NotificationCenter::getInstance()->postNotification("EXTENSION_HOUSE_SUCCESS");
    shown(3);
}

TEST_F(GameMapTest, ExtentsBeyondTheMapFileStayInsideItsData) {
    setBar(40, 40);
    engine::RefPtr<GameMap> map(shippedMap());
    ASSERT_TRUE(map);
    map->extensionHouse();
    engine::NotificationCenter::getInstance()->postNotification("EXTENSION_HOUSE_SUCCESS");
    // The extent goes on counting, 40 to 41, independent of the file's size. Loops over tiles
    // therefore have to be bounded by the layer and not by the extent alone.
    EXPECT_EQ(map->getXExtent(), 41);
    // Every tile of the file is inside the extents.
    EXPECT_NE(map->getFloorLayer()->tileGIDAt(engine::Point(35, 35)), 0u);
}

TEST_F(GameMapTest, CoveringPreviewsAndStorageBookTheirMoneyAndLuxury) {
    setBar(10, 10);
    engine::RefPtr<GameMap> map(shippedMap());
    ASSERT_TRUE(map);
    // Neither object is handed to the map, yet replaceFloor and sale write to both, so they must
    // exist before the first change.
    engine::RefPtr<FitmentRootWin> window = engine::adopt(new FitmentRootWin());
    engine::RefPtr<ItemObjectManager> tracker = engine::adopt(new ItemObjectManager());
    map->initFloorFromServer(building("fl_c", 30));  // the club's floor, luxury 3

    struct Step {
        const char* what;
        const char* code;
        bool preview;
        // Luxury is the shown floor's value less the 3 of the club's own floor. A preview books no
        // price here: the totals move when a preview is displaced, by 100 coins for fl_a in the
        // second step and 30 gold for fl_b in the third.
        int coins, gold, luxury;  // pending totals after the step
        const char* shown;
        const char* current;
        const char* pending;
        unsigned int stored;  // coverings sent to storage so far
    } steps[] = {
        // The bought floor is pending; the club's floor goes to storage.
        {"preview fl_a", "fl_a", true, 0, 0, 5 - 3, "sk_fl01", "", "fl_a", 1},
        // The first preview's price and luxury come back before the second's are taken.
        {"preview fl_b", "fl_b", true, 100, 0, 7 - 3, "sk_fl02", "", "fl_b", 1},
        // From storage without a current floor: the preview is given back.
        {"stored fl_a", "fl_a", false, 100, 30, 5 - 3, "sk_fl01", "fl_a", "", 1},
        // From storage with a current floor: the current one goes to storage.
        {"stored fl_c", "fl_c", false, 100, 30, 3 - 3, "sk_fl03", "fl_c", "", 2},
    };
    // The steps get ids 41 to 44, which the check of changed ids after the loop depends on.
    int id = 40;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Building* b = building(s.code, ++id);
        b->pack = 1;
        map->replaceFloor(b, s.preview);
        EXPECT_EQ(window->pendingCoins, s.coins);
        EXPECT_EQ(window->pendingGold, s.gold);
        EXPECT_EQ(window->pendingLuxury, s.luxury);
        EXPECT_EQ(map->getFloorLayerName(), s.shown);
        // A floor is either current or pending, never both in these steps: a preview empties the
        // current slot, and a floor from storage empties the pending one.
        EXPECT_EQ(map->getCurrentFloor() ? map->getCurrentFloor()->code : "", s.current);
        EXPECT_EQ(map->getPendingFloor() ? map->getPendingFloor()->code : "", s.pending);
        EXPECT_EQ(tracker->storageList->count(), s.stored);
        if (!s.preview) {
            EXPECT_EQ(b->pack, 0);
        }
        EXPECT_EQ(floorShape(map.get()), "");
    }
    // Stored copies carry storage flag 1 and the record's place; each changed id is kept once.
    auto* stored = static_cast<Building*>(tracker->storageList->objectAtIndex(0));
    EXPECT_EQ(stored->id, 30);
    EXPECT_EQ(stored->pack, 1);
    EXPECT_EQ(stored->code, "fl_c");
    EXPECT_EQ(stored->config.degree, 3);
    // The previews 41 and 42 are not among the changes, as they were never the club's own records.
    EXPECT_EQ(tracker->changedSpecialBuilds->count(), 3u);  // 30, 43 (taken out, then stored again) and 44

    // A sale books the sell price, never the price.
    map->sale(building("wa_a", 90));
    EXPECT_EQ(window->pendingCoins, 100 + 30);
    auto* sold = static_cast<Building*>(tracker->changedSpecialBuilds->lastObject());
    EXPECT_EQ(sold->id, 90);
    EXPECT_EQ(sold->del, 1);

    // Walls follow the same rules on their own fields.
    map->replaceWall(building("wa_b", 91), true);
    EXPECT_EQ(map->getWallLayerName(), "sk_wa02");
    EXPECT_EQ(map->getPendingWall()->code, "wa_b");
    EXPECT_EQ(map->getFloorLayerName(), "sk_fl03");
    // The floor's share is back at 0 with fl_c laid again, so the 6 comes from what followed the
    // loop.
    EXPECT_EQ(window->pendingLuxury, 6);
}

TEST_F(GameMapTest, AVipPlayersGoldRefundIsEightyPercent) {
    setBar(10, 10);
    engine::RefPtr<GameMap> map(shippedMap());
    ASSERT_TRUE(map);
    engine::RefPtr<FitmentRootWin> window = engine::adopt(new FitmentRootWin());
    Global::instance()->ownPlayer.vip = 2;
    map->replaceFloor(building("fl_b", 1), true);
    // The second preview triggers the refund of the first; a single preview would leave the gold
    // at 0.
    map->replaceFloor(building("fl_a", 2), true);
    EXPECT_EQ(window->pendingGold, 24);  // 30 x 0.8
}
