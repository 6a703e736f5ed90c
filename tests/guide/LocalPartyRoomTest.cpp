// The guide's local party room built from small data files: the order it is built in, the grid and the tile
// index, a walk, a seat, getting the seated guests up, a dance, the light show, and every refused room.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "club/Building.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/LightShow.h"
#include "club/PickUpItem.h"
#include "club/TilePoint.h"
#include "drinks/DrinkButton.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputDriver.h"
#include "guide/LocalPartyItemLayer.h"
#include "guide/LocalPartyItemObject.h"
#include "guide/LocalPartyMainUI.h"
#include "guide/LocalPartyMapLayer.h"
#include "guide/LocalPartyRoleNode.h"
#include "guide/LocalPartyScene.h"
#include "guide/NewGuideLogic.h"
#include "guide/ReplaceToLocalPartyScene.h"
#include "guide/RoleSettingValue.h"
#include "login/LoadingByScene.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"
#include "support/PlayerSession.h"

using engine::Point;
using nlohmann::json;

namespace {

json item(int id, const char* code, int x, int y, int dire = 0) {
    return {{"id", id}, {"code", code}, {"pack", 0}, {"x", x}, {"y", y}, {"dire", dire}};
}

// A 6 x 6 room: the chair 2880 at (2, 3), the counter 2881 over x 3..5 of row 0, the dance floor 2882
// over x and y 3..5, the one-seat chair 2883 at (0, 4) with guest 30001 on it, guest 30002 on the floor.
json smallRoom() {
    return {{"ret", 0},
            {"p",
             {{"col", 6},
              {"row", "6"},
              {"sceneLevel", 1},
              {"builds",
               {item(1, "fl01", 0, 0), item(2, "wa01", 0, 0), item(3, "do01", 0, 0), item(2882, "wc01", 5, 5),
                item(2880, "ch06", 2, 3), item(2881, "bt01", 5, 0), item(2883, "ch05", 0, 4)}},
              {"players",
               {{{"uid", 30001}, {"attire", "v005"}, {"name", "小美"}, {"x", 1}, {"y", 4}, {"op", 12}, {"it", 2883}},
                {{"uid", "30002"}, {"attire", "n005"}, {"name", "阿杰"}, {"x", 4}, {"y", 4}, {"op", 11}}}}}}};
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// The data file's text: the three entries as JSON texts.
std::string plistOf(const json& scene, const json& drink, const json& pickItem) {
    std::string text = "<plist version=\"1.0\"><dict>";
    for (const auto& [key, value] :
         {std::pair<const char*, const json*>{"Scene", &scene}, {"Drink", &drink}, {"PickItem", &pickItem}})
        if (!value->is_null())
            text += std::string("<key>") + key + "</key><string>" +
                    escaped(value->is_string() ? value->get<std::string>() : value->dump()) + "</string>";
    return text + "</dict></plist>";
}

const json kDrink = {{"ret", 0},
                     {"p", {{"drink", {{{"code", "beer"}, {"lvl", "1"}}, {{"code", "beer"}, {"lvl", 2}}}}}}};
const json kPickItem = {{"ret", 0}, {"p", {{"res", {"item11", "item12"}}}}};

class LocalPartyRoomTest : public PlayerSessionTest {
protected:
    // The room of that data on a new running scene.
    LocalPartyScene* show(const json& scene, const json& drink = kDrink, const json& pickItem = kPickItem) {
        engine::Dictionary* data = engine::readPlistDictionaryFromText(plistOf(scene, drink, pickItem));
        LocalPartyScene* room = LocalPartyScene::createWith(data);
        m_room = room;  // a refused room leaves its scene at once
        engine::Scene* holder = engine::Scene::create();
        holder->addChild(room);
        director()->replaceScene(holder);
        step(0.01f);
        return room;
    }
    // The small room with the first wandering step drawing the seated guest (nobody walks).
    LocalPartyItemLayer* smallParty() {
        engine::Random::scriptNext({0, 0, 0});
        show(smallRoom());
        LocalPartyMapLayer* map = LocalPartyMapLayer::myLayer();
        return map ? map->getPartyItemLayer() : nullptr;
    }
    static void play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) step(0.1f);
    }
    static int grid(int x, int y) { return LocalPartyMapLayer::myLayer()->getGameMap()->floorValue(x, y); }
    static LocalPartyRoleNode* guest(LocalPartyItemLayer* items, int uid) {
        return dynamic_cast<LocalPartyRoleNode*>(items->getChildByTag(uid));
    }
    void TearDown() override {
        m_room = nullptr;
        engine::Random::clearScript();
        PlayerSessionTest::TearDown();
    }

    engine::RefPtr<LocalPartyScene> m_room;
    static Point figurePoint(int x, int y) {
        return RoleSettingValue::shareValue()->reviseRolePosition(Point(static_cast<float>(x), static_cast<float>(y)));
    }
};

}  // namespace

