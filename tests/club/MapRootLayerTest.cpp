// The map root layer and the door: premises picture by level, placement and geometry, rims and buttons
// that follow an enlargement, the change-premises button, rims of walls without them, door coverings.
#include <gtest/gtest.h>

#include <string>

#include "club/Door.h"
#include "club/FitmentRootWin.h"
#include "club/GameMap.h"
#include "club/ItemObjectManager.h"
#include "club/MapControlLayer.h"
#include "club/ViewMovingHouse.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "support/ClubFixture.h"
#include "support/Pictures.h"
#include "support/TileMaps.h"

namespace {

// Builds the club scene from a chosen club record and hub settings, then compares the nodes of the
// map root with positions worked out by hand. Record, owner and display mode are set before
// showClub, since the layout is made from them as the scene is built. Later changes reach the map
// root through notifications, button handlers or the game map, and the tests check that rims,
// buttons and door follow. Most rim and button positions are given relative to the game map's own
// position.
class MapRootLayerTest : public ClubFixture {
protected:
    static engine::Point nodePosition(engine::Ref* node) { return static_cast<engine::Node*>(node)->getPosition(); }
    // Enlarges without the server: the map grows first, then the notification goes out, so whoever
    // lays out again on it finds the new size.
    static void grow() {
        mapRoot()->getGameMap()->extensionHouse();
        engine::NotificationCenter::getInstance()->postNotification("EXTENSION_HOUSE_SUCCESS");
    }
};

void expectPoint(const engine::Point& actual, float x, float y) {
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
}

}  // namespace

TEST_F(MapRootLayerTest, PremisesPictureScaleFollowsTheSceneLevel) {
    const float scales[] = {2.51f, 2.66f, 3.83f, 3.38f};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        setBar(10, 12, level);
        showClub();
        MapRootLayer* root = mapRoot();
        ASSERT_EQ(root->getBackground().size(), 4u);
        // All four quarters are placed at the window's centre (512, 384), and the anchor decides
        // which way each one extends. Anchor (1, 0) puts its bottom right corner there, so it
        // covers the top left; the others follow as top right, bottom left and bottom right.
        const engine::Point anchors[] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            engine::Sprite* quarter = root->getBackground()[i];
            ASSERT_NE(quarter, nullptr);
            EXPECT_FLOAT_EQ(quarter->getScale(), scales[level - 1]);
            EXPECT_EQ(quarter->getAnchorPoint(), anchors[i]);
            expectPoint(quarter->getPosition(), 512, 384);
        }
        // Each shipped quarter is 512 x 384 (its size file).
        EXPECT_FLOAT_EQ(root->getBackgroundWidth(), 1024 * scales[level - 1]);
        EXPECT_FLOAT_EQ(root->getBackgroundHeight(), 768 * scales[level - 1]);
        EXPECT_EQ(root->getContentSize(), engine::Size(root->getBackgroundWidth(), root->getBackgroundHeight()));
        // The unscaled picture has the window's size, 1024 x 768, so zooming out to 1 / 2.51 makes
        // it fill the window exactly.
        EXPECT_FLOAT_EQ(Global::instance()->mapControlLayer->getSmallestScale(), 1 / scales[level - 1]);
    }
}