TEST_F(LocalPartyRoomTest, TheShippedDataFileBuildsTheRoomTheGuideAddresses) {
    engine::Scene* holder = LocalPartyScene::scene();
    director()->replaceScene(holder);
    step(0.01f);
    auto rooms = childrenOf<LocalPartyScene>(holder);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_FALSE(rooms[0]->isRefused());
    LocalPartyItemLayer* items = LocalPartyMapLayer::myLayer()->getPartyItemLayer();
    ASSERT_NE(items, nullptr);
    LocalPartyItemObject* chair = items->getItemBuilding(2880);
    LocalPartyItemObject* counter = items->getItemBuilding(2881);
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(chair->getItemBuild()->config.type, "chair");
    // The guide presses the drink button under the counter's bartender.
    engine::Node* bartender = counter->getChildByTag(101)->getChildByTag(302);
    ASSERT_NE(bartender, nullptr);
    EXPECT_NE(dynamic_cast<DrinkButton*>(bartender->getChildByTag(303)), nullptr);
    EXPECT_EQ(items->getGuests()->count(), 3u);
    EXPECT_NE(LocalPartyMainUI::current(), nullptr);
}

TEST_F(LocalPartyRoomTest, TheRoomIsBuiltInOrderWithItsGridTileIndexFiguresDrinksAndPickUps) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    LocalPartyMapLayer* map = LocalPartyMapLayer::myLayer();
    auto rooms = childrenOf<LocalPartyScene>(director()->getRunningScene());
    ASSERT_EQ(rooms.size(), 1u);
    LocalPartyScene* room = rooms[0];
    // The main window above the map; the map's top corner at (width / 2, 0.8 x height).
    ASSERT_NE(LocalPartyMainUI::current(), nullptr);
    EXPECT_EQ(LocalPartyMainUI::current()->getParent(), room);
    EXPECT_EQ(LocalPartyMainUI::current()->getZOrder(), 9999);
    EXPECT_EQ(room->getChildByTag(21001), map);
    const engine::Size window = director()->getWinSize();
    EXPECT_EQ(map->getPosition() + map->getGameMap()->getPosition(),
              Point(window.width / 2, static_cast<float>(0.8 * static_cast<double>(window.height))));
    EXPECT_EQ(map->getChildByTag(101), map->getGameMap());
    EXPECT_EQ(map->getChildByTag(301), items);

    // The geometry: the walkable grid is "row" along x and "col" along y; the item layer registered.
    RoleSettingValue* geometry = RoleSettingValue::shareValue();
    EXPECT_EQ(geometry->getXExtent(), 6);
    EXPECT_EQ(geometry->getYExtent(), 6);
    EXPECT_EQ(geometry->getMapLayer(), items);
    EXPECT_EQ(geometry->getMapPosition(), map->getGameMap()->getPosition());

    // Marks: 1 under furniture, 2 on the dance floor, the map's own 3 by the door; the index names the
    // furniture of each tile.
    const std::pair<Point, int> marks[] = {{{2, 3}, 1}, {{3, 0}, 1}, {{5, 0}, 1}, {{0, 4}, 1}, {{3, 3}, 2},
                                           {{5, 5}, 2}, {{2, 4}, 0}, {{0, 1}, 3}, {{6, 6}, 0}};
    for (const auto& [tile, mark] : marks)
        EXPECT_EQ(grid(static_cast<int>(tile.x), static_cast<int>(tile.y)), mark) << tile.x << "," << tile.y;
    EXPECT_EQ(items->getTileIndex()->valueForKey("4,0")->getString(), "2881");
    EXPECT_EQ(items->getTileIndex()->valueForKey("3,5")->getString(), "2882");
    EXPECT_EQ(items->getTileIndex()->objectForKey("2,4"), nullptr);
    // A footprint off the map writes no grid cell.
    engine::RefPtr<Building> stray = engine::adopt(new Building());
    stray->id = 77;
    stray->code = "wc01";
    stray->x = 38;  // columns 36 to 38, past the 36-tile map
    stray->y = 1;
    stray->config = items->getItemBuilding(2882)->getItemBuild()->config;
    items->updateMapInfo(stray.get());
    EXPECT_EQ(grid(35, 0), 0);
    EXPECT_EQ(grid(35, 1), 0);
    // Furniture on its bottom corner; dance-floor pieces under everything else.
    LocalPartyItemObject* chair = items->getItemBuilding(2880);
    EXPECT_EQ(chair->getPosition(), geometry->reviseItemPosition(Point(2, 3)));
    EXPECT_EQ(chair->getZOrder(), 200 + 303);
    EXPECT_EQ(items->getItemBuilding(2882)->getZOrder(), 10);

    // The own figure on (0, 1) with its halo; the seated guest hidden, its copy on the chair's picture.
    LocalPartyRoleNode* own = items->getOwnRole();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getTag(), 10001);
    EXPECT_EQ(own->getRoleNodePoint(), Point(0, 1));
    EXPECT_EQ(own->getPosition(), figurePoint(0, 1));
    EXPECT_NE(own->getChildByTag(10002), nullptr);
    LocalPartyRoleNode* seated = guest(items, 30001);
    ASSERT_NE(seated, nullptr);
    EXPECT_TRUE(seated->isSeated());
    EXPECT_FALSE(seated->isVisible());
    ASSERT_NE(seated->getSitdownNode(), nullptr);
    EXPECT_EQ(seated->getSitdownNode()->getParent(), items->getItemBuilding(2883)->getChildByTag(101));
    EXPECT_EQ(seated->getSitdownNode()->getAnimationName(), "zxx");
    EXPECT_EQ(items->getItemBuilding(2883)->getSeats(), std::vector<std::string>{"30001"});
    LocalPartyRoleNode* standing = guest(items, 30002);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->getZOrder(), 804);
    EXPECT_TRUE(standing->isVisible());

    // Two drinks and one counter: one button; the pick-up codes are kept.
    engine::Node* bartender = items->getItemBuilding(2881)->getChildByTag(101)->getChildByTag(302);
    ASSERT_NE(bartender, nullptr);
    EXPECT_EQ(childrenOf<DrinkButton>(bartender).size(), 1u);
    EXPECT_NE(dynamic_cast<DrinkButton*>(bartender->getChildByTag(303)), nullptr);
    EXPECT_EQ(items->getPickUpItemArr()->count(), 2u);
}

// The party step of the guide starts only while the player is in the guide; a room without "players" holds
// the own figure alone, and its wandering timer finds nobody to walk.
TEST_F(LocalPartyRoomTest, OnlyTheGuideStartsItsPartyStepAndARoomMayHoldNoGuests) {
    for (const bool inGuide : {false, true}) {
        SCOPED_TRACE(inGuide ? "in the guide" : "outside the guide");
        Global::instance()->inGuide = inGuide;
        json room = smallRoom();
        room["p"].erase("players");
        show(room);
        step(NewGuideLogic::kTick);
        EXPECT_EQ(NewGuideLogic::exists() && NewGuideLogic::create()->getSubStep() == 701, inGuide);
        LocalPartyItemLayer* items = LocalPartyMapLayer::myLayer()->getPartyItemLayer();
        EXPECT_EQ(items->getGuests()->count(), 0u);
        ASSERT_NE(items->getOwnRole(), nullptr);
        const Point own = items->getOwnRole()->getPosition();
        play(5.1f);
        EXPECT_EQ(items->getOwnRole()->getPosition(), own) << "the wandering walks no one";
    }
}

// The background of each scene level (512 x 384 pictures at the level's scale), the map's place from its
// scene row, the door beside the map's top corner, and the map kept where it is against touches and moves.
TEST_F(LocalPartyRoomTest, EachSceneLevelScalesItsBackgroundAndPlacesTheMapAndTheDoor) {
    struct Case {
        int level;
        float scale;
        int rowX, rowY;  // the level's scene row in the shipped tables
    };
    const Case cases[] = {{1, 2.51f, 0, 0}, {2, 2.66f, -20, 10}, {3, 3.83f, -40, 20}, {4, 3.38f, -60, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        json room = smallRoom();
        room["p"]["sceneLevel"] = c.level;
        show(room);
        LocalPartyMapLayer* map = LocalPartyMapLayer::myLayer();
        ASSERT_NE(map, nullptr);
        const float w = 512 * c.scale, h = 384 * c.scale;
        ASSERT_FALSE(map->getChildren().empty());
        engine::Node* background = map->getChildren().front();
        const std::vector<engine::Node*> pieces(background->getChildren().begin(), background->getChildren().end());
        ASSERT_EQ(pieces.size(), 4u);
        const Point at[] = {{0, h - 2}, {w, h - 2}, {0, 0}, {w, 0}};
        for (std::size_t n = 0; n < 4; ++n) {
            EXPECT_EQ(pieces[n]->getPosition(), at[n]) << n;
            EXPECT_FLOAT_EQ(pieces[n]->getScale(), c.scale);
            EXPECT_EQ(pieces[n]->getAnchorPoint(), Point(0, 0));
        }
        EXPECT_EQ(map->getMapWidth(), static_cast<int>(w + w));
        EXPECT_EQ(map->getMapHeight(), static_cast<int>(h + h));
        const Point top = map->getGameMap()->getPosition();
        EXPECT_EQ(top, Point(static_cast<float>(map->getMapWidth() / 2) + RetinaTools::RetinaScale(c.rowX),
                             static_cast<float>(map->getMapHeight() / 2) + RetinaTools::RetinaScale(c.rowY)));
        EXPECT_EQ(map->getGameMap()->getAnchorPoint(), Point(0.5f, 1.0f));
        const std::vector<Door*> doors = childrenOf<Door>(map);
        ASSERT_EQ(doors.size(), 1u);
        EXPECT_EQ(doors[0]->getPosition(), top + Point(-RetinaTools::RetinaScale(48), RetinaTools::RetinaScale(42)));
    }

    // Touches and drags leave the map where the scene put it; the unused move keeps it inside the window.
    LocalPartyMapLayer* map = LocalPartyMapLayer::myLayer();
    const Point placed = map->getPosition();
    engine::InputDriver::touchBegan(1, 300, 300);
    engine::InputDriver::touchMoved(1, 380, 250);
    engine::InputDriver::touchEnded(1, 380, 250);
    step(0.01f);
    EXPECT_EQ(map->getPosition(), placed);
    const engine::Size window = director()->getWinSize();
    map->setPosition(Point(0, 0));
    map->updateMapLayerPoint(Point(50, 40));
    EXPECT_EQ(map->getPosition(), Point(0, 0)) << "never right of or above the origin";
    map->updateMapLayerPoint(Point(-100000, -100000));
    EXPECT_EQ(map->getPosition(), Point(window.width - static_cast<float>(map->getMapWidth()),
                                        window.height - static_cast<float>(map->getMapHeight())));
}

// Items stand on a tile's bottom corner and figures on its centre; a point reads back as its tile, a point
// past the upper-left edge as tile x 0; paths run between free tiles inside the room only.
TEST_F(LocalPartyRoomTest, TheTileGeometryAndPathsOfTheRoom) {
    ASSERT_NE(smallParty(), nullptr);
    RoleSettingValue* geometry = RoleSettingValue::shareValue();
    const float th = geometry->getTileSize().height;
    ASSERT_GT(th, 0);
    EXPECT_EQ(geometry->reviseRolePosition(Point(3, 5)) - geometry->reviseItemPosition(Point(3, 5)), Point(0, th / 2));
    EXPECT_EQ(geometry->getTiled(figurePoint(3, 5)), Point(3, 5));
    EXPECT_EQ(geometry->getTiled(figurePoint(-1, 5)).x, 0) << "truncated toward zero";

    struct Case {
        Point from, to;
        unsigned int nodes;
    };
    const Case paths[] = {
        {{2, 4}, {2, 4}, 1},  // the same free tile
        {{2, 4}, {4, 4}, 3},  // two steps along x
        {{2, 4}, {2, 3}, 0},  // the chair's tile, marked 1
        {{2, 4}, {6, 4}, 0},  // beyond the room's six rows
    };
    for (const Case& c : paths) {
        engine::Array* path = geometry->getPath(c.from, c.to);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->count(), c.nodes) << c.to.x << "," << c.to.y;
        if (c.nodes > 0) {
            EXPECT_EQ(static_cast<TilePoint*>(path->objectAtIndex(0))->tilePosition, c.to) << "the goal first";
            EXPECT_EQ(static_cast<TilePoint*>(path->lastObject())->tilePosition, c.from);
        }
    }
}