// In mode 0 the map lies at the window's centre plus the row's offset: 512 - 20 = 492 and 384 + 10
// = 394. Mode 1 halves the tiles and the offset with them: 502 and 389. The layer is shifted by -x
// and by half of -y, so (20, -5) becomes (10, -2.5). The door keeps half a tile to the left of the
// map, 48 or 24, and 42 or 21 above it.
TEST_F(MapRootLayerTest, MapDoorAndLayerArePlacedByThePremisesRowAndDisplayMode) {
    struct Case {
        int mode;
        float tw, th;
        engine::Point layer, map, door;
    } cases[] = {
        // Level 2's row: x -20, y 10.
        {0, 96, 48, {20, -5}, {492, 394}, {444, 436}},
        {1, 48, 24, {10, -2.5f}, {502, 389}, {478, 410}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Global::instance()->displayMode = c.mode;
        setBar(10, 12, 2);
        showClub();
        MapRootLayer* root = mapRoot();
        const Global* hub = Global::instance();
        EXPECT_FLOAT_EQ(hub->mapTileWidth, c.tw);
        EXPECT_FLOAT_EQ(hub->mapTileHeight, c.th);
        // The grid stays 36 by 36 in both modes, whatever part of it the 10 by 12 club uses.
        EXPECT_EQ(hub->mapColumns, 36);
        EXPECT_EQ(hub->mapRows, 36);
        expectPoint(root->getPosition(), c.layer.x, c.layer.y);
        expectPoint(root->getGameMap()->getPosition(), c.map.x, c.map.y);
        // The map's position is therefore its top middle, the top corner of the diamond, from
        // which the rim offsets are measured.
        EXPECT_EQ(root->getGameMap()->getAnchorPoint(), engine::Point(0.5f, 1.0f));
        expectPoint(root->getDoor()->getPosition(), c.door.x, c.door.y);
    }
}

TEST_F(MapRootLayerTest, RimsFollowTheClubSizeAndTheEnlargeButtonChangesSides) {
    showClub();  // 10 columns (y extent), 12 rows (x extent)
    MapRootLayer* root = mapRoot();
    const engine::Point map = root->getGameMap()->getPosition();
    auto counts = [root] {
        return std::vector<unsigned int>{root->getLeftFloorRim()->count(), root->getRightFloorRim()->count(),
                                         root->getLeftWallUpRim()->count(), root->getRightWallUpRim()->count()};
    };
    // The left floor rim and the right upper wall rim have one piece per row, the other two one
    // per column. When only the columns grow, only the middle two counts change.
    EXPECT_EQ(counts(), (std::vector<unsigned int>{12, 10, 10, 12}));
    // The left corner lies 10 tiles down the y side: (10 x 48, 9 x 24 + 48) from the top corner.
    expectPoint(root->getLeftWallRim()->getPosition(), map.x - 480, map.y - 264);
    // The same sum for 12 rows: 12 x 48 = 576 across and 11 x 24 + 48 = 312 down.
    expectPoint(root->getRightWallRim()->getPosition(), map.x + 576, map.y - 312);
    expectPoint(nodePosition(root->getLeftFloorRim()->objectAtIndex(0)), map.x - 480, map.y - 264 + 24);
    expectPoint(nodePosition(root->getRightFloorRim()->objectAtIndex(1)), map.x + 576 - 96, map.y - 312);
    expectPoint(nodePosition(root->getLeftWallUpRim()->objectAtIndex(0)), map.x - 48, map.y + 176);
    // Pieces along the right wall step half a tile across and half a tile down, so index 2 is 2 x
    // 48 = 96 to the right and 2 x 24 = 48 below the start.
    expectPoint(nodePosition(root->getRightWallUpRim()->objectAtIndex(2)), map.x + 96, map.y + 176 - 48);
    engine::ControlButton* enlarge = root->getExtensionButton();
    engine::ControlButton* move = root->getReplaceButton();
    ASSERT_NE(enlarge, nullptr);
    ASSERT_NE(move, nullptr);
    expectPoint(enlarge->getPosition(), map.x - 480, map.y - 264);
    // The move button stands 78 further out than the enlarge button and 21 lower; on the right
    // corner the 78 changes its sign.
    expectPoint(move->getPosition(), map.x - 480 - 78, map.y - 264 - 21);

    // The shorter side (y) grows: 11 columns; the buttons go to the right corner, the move button outside.
    grow();
    // The shorter side alone does not tell the corner: the buttons stand left at 10 by 12, right
    // at 11 by 12 and left again at 12 by 12.
    EXPECT_EQ(counts(), (std::vector<unsigned int>{12, 11, 11, 12}));
    // With 11 columns the left corner moves out to 11 x 48 = 528 across and 10 x 24 + 48 = 288
    // down.
    expectPoint(root->getLeftWallRim()->getPosition(), map.x - 528, map.y - 288);
    expectPoint(enlarge->getPosition(), map.x + 576, map.y - 312);
    expectPoint(move->getPosition(), map.x + 576 + 78, map.y - 312 - 21);
    // Still the shorter side: 12 columns; back to the left corner.
    grow();
    EXPECT_EQ(counts(), (std::vector<unsigned int>{12, 12, 12, 12}));
    expectPoint(enlarge->getPosition(), map.x - 576, map.y - 312);
    expectPoint(move->getPosition(), map.x - 576 - 78, map.y - 312 - 21);
}

TEST_F(MapRootLayerTest, OnlyTheOwnClubHasTheButtonsAndTheGuideHoldsTheMoveButton) {
    visitFriend();
    showClub();
    EXPECT_EQ(mapRoot()->getExtensionButton(), nullptr);
    EXPECT_EQ(mapRoot()->getReplaceButton(), nullptr);
    EXPECT_EQ(mapRoot()->getLeftFloorRim()->count(), 12u);  // rims and picture as at home
    ASSERT_NE(mapRoot()->getBackground()[0], nullptr);

    // The buttons are made along with the scene, so turning the visit back into the own club needs
    // a new showClub, and the map root has to be fetched again.
    Global::instance()->shownOwnerId = kOwnId;
    GameScene* club = showClub();
    engine::ControlButton* move = mapRoot()->getReplaceButton();
    Global::instance()->inGuide = true;
    // During the guide the click does nothing at all: no browser opens and the button is not
    // locked.
    mapRoot()->onReplaceHouseBtnClicked(move, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(childrenOf<ViewMovingHouse>(club).empty());
    EXPECT_TRUE(move->isEnabled());

    Global::instance()->inGuide = false;
    mapRoot()->onReplaceHouseBtnClicked(move, engine::kControlEventTouchUpInside);
    auto browsers = childrenOf<ViewMovingHouse>(club);
    ASSERT_EQ(browsers.size(), 1u);
    // Locked while the browser is open, so a second one cannot be opened from it. Closing the
    // browser has to unlock it again.
    EXPECT_FALSE(move->isEnabled());
    browsers[0]->on_btn_Close(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(move->isEnabled());
    EXPECT_TRUE(childrenOf<ViewMovingHouse>(club).empty());

    mapRoot()->setButtonVisible(false);
    EXPECT_FALSE(move->isVisible());
    EXPECT_FALSE(mapRoot()->getExtensionButton()->isVisible());
}

TEST_F(MapRootLayerTest, WallsWithoutRimHideTheWallRims) {
    // A map with the rimless walls among its layers, read in place of the shipped one.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "tiles.png",
                                                                      testsupport::pngBytes(256, 128)));
    // One tile number for every cell of the 16 by 16 map. The layers need only exist under the
    // names of the skins used below.
    const std::vector<std::uint32_t> ones(16 * 16, 1);
    std::string layers;
    for (const char* name : {"floor0", "wall0", "wall18", "wall19", "wall21", "wall20"})
        layers += testsupport::tmxLayer(name, 16, 16, testsupport::tmxData(ones, "csv"));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "scene.tmx",
                                                                      testsupport::tmxMap(16, 16, layers)));
    Bar* bar = setBar(10, 12, 1);
    // The rimless wall is on the record before the scene is built, so the first check covers the
    // initial layout and the loop covers later changes.
    bar->wall = building("wa_a", 1);
    bar->wall->config.skincode = "wall19";
    showClub();
    MapRootLayer* root = mapRoot();
    // Both wall rims and every upper piece must agree. If some are visible and some hidden,
    // neither flag survives and the answer is "mixed", which matches no expectation.
    auto shown = [root] {
        bool all = root->getLeftWallRim()->isVisible() && root->getRightWallRim()->isVisible();
        bool none = !root->getLeftWallRim()->isVisible() && !root->getRightWallRim()->isVisible();
        for (engine::Array* list : {root->getLeftWallUpRim(), root->getRightWallUpRim()})
            for (engine::Ref* rim : *list) {
                all &= static_cast<engine::Node*>(rim)->isVisible();
                none &= !static_cast<engine::Node*>(rim)->isVisible();
            }
        return all ? "shown" : none ? "hidden" : "mixed";
    };
    EXPECT_STREQ(shown(), "hidden");
    int id = 2;
    // Shown and hidden alternate, starting opposite to the present state, so each row has to cause
    // a change and cannot pass on what the previous wall left.
    for (auto [skin, expected] :
         {std::pair{"wall20", "shown"}, {"wall18", "hidden"}, {"wall0", "shown"}, {"wall21", "hidden"}}) {
        SCOPED_TRACE(skin);
        Building* wall = building("wa_b", id++);
        wall->config.skincode = skin;
        root->getGameMap()->replaceWall(wall, false);
        EXPECT_STREQ(shown(), expected);
    }
}