// A wall ornament marks the grid but not the index; a later footprint wins both; a guest seated on an id that
// names no item stands; four drinks for three counters leave the fourth out; the pick-ups of a drink sale
// jump out beside the own figure, and only a touch that ends within 10 points of its start reaches them.
TEST_F(LocalPartyRoomTest, FootprintsDrinksAndPickUpsFollowTheirRules) {
    json room = smallRoom();
    room["p"]["builds"].push_back(item(2884, "or03", 1, 5));  // "onwall" 1
    room["p"]["builds"].push_back(item(2885, "ch05", 5, 3));  // over the dance floor
    room["p"]["builds"].push_back(item(2886, "bt01", 5, 1));  // a second counter
    room["p"]["builds"].push_back(item(2887, "ba01", 2, 0));  // a counter without a bartender, first in order
    room["p"]["players"].push_back(
        {{"uid", 30003}, {"attire", "n005"}, {"name", "小刚"}, {"x", 2}, {"y", 5}, {"op", 12}, {"it", 9999}});
    const json drinks = {{"ret", 0},
                         {"p",
                          {{"drink",
                            {{{"code", "beer"}, {"lvl", 1}},
                             {{"code", "beer"}, {"lvl", 2}},
                             {{"code", "beer"}, {"lvl", 3}},
                             {{"code", "beer"}, {"lvl", 1}}}}}}};
    // The pick-ups show the frames named by their rows' "skin".
    nlohmann::ordered_json tables = nlohmann::ordered_json::parse(dataFile("files/json/all.json"));
    for (auto& row : tables["item"])
        if (row["code"] == "item11") row["skin"] = "dr_beer";
        else if (row["code"] == "item12") row["skin"] = "dr_rum";
    ASSERT_TRUE(loadConfig(tables.dump()));
    engine::Random::scriptNext({0, 0, 0});
    show(room, drinks);
    LocalPartyItemLayer* items = LocalPartyMapLayer::myLayer()->getPartyItemLayer();
    ASSERT_NE(items, nullptr);

    EXPECT_EQ(grid(1, 5), 1);
    EXPECT_EQ(items->getTileIndex()->objectForKey("1,5"), nullptr);
    items->checkChair(Point(1, 5));
    EXPECT_FALSE(items->getOwnRole()->isMoving());
    EXPECT_EQ(grid(5, 3), 1) << "the chair placed after the dance floor";
    EXPECT_EQ(items->getTileIndex()->valueForKey("5,3")->getString(), "2885");

    LocalPartyRoleNode* standing = guest(items, 30003);
    ASSERT_NE(standing, nullptr);
    EXPECT_TRUE(standing->isVisible());
    EXPECT_FALSE(standing->isSeated());

    int buttons = 0;
    for (int id : {2881, 2886}) {
        engine::Node* bartender = items->getItemBuilding(id)->getChildByTag(101)->getChildByTag(302);
        ASSERT_NE(bartender, nullptr) << id;
        buttons += static_cast<int>(childrenOf<DrinkButton>(bartender).size());
        EXPECT_EQ(childrenOf<DrinkButton>(bartender).size(), 1u) << id;
    }
    EXPECT_EQ(buttons, 2);
    // The first drink goes to the counter without a bartender, where it shows nowhere; the fourth is left.
    EXPECT_TRUE(items->getItemBuilding(2887)->hasDrinkButton());
    EXPECT_EQ(items->getItemBuilding(2887)->getChildByTag(101)->getChildByTag(302), nullptr);

    // A figure tagged 0 marks its seat "0", which stays free for the next one.
    LocalPartyItemObject* chair = items->getItemBuilding(2880);
    ASSERT_NE(chair->checkChairCount(0), nullptr);
    EXPECT_EQ(chair->getSeats(), (std::vector<std::string>{"0", "0"}));
    chair->checkChairCount(30009);
    EXPECT_EQ(chair->getSeats(), (std::vector<std::string>{"30009", "0"}));
    chair->removeChairCount(30009);

    // The drink sale's pick-ups: item11 and item12, 60 points apart from the own figure's x - 40.
    const Point own = items->getOwnRole()->getPosition();
    engine::NotificationCenter::getInstance()->postNotification("Message_PartyDrinkSell_OK", nullptr);
    std::vector<PickUpItem*> pickUps = childrenOf<PickUpItem>(items);
    ASSERT_EQ(pickUps.size(), 2u);
    EXPECT_EQ(pickUps[0]->getPosition(), Point(own.x - 40, own.y));
    EXPECT_EQ(pickUps[1]->getPosition(),
              Point(own.x - 40 + static_cast<float>(static_cast<int>(RetinaTools::ResolutionScale(60))), own.y));
    for (PickUpItem* pickUp : pickUps) {
        EXPECT_EQ(pickUp->getKind(), 1);
        EXPECT_EQ(pickUp->getZOrder(), 9999999);
    }
    step(1.1f);  // landed
    engine::RefPtr<PickUpItem> first(pickUps[0]);
    const Point at = items->convertToWorldSpace(first->getPosition());
    for (const auto& [dx, dy, reaches] :
         {std::tuple{11.0f, 0.0f, false}, std::tuple{0.0f, -11.0f, false}, std::tuple{10.0f, 10.0f, true}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        engine::InputDriver::touchBegan(1, at.x - dx, at.y - dy);
        engine::InputDriver::touchEnded(1, at.x, at.y);
        step(0.4f);
        EXPECT_EQ(first->getParent() == nullptr, reaches);
    }
}

TEST_F(LocalPartyRoomTest, AWalkTakesOneTileEveryPointEightSecondsAndEndsStanding) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    LocalPartyRoleNode* own = items->getOwnRole();
    own->moveToPoint(Point(2, 1));
    EXPECT_TRUE(own->isMoving());
    EXPECT_EQ(own->getAnimationName(), "zdx");  // toward the lower right, mirrored
    EXPECT_EQ(own->getChildByTag(10001)->getScaleX(), -1.0f);
    EXPECT_EQ(own->getZOrder(), 201);  // the first step's depth, before it moves in
    play(0.4f);
    EXPECT_NE(own->getPosition(), figurePoint(1, 1));
    play(0.5f);
    EXPECT_EQ(own->getZOrder(), 301);  // on its second step
    play(1.0f);
    EXPECT_EQ(own->getPosition(), figurePoint(2, 1));
    EXPECT_EQ(own->getRoleNodePoint(), Point(2, 1));
    EXPECT_FALSE(own->isMoving());
    EXPECT_EQ(own->getAnimationName(), "zlx");

    // Toward the upper left: "zds" as drawn. Asking for the same goal again stops it between tiles.
    own->moveToPoint(Point(0, 1));
    EXPECT_EQ(own->getAnimationName(), "zds");
    EXPECT_EQ(own->getChildByTag(10001)->getScaleX(), 1.0f);
    play(0.4f);
    own->moveToPoint(Point(0, 1));
    const Point stopped = own->getPosition();
    play(1.0f);
    EXPECT_EQ(own->getPosition(), stopped);
    EXPECT_TRUE(own->isMoving());
    // A blocked goal starts no walk.
    own->moveToPoint(Point(2, 3));
    play(1.0f);
    EXPECT_EQ(own->getPosition(), stopped);
}

// One step each way from (1, 1): the timeline and the facing follow the tile the step goes to.
TEST_F(LocalPartyRoomTest, AStepsTimelineAndFacingFollowItsDirection) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    LocalPartyRoleNode* own = items->getOwnRole();
    struct Case {
        Point to;
        const char* timeline;
        float scaleX;  // facing 1 mirrors the figure
    };
    const Case cases[] = {
        {{2, 1}, "zdx", -1.0f},  // x up: toward the lower right
        {{0, 1}, "zds", 1.0f},   // x down: toward the upper left
        {{1, 2}, "zdx", 1.0f},   // y up: toward the lower left
        {{1, 0}, "zds", -1.0f},  // y down: toward the upper right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.to.x)) + "," + std::to_string(static_cast<int>(c.to.y)));
        own->stopAllActions();
        own->setRoleNodePoint(Point(1, 1));
        own->moveToPoint(c.to);
        EXPECT_EQ(own->getAnimationName(), c.timeline);
        EXPECT_EQ(own->getChildByTag(10001)->getScaleX(), c.scaleX);
        play(1.0f);
        EXPECT_EQ(own->getRoleNodePoint(), c.to);
    }
}

// The walks that take no step: a new figure's goal (0, 0) is its target already; its own tile gives a
// one-tile path, which stands a plain walk still and seats a walk to a chair at once; an unreachable goal
// is kept as the target all the same.
TEST_F(LocalPartyRoomTest, WalksWithoutAStepStandStillOrSitAtOnceAndTheOwnSeatReportsNothingOutsideTheGuide) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    engine::RefPtr<LocalPartyRoleNode> fresh(LocalPartyRoleNode::createWith("n005"));
    items->addChild(fresh.get());
    fresh->setRoleNodePoint(Point(1, 1));
    fresh->moveToPoint(Point(0, 0));
    EXPECT_FALSE(fresh->isMoving());
    play(1.0f);
    EXPECT_EQ(fresh->getRoleNodePoint(), Point(1, 1));

    fresh->setAnimationName("tw2x");
    fresh->moveToPoint(Point(1, 1));
    EXPECT_FALSE(fresh->isMoving());
    EXPECT_EQ(fresh->getAnimationName(), "zlx");
    EXPECT_EQ(fresh->getTargetTile(), Point(1, 1));

    fresh->moveToPoint(Point(2, 3));  // the chair's own tile
    EXPECT_EQ(fresh->getTargetTile(), Point(2, 3));
    EXPECT_FALSE(fresh->isMoving());

    // The own figure seated on its own tile; outside the guide no sub-step is reported.
    Global::instance()->inGuide = false;
    LocalPartyRoleNode* own = items->getOwnRole();
    own->setRoleNodePoint(Point(2, 4));
    own->moveToChair(Point(2, 4), items->getItemBuilding(2880));
    EXPECT_TRUE(own->isSeated());
    step(0.01f);
    EXPECT_TRUE(server.requestsNamed("guideLog").empty());
    EXPECT_FALSE(NewGuideLogic::exists() && NewGuideLogic::create()->getSubStep() != 0);
}