TEST_F(MapRootLayerTest, ReplacedPremisesReadTheOwnPlayerAgain) {
    showClub();
    // The notification MapLogic posts after a successful move. The map root answers it with a
    // single getPlayer for the own id.
    engine::NotificationCenter::getInstance()->postNotification("REPLACE_HOUSE_SUCCESS");
    ASSERT_TRUE(deliverUntil([this] { return !server.requestsNamed("getPlayer").empty(); }));
    const auto loads = server.requestsNamed("getPlayer");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].params().value("id", ""), std::to_string(kOwnId));
}

TEST_F(MapRootLayerTest, DoorCoveringsFollowTheRulesOfWallsAndFloors) {
    showClub();
    Door* door = mapRoot()->getDoor();
    // A door without a sprite counts as not showing the frame, so the expectation fails instead of
    // the test crashing.
    auto shows = [door](const char* frame) {
        return door->sprite &&
               door->sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    };
    // The club's record has no door covering yet, so the plain door picture stands in.
    EXPECT_TRUE(shows("door1.png"));
    engine::RefPtr<FitmentRootWin> window = engine::adopt(new FitmentRootWin());
    ItemObjectManager* tracker = mapRoot()->getItemObjectManager();

    // A door from the server becomes the current one at once, with nothing pending.
    door->initFromServer(building("do_a", 7));  // luxury 2, 50 coins
    EXPECT_TRUE(shows("sk_do01.png"));
    EXPECT_EQ(door->getCurrentDoor()->id, 7);

    // A bought door is pending; the club's door goes to storage.
    door->replace(building("do_b", 8), true);
    EXPECT_TRUE(shows("sk_do02.png"));
    EXPECT_EQ(door->getCurrentDoor(), nullptr);
    EXPECT_EQ(door->getPendingDoor()->id, 8);
    EXPECT_EQ(window->pendingLuxury, 0);
    ASSERT_EQ(tracker->storageList->count(), 1u);
    EXPECT_EQ(static_cast<Building*>(tracker->storageList->objectAtIndex(0))->pack, 1);

    // From storage without a current door: the bought one is given back.
    door->replace(building("do_a", 7), false);
    EXPECT_TRUE(shows("sk_do01.png"));
    EXPECT_EQ(door->getPendingDoor(), nullptr);
    // The stored door is current again and the purchase is gone, so the luxury difference is back
    // at 0.
    EXPECT_EQ(door->getCurrentDoor()->id, 7);
    EXPECT_EQ(window->pendingCoins, 50);
    EXPECT_EQ(window->pendingLuxury, 0);

    door->sale(building("do_b", 8));
    // The sale raises the pending coins by 10, from 50 to 60. The sold door is appended to the
    // changed items with del set to 1.
    EXPECT_EQ(window->pendingCoins, 60);
    const auto* sold = static_cast<Building*>(tracker->changedSpecialBuilds->lastObject());
    EXPECT_EQ(sold->id, 8);
    EXPECT_EQ(sold->del, 1);
}