TEST_F(LocalPartyRoomTest, TheGuidesChairWalksTheOwnFigureBesideItAndSeatsIt) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    LocalPartyRoleNode* own = items->getOwnRole();
    LocalPartyItemObject* chair = items->getItemBuilding(2880);
    // A tile of no chair moves nothing.
    items->checkChair(Point(4, 0));
    items->checkChair(Point(1, 1));
    EXPECT_FALSE(own->isMoving());
    items->checkChair(Point(2, 3));
    EXPECT_EQ(own->getTargetTile(), Point(2, 4));
    EXPECT_EQ(own->getItemObject(), chair);
    engine::Random::scriptNext({0, 0, 0});  // the wandering step at 5 s draws the seated guest again
    play(4.5f);
    EXPECT_EQ(own->getPosition(), figurePoint(2, 4));
    EXPECT_TRUE(own->isSeated());
    EXPECT_FALSE(own->isVisible());
    EXPECT_EQ(chair->getSeats(), (std::vector<std::string>{"10001", "0"}));
    ASSERT_NE(own->getSitdownNode(), nullptr);
    EXPECT_EQ(own->getSitdownNode()->getParent(), chair->getChildByTag(101));
    EXPECT_EQ(own->getSitdownNode()->getTag(), 10001);
    // ch06's first seat faces 0: the copy is drawn as is, at the seat's point.
    EXPECT_EQ(own->getSitdownNode()->getPosition(), Point(0, 0));

    // Sent on to the full chair 2883 it gets up at its first step, drops both chairs and stays standing.
    items->checkChair(Point(0, 4));
    play(6.0f);
    EXPECT_TRUE(own->isVisible());
    EXPECT_FALSE(own->isSeated());
    EXPECT_EQ(own->getSitdownNode(), nullptr);
    EXPECT_EQ(chair->getSeats(), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(items->getItemBuilding(2883)->getSeats(), std::vector<std::string>{"30001"});
}

TEST_F(LocalPartyRoomTest, SeatedGuestsGetUpOnABoundedDrawThenTheFirstFreeTile) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    LocalPartyRoleNode* seated = guest(items, 30001);
    // Every draw lands on the counter (5, 0); the first free tile in grid order that is neither the guest's
    // own tile nor its last goal (0, 0) is (0, 1).
    std::vector<std::uint32_t> blocked;
    for (int i = 0; i < LocalPartyItemLayer::kFreeTileDraws; ++i) blocked.insert(blocked.end(), {5, 0});
    engine::Random::scriptNext(blocked);
    items->sitdownToMoveon();
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    EXPECT_EQ(seated->getTargetTile(), Point(0, 1));
    play(0.1f);
    EXPECT_TRUE(seated->isVisible());
    EXPECT_FALSE(seated->isSeated());
    EXPECT_EQ(items->getItemBuilding(2883)->getSeats(), std::vector<std::string>{"0"});
    // The freed seat takes the next figure.
    items->getOwnRole()->moveToChair(Point(0, 5), items->getItemBuilding(2883));
    play(5.5f);
    EXPECT_TRUE(items->getOwnRole()->isSeated());
}

TEST_F(LocalPartyRoomTest, StandingFiguresOnTheDanceFloorDanceEverySecond) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    LocalPartyRoleNode* dancer = guest(items, 30002);
    EXPECT_EQ(dancer->getAnimationName(), "zlx");
    play(1.0f);
    EXPECT_EQ(dancer->getAnimationName(), "tw2x");
    EXPECT_EQ(items->getOwnRole()->getAnimationName(), "zlx");  // off the floor
    // A walk replaces the dance; a figure walking across the floor does not dance, one standing off it neither.
    dancer->moveToPoint(Point(4, 2));
    EXPECT_EQ(dancer->getAnimationName(), "zds");
    play(1.1f);  // the check at 2 s finds it on (4, 3), walking
    EXPECT_EQ(dancer->getAnimationName(), "zds");
    play(1.0f);
    EXPECT_EQ(dancer->getAnimationName(), "zlx");
    dancer->moveToPoint(Point(4, 4));
    engine::Random::scriptNext({0, 0, 0});  // the wandering step at 5 s draws the seated guest
    play(2.0f);
    EXPECT_EQ(dancer->getAnimationName(), "tw2x");
}

TEST_F(LocalPartyRoomTest, TheLightShowRestsThenSweepsAThreeColumnBandAndSendsTheWave) {
    LocalPartyItemLayer* items = smallParty();
    ASSERT_NE(items, nullptr);
    LocalPartyItemObject* floor = items->getItemBuilding(2882);  // building tile (5, 5), nx 6
    step(0.1f);
    EXPECT_EQ(floor->getLastTimeline(), "efx1");  // pending from the start
    std::vector<std::string> band, wave;
    for (int tick = 0; tick < 400 && wave.size() < 11; ++tick) {
        step(0.1f);
        const LightShow& show = items->getLightShow();
        if (show.state() == LightShow::kBandForward) band.push_back(floor->getLastTimeline());
        if (show.state() == LightShow::kWaveGrowing) wave.push_back(floor->getLastTimeline());
    }
    // Columns 4 and 5 as the band's front runs 0 to 7: a band four wide would still light 4 at 7.
    EXPECT_EQ(band, (std::vector<std::string>{"00", "00", "00", "00", "10", "11", "11", "01"}));
    // Cells (4, 4), (4, 5), (5, 4), (5, 5) lie on diagonals 8, 9, 9 and 10.
    ASSERT_GE(wave.size(), 11u);
    EXPECT_EQ(wave[8], "1000");
    EXPECT_EQ(wave[9], "0110");
    EXPECT_EQ(wave[10], "0001");
    EXPECT_EQ(wave[3], "0000");
}

TEST_F(LocalPartyRoomTest, ARoomWithFaultyDataIsRefusedAndTheClubReturns) {
    struct Case {
        const char* what;
        std::function<void(json& scene, json& drink, json& pickItem)> spoil;
    };
    const Case cases[] = {
        {"scene level 0", [](json& s, json&, json&) { s["p"]["sceneLevel"] = 0; }},
        {"scene level 5", [](json& s, json&, json&) { s["p"]["sceneLevel"] = "5"; }},
        {"a row that is no number", [](json& s, json&, json&) { s["p"]["row"] = "six"; }},
        {"a room past the map", [](json& s, json&, json&) { s["p"]["col"] = 37; }},
        {"a furniture row that is no object", [](json& s, json&, json&) { s["p"]["builds"].push_back("ch05"); }},
        {"an unknown code", [](json& s, json&, json&) { s["p"]["builds"].push_back(item(9, "zz99", 1, 1)); }},
        {"a broken tile", [](json& s, json&, json&) { s["p"]["builds"][4]["x"] = "2.5"; }},
        {"a facing of 2", [](json& s, json&, json&) { s["p"]["builds"][4]["dire"] = 2; }},
        {"a footprint past x 0", [](json& s, json&, json&) { s["p"]["builds"].push_back(item(9, "bt01", 1, 1)); }},
        {"a footprint past the room", [](json& s, json&, json&) { s["p"]["builds"].push_back(item(9, "ch05", 6, 1)); }},
        {"a repeated id", [](json& s, json&, json&) { s["p"]["builds"].push_back(item(2880, "ch05", 1, 1)); }},
        {"no door", [](json& s, json&, json&) { s["p"]["builds"][2]["pack"] = 1; }},
        {"a guest row that is no object", [](json& s, json&, json&) { s["p"]["players"].push_back(7); }},
        {"a guest outside", [](json& s, json&, json&) { s["p"]["players"][1]["y"] = 6; }},
        {"a guest without a figure", [](json& s, json&, json&) { s["p"]["players"][1].erase("attire"); }},
        {"guests that are no list", [](json& s, json&, json&) { s["p"]["players"] = "none"; }},
        {"a scene that is no JSON", [](json& s, json&, json&) { s = "{\"p\": "; }},
        {"no scene", [](json& s, json&, json&) { s = nullptr; }},
        {"no drink list", [](json&, json& d, json&) { d["p"].erase("drink"); }},
        {"a drink level that is no number", [](json&, json& d, json&) { d["p"]["drink"][0]["lvl"] = "x"; }},
        {"no pick-up list", [](json&, json&, json& p) { p = nullptr; }},
        {"a pick-up code that is no text",
         [](json&, json&, json& p) {
             p["p"]["res"].push_back({{"a", 1}});
         }},
    };
    for (const Case& c : cases) {
        json scene = smallRoom(), drink = kDrink, pickItem = kPickItem;
        c.spoil(scene, drink, pickItem);
        LocalPartyScene* room = show(scene, drink, pickItem);
        EXPECT_TRUE(room->isRefused()) << c.what;
        EXPECT_EQ(room->getChildrenCount(), 0u) << c.what;
        EXPECT_EQ(LocalPartyMapLayer::myLayer(), nullptr) << c.what;
        // Back to the club: the room's scene is emptied and the club's loading scene follows.
        step(0.01f);
        EXPECT_EQ(childrenOf<LocalPartyScene>(director()->getRunningScene()).size(), 0u) << c.what;
        EXPECT_EQ(childrenOf<LoadingByScene>(director()->getRunningScene()).size(), 1u) << c.what;
    }
    // The unspoilt room is built.
    EXPECT_FALSE(show(smallRoom())->isRefused());
    EXPECT_NE(LocalPartyMapLayer::myLayer(), nullptr);
}

TEST_F(LocalPartyRoomTest, TheSecondEntryWaitsASecondThenShowsTheShippedRoom) {
    director()->replaceScene(ReplaceToLocalPartyScene::scene());
    step(0.01f);
    play(0.9f);
    EXPECT_EQ(childrenOf<LocalPartyScene>(director()->getRunningScene()).size(), 0u);
    play(0.2f);
    step(0.01f);
    ASSERT_EQ(childrenOf<LocalPartyScene>(director()->getRunningScene()).size(), 1u);
    EXPECT_FALSE(childrenOf<LocalPartyScene>(director()->getRunningScene())[0]->isRefused());
}
