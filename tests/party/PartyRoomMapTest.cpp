// The party room's map, furniture, seats and avatars, built from the bundled party server's first answer
// and from club records made here: the grid, depths, walks, seats, the guest menu, pan and pinch, and the
// bounded and clamped cases.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "club/Bar.h"
#include "club/GameMap.h"
#include "club/LightShow.h"
#include "data/ConfigLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/InputDriver.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPersonMenuCell.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyRole.h"
#include "party/PartySceneLayer.h"
#include "party/TitleCCBNode.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

using engine::Point;

class PartyRoomMapTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        Global* hub = Global::instance();
        hub->ownPlayer.id = 10001;
        hub->ownPlayer.nickname = "夜店老板";
        hub->ownPlayer.attire = "n005";
        hub->ownUserId = "10001";
        hub->inParty = true;
        platform::clearSentMessages();
        // The HUD's first-visit guide swallows taps; these tests tap the map.
        engine::UserDefault::getInstance()->setBoolForKey("isGuide_10001", true);
    }
    void TearDown() override {
        PlayerSessionTest::TearDown();
        party.stop();
    }

    // The room on screen, entered from the party server's first answer.
    PartySceneLayer* enteredRoom() {
        party.enableRoom();
        if (party.start() <= 0) return nullptr;
        director()->replaceScene(PartySceneLayer::getPartyScene("127.0.0.1", party.port(), 7301));
        director()->step(0);
        PartySceneLayer* room = PartySceneLayer::getLayer();
        if (!room || !pumpUntil([room] { return room->isEntered(); }, 20, 1 / 60.f)) return nullptr;
        return room;
    }
    // A map of a club record made here, on the running scene.
    static PartyMapLayer* roomOf(Bar* bar) {
        PartyMapLayer* map = PartyMapLayer::createWith(bar);
        director()->getRunningScene()->addChild(map);
        return map;
    }
    static engine::RefPtr<Bar> club(int rows, int columns, int level = 1) {
        engine::RefPtr<Bar> bar = engine::adopt(new Bar());
        bar->row = rows;
        bar->col = columns;
        bar->sceneLevel = level;
        return bar;
    }
    static void place(Bar* bar, int id, const std::string& code, int x, int y, int dire = 0) {
        engine::RefPtr<Building> b = engine::adopt(new Building());
        b->id = id;
        b->code = code;
        b->x = x;
        b->y = y;
        b->dire = dire;
        if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code)) b->config = *row;
        bar->builds->addObject(b.get());
    }
    static PartyItemLayer* items() { return PartyMapLayer::myLayer()->getPartyItemLayer(); }
    static int grid(int x, int y) { return PartyMapLayer::myLayer()->getGameMap()->floorGrid[x][y]; }
    static PartyRole* guest(int uid, int x, int y, const char* attire = "v005") {
        const std::string id = std::to_string(uid), tx = std::to_string(x), ty = std::to_string(y);
        PartyPlayerObject* m = PartyPlayerObject::create(replyDict({{"uid", id.c_str()},
                                                                    {"name", "客人"},
                                                                    {"attire", attire},
                                                                    {"x", tx.c_str()},
                                                                    {"y", ty.c_str()},
                                                                    {"op", "11"},
                                                                    {"vip", "0"},
                                                                    {"cl", "0"}}));
        items()->newAddOtherRole(m);
        return items()->getRoleById(uid);
    }
    static void play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) director()->step(0.1f);
    }
    std::vector<nlohmann::json> movesSent() const {
        std::vector<nlohmann::json> moves;
        for (const PartyServer::Frame& f : party.frames()) {
            const nlohmann::json header = nlohmann::json::parse(f.header, nullptr, false);
            if (header.is_object() && header.value("m", "") == "151") moves.push_back(header["p"]);
        }
        return moves;
    }

    PartyServer party;
};

}  // namespace

TEST_F(PartyRoomMapTest, TheFirstAnswerBuildsTheHostsClubWithItsGridDepthsAndGuests) {
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    PartyMapLayer* map = PartyMapLayer::myLayer();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(room->getMapLayer(), map);
    // The host 20001 has premises level 3 (scale 3.83), 24 rows and 28 columns.
    engine::Sprite* piece = engine::Sprite::create("bg30.pvr.ccz");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(map->getMapWidth(), static_cast<int>(piece->getContentSize().width * 3.83f * 2));
    EXPECT_EQ(map->getMapHeight(), static_cast<int>(piece->getContentSize().height * 3.83f * 2));
    GameMap* tiles = map->getGameMap();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(map->getChildByTag(101), tiles);
    EXPECT_EQ(map->getChildByTag(301), items());
    EXPECT_EQ(tiles->getAnchorPoint(), Point(0.5f, 1.0f));
    // Level 3's row places the map at (-40, 20) from the middle.
    EXPECT_EQ(tiles->getPosition(),
              Point(static_cast<float>(map->getMapWidth() / 2 - 40), static_cast<float>(map->getMapHeight() / 2 + 20)));
    EXPECT_EQ(map->getMaxScale(), 1.5f);

    // Depth: x * 100 + y * 101.
    const std::pair<int, int> depths[] = {
        {9104, 6 * 100 + 6 * 101}, {9105, 900 + 303}, {9107, 800 + 808}, {9110, 0 + 606}};
    for (auto [id, z] : depths) {
        SCOPED_TRACE(id);
        engine::Node* item = items()->getChildByTag(id);
        ASSERT_NE(dynamic_cast<PartyItemObject*>(item), nullptr);
        EXPECT_EQ(item->getZOrder(), z);
        EXPECT_EQ(item->getPosition(),
                  PartyItemLayer::reviseItemPosition(
                      Point(static_cast<float>(dynamic_cast<PartyItemObject*>(item)->getItemBuild()->x),
                            static_cast<float>(dynamic_cast<PartyItemObject*>(item)->getItemBuild()->y))));
    }
    // Footprints from the anchor back: the bar faces right (3 x 1 turned), the speaker is 1 x 2, the
    // ornament on the wall blocks but is not in the tile table; the door's cells stay walkable.
    struct Cell {
        int x, y, value;
        bool listed;
    } cells[] = {{9, 3, 1, true},  {9, 2, 1, true},  {9, 1, 1, true}, {8, 3, 0, false}, {3, 9, 1, true},
                 {3, 8, 1, true},  {3, 7, 0, false}, {6, 6, 1, true}, {4, 4, 1, true},  {8, 8, 1, true},
                 {0, 6, 1, false}, {0, 1, 3, false}, {5, 7, 0, false}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(grid(c.x, c.y), c.value);
        EXPECT_EQ(items()->furnitureAt(c.x, c.y) != nullptr, c.listed);
    }
    // The bar counters in table order: the host's, then the party's own with its bartender.
    EXPECT_EQ(items()->getBarCounters()->count(), 2u);
    EXPECT_EQ(items()->getBarCounters()->objectForKey(0), items()->getChildByTag(9105));
    EXPECT_EQ(items()->getBarCounters()->objectForKey(1), items()->getChildByTag(9190));

    // The own avatar stands on the door tile with its halo; the host sits on the bar's first seat.
    PartyRole* own = items()->getOwnRole();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(items()->getRoleById(10001), own);
    EXPECT_EQ(own->getRoleTiledPoint(), Point(0, 1));
    EXPECT_EQ(own->getZOrder(), 101);
    EXPECT_NE(own->getChildByTag(PartyRole::kHaloTag), nullptr);
    PartyRole* host = items()->getRoleById(20001);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->getChildByTag(PartyRole::kHaloTag), nullptr);
    EXPECT_EQ(host->getState(), PartyRole::kSeated);
    auto* bar = dynamic_cast<PartyItemObject*>(items()->getChildByTag(9105));
    EXPECT_EQ(host->getParent(), bar->getPicture());
    EXPECT_EQ(bar->getSeats(), (std::vector<std::string>{"20001", "0", "0"}));
    EXPECT_EQ(host->getAnimationName(), "zxx");
    auto* name = dynamic_cast<engine::LabelTTF*>(host->getChildByTag(PartyRole::kNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "小夜");
    EXPECT_EQ(name->getColor(), engine::Color3B(255, 244, 212));
    EXPECT_EQ(name->getPosition(), Point(0, 120));
}

TEST_F(PartyRoomMapTest, AWalkStepsToEdgeNeighboursEveryEightTenthsOfASecond) {
    ASSERT_NE(enteredRoom(), nullptr);
    PartyRole* own = items()->getOwnRole();
    struct Leg {
        Point target;
        std::vector<Point> steps;
        const char* name;
        int direction;
    } legs[] = {
        {{2, 1}, {{1, 1}, {2, 1}}, "zdx", 1},  // x + 1: towards the viewer, mirrored
        {{2, 3}, {{2, 2}, {2, 3}}, "zdx", 0},  // y + 1: as drawn
        {{2, 2}, {{2, 2}}, "zds", 1},          // y - 1: away, mirrored
        {{1, 2}, {{1, 2}}, "zds", 0},          // x - 1: away, as drawn
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(std::to_string(leg.target.x) + "," + std::to_string(leg.target.y));
        const std::size_t before = movesSent().size();
        items()->roleMove(own, leg.target);
        for (const Point& s : leg.steps) {
            EXPECT_EQ(own->getAnimationName(), leg.name);
            EXPECT_EQ(own->getRoleDirection(), leg.direction);
            EXPECT_EQ(own->getZOrder(), static_cast<int>((s.x + s.y) * 100 + s.y));
            play(0.7f);
            EXPECT_NE(own->getPosition(), PartyItemLayer::reviseItemPosition(s)) << "not there before 0.8 s";
            director()->step(0.1f);
            EXPECT_EQ(own->getPosition(), PartyItemLayer::reviseItemPosition(s));
        }
        EXPECT_EQ(own->getAnimationName(), "zlx");
        ASSERT_TRUE(party.waitForFrames(before + 1, 5));
        ASSERT_TRUE(pumpUntil([&] { return movesSent().size() == before + 1; }, 5));
        EXPECT_EQ(movesSent().back(),
                  nlohmann::json::parse("{\"op\":\"11\",\"x\":\"" + std::to_string(static_cast<int>(leg.target.x)) +
                                        "\",\"y\":\"" + std::to_string(static_cast<int>(leg.target.y)) + "\"}"));
    }
    // The same tile again sends nothing and walks nowhere; a blocked tile neither.
    const std::size_t before = movesSent().size();
    items()->roleMove(own, Point(1, 2));
    items()->roleMove(own, Point(9, 2));
    EXPECT_TRUE(own->getSteps().empty());
    play(0.5f);
    EXPECT_EQ(movesSent().size(), before);
}

TEST_F(PartyRoomMapTest, AChairIsApproachedFromItsFrontThenItsSideAndTheOwnAvatarSitsOnArrival) {
    ASSERT_NE(enteredRoom(), nullptr);
    PartyRole* own = items()->getOwnRole();
    // The single chair at (8, 8): approached from (9, 8); the seat is asked for on arrival.
    items()->roleMove(own, Point(8, 8));
    EXPECT_EQ(own->getState(), PartyRole::kWalkingToSeat);
    ASSERT_FALSE(own->getSteps().empty());
    EXPECT_EQ(own->getSteps().back(), Point(9, 8));
    auto* chair = dynamic_cast<PartyItemObject*>(items()->getChildByTag(9107));
    EXPECT_EQ(own->getSeatFurniture(), chair);
    ASSERT_TRUE(pumpUntil([&] { return own->getState() == PartyRole::kSeated; }, 10, 0.1f));
    EXPECT_EQ(own->getParent(), chair->getPicture());
    EXPECT_EQ(chair->getSeats(), std::vector<std::string>{"10001"});
    EXPECT_EQ(own->getAnimationName(), "zxx");
    ASSERT_TRUE(pumpUntil([&] {
        for (const PartyServer::Frame& f : party.frames())
            if (f.header.find("\"12\"") != std::string::npos) return true;
        return false;
    }));
    std::vector<nlohmann::json> moves = movesSent();
    EXPECT_EQ(moves.front(), nlohmann::json::parse(R"({"op":"11","x":"9","y":"8"})"));
    EXPECT_EQ(moves.back(), nlohmann::json::parse(R"({"op":"12","it":"9107","pl":"0"})"));

    // The two-seat chair at (8, 9): a guest comes to (9, 9), or round to (8, 10) when that is taken.
    PartyRole* visitor = guest(20640, 5, 7);
    ASSERT_NE(visitor, nullptr);
    items()->roleMove(visitor, Point(8, 9));
    ASSERT_FALSE(visitor->getSteps().empty());
    EXPECT_EQ(visitor->getSteps().back(), Point(9, 9));
    PartyMapLayer::myLayer()->getGameMap()->floorGrid[9][9] = 1;
    items()->roleMove(visitor, Point(8, 9));
    EXPECT_EQ(visitor->getState(), PartyRole::kWalkingToSeat);
    ASSERT_FALSE(visitor->getSteps().empty());
    EXPECT_EQ(visitor->getSteps().back(), Point(8, 10));
    // Standing up puts the own avatar back on the first free cell beside the chair.
    items()->roleMove(own, Point(12, 12));
    EXPECT_EQ(own->getParent(), items());
    EXPECT_EQ(chair->getSeats(), std::vector<std::string>{"0"});
    EXPECT_EQ(own->getState(), PartyRole::kStanding);
}

TEST_F(PartyRoomMapTest, TheGuestMenuFollowsItsAvatarPostsThePrivateChatTargetAndClosesOnATap) {
    ASSERT_NE(enteredRoom(), nullptr);
    PartyMapLayer* map = PartyMapLayer::myLayer();
    PartyRole* visitor = guest(20640, 4, 1);
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->getRoleTiledPoint(), Point(4, 1));
    items()->getOwnRole()->btnClick();
    EXPECT_EQ(map->getChildByTag(PartyRole::kMenuTag), nullptr) << "none for the own avatar";
    visitor->btnClick();
    auto* menu = dynamic_cast<PartyPersonMenuCell*>(map->getChildByTag(PartyRole::kMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerID(), 20640);
    EXPECT_EQ(menu->getPosition(), visitor->getPosition());
    items()->roleMove(visitor, Point(4, 3));
    play(0.4f);
    EXPECT_NE(menu->getPosition(), PartyItemLayer::reviseItemPosition(Point(4, 1)));
    EXPECT_EQ(menu->getPosition(), visitor->getPosition());
    play(1.3f);
    EXPECT_EQ(visitor->getPosition(), PartyItemLayer::reviseItemPosition(Point(4, 3)));
    EXPECT_EQ(menu->getPosition(), visitor->getPosition());

    watch("party_select_private_chat_target");
    menu->on_btn_PrivateChat();
    ASSERT_EQ(posts().size(), 1u);
    auto* target = dynamic_cast<engine::Dictionary*>(posts()[0].object);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(dynamic_cast<engine::String*>(target->objectForKey("name"))->getString(), "客人");
    EXPECT_EQ(dynamic_cast<engine::String*>(target->objectForKey("id"))->getString(), "20640");
    EXPECT_EQ(map->getChildByTag(PartyRole::kMenuTag), nullptr);

    // A tap anywhere on the map closes an open menu; a drag of more than 10 px walks nowhere.
    visitor->btnClick();
    ASSERT_NE(map->getChildByTag(PartyRole::kMenuTag), nullptr);
    engine::InputDriver::touchBegan(0, 300, 300);
    engine::InputDriver::touchMoved(0, 320, 300);
    engine::InputDriver::touchEnded(0, 320, 300);
    EXPECT_EQ(map->getChildByTag(PartyRole::kMenuTag), nullptr);
    EXPECT_TRUE(items()->getOwnRole()->getSteps().empty());
    std::vector<std::string> touches;
    for (const auto& m : platform::sentMessages())
        if (m.name == "mapTouches") touches.push_back(m.text);
    EXPECT_EQ(touches, (std::vector<std::string>{"1", "0"}));
}

TEST_F(PartyRoomMapTest, PanStopsAtThePictureEdgesAndPinchStaysBetweenCoverAndOneAndAHalf) {
    engine::RefPtr<Bar> bar = club(16, 16);
    PartyMapLayer* map = roomOf(bar.get());
    const engine::Size win = director()->getWinSize();
    const float w = static_cast<float>(map->getMapWidth()), h = static_cast<float>(map->getMapHeight());
    EXPECT_FLOAT_EQ(map->getMinScale(), std::max(win.width / w, win.height / h));
    map->updateMapLayerPoint(Point(50, 50));
    EXPECT_EQ(map->getPosition(), Point(0, 0));
    map->updateMapLayerPoint(Point(-100000, -100000));
    EXPECT_EQ(map->getPosition(), Point(win.width - w, win.height - h));

    // A pinch: the first two-finger move only measures; spreading stops at 1.5, closing at the cover scale.
    map->setPosition(Point(-200, -200));
    // The second finger lands after the first, as a phone reports it.
    engine::InputDriver::touchesBegan({{0, 400, 300}});
    engine::InputDriver::touchesBegan({{1, 600, 300}});
    engine::InputDriver::touchesMoved({{0, 390, 300}, {1, 610, 300}});
    EXPECT_EQ(map->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(map->getLastDistance(), 220);
    engine::InputDriver::touchesMoved({{0, 100, 300}, {1, 900, 300}});
    EXPECT_FLOAT_EQ(map->getScale(), 1.5f);
    engine::InputDriver::touchesMoved({{0, 499, 300}, {1, 501, 300}});
    EXPECT_FLOAT_EQ(map->getScale(), map->getMinScale());
    EXPECT_GE(map->getPosition().x, win.width - w * map->getMinScale() - 0.01f);
    EXPECT_LE(map->getPosition().x, 0);
    engine::InputDriver::touchesEnded({{0, 499, 300}, {1, 501, 300}});
}

// The depth pass orders the furniture by the diagonal index of each piece's far corner on the 10 x 10 map
// (the big table from (8, 8) back to (6, 6) goes before the chair at (9, 5)); the avatars keep their depths.
TEST_F(PartyRoomMapTest, TheDepthPassOrdersTheFurnitureByItsFarCorner) {
    engine::RefPtr<Bar> bar = club(10, 10);
    place(bar.get(), 1, "ch05", 5, 5);  // index 60
    place(bar.get(), 2, "da02", 8, 8);  // 3 x 3: far corner (6, 6), index 76 (its own tile would give 96)
    place(bar.get(), 3, "ch05", 1, 1);  // 5
    place(bar.get(), 4, "ch05", 0, 3);  // 7
    place(bar.get(), 5, "ch05", 9, 5);  // 90
    roomOf(bar.get());
    PartyRole* own = items()->getOwnRole();
    ASSERT_NE(own, nullptr);
    const int ownZ = own->getZOrder();
    items()->reorderItemVec();
    const std::pair<int, int> order[] = {{3, 1000}, {4, 1001}, {1, 1002}, {2, 1003}, {5, 1004}};
    for (auto [id, z] : order) {
        ASSERT_NE(items()->getChildByTag(id), nullptr) << id;
        EXPECT_EQ(items()->getChildByTag(id)->getZOrder(), z) << id;
    }
    EXPECT_EQ(own->getZOrder(), ownZ);
}

TEST_F(PartyRoomMapTest, BoundedGridClampedColoursBadgesAndMissingOutfits) {
    testsupport::LogCapture log;
    engine::RefPtr<Bar> bar = club(12, 10);
    place(bar.get(), 1, "da02", 1, 1);   // 3 x 3 from (1, 1) back: reaches -1 on both axes
    place(bar.get(), 2, "wc01", 11, 9);  // a dance floor in the far corner
    place(bar.get(), 3, "ch05", 12, 3);  // one row past the room
    place(bar.get(), 4, "ch05", 4, -1);  // nowhere
    PartyMapLayer* map = roomOf(bar.get());
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid(1, 1), 1);
    EXPECT_EQ(grid(11, 9), 2);
    EXPECT_EQ(grid(9, 7), 2);
    EXPECT_EQ(items()->getChildByTag(2)->getZOrder(), 20) << "a dance floor lies under everything";
    EXPECT_EQ(items()->getChildByTag(3), nullptr);
    EXPECT_EQ(items()->getChildByTag(4), nullptr);
    EXPECT_TRUE(log.contains("furniture 3 (ch05) at 12,3 lies outside the room"));
    EXPECT_TRUE(log.contains("furniture 4 (ch05) at 4,-1 lies outside the room"));

    // VIP levels lower green by 6 and blue by 21, held at 0.
    const std::pair<int, engine::Color3B> colours[] = {
        {0, {255, 250, 233}}, {1, {255, 244, 212}}, {11, {255, 184, 2}}, {12, {255, 178, 0}}, {42, {255, 0, 0}}};
    for (const auto& [vip, colour] : colours) EXPECT_EQ(PartyRole::nameColour(vip), colour) << vip;

    // Badges 1 to 5, 6 and above as 5, none below 1; a missing outfit keeps the name and the button.
    const std::pair<int, int> titles[] = {{0, 0}, {1, 1}, {5, 5}, {6, 5}, {7, 5}};
    for (const auto& [level, shown] : titles) {
        Player p;
        p.id = 40000 + level;
        p.nickname = "客";
        p.attire = level == 7 ? "no_such_outfit" : "n005";
        p.titleLevel = level;
        PartyRole* role = PartyRole::create(p);
        ASSERT_NE(role, nullptr);
        auto* badge = dynamic_cast<TitleCCBNode*>(role->getChildByTag(PartyRole::kTitleTag));
        EXPECT_EQ(badge ? badge->getLevel() : 0, shown) << level;
        EXPECT_NE(role->getChildByTag(PartyRole::kNameTag), nullptr);
        EXPECT_NE(role->getChildByTag(PartyRole::kButtonTag), nullptr);
        EXPECT_EQ(role->getChildByTag(PartyRole::kOutfitTag) != nullptr, level != 7);
    }

    // A guest on the dance floor dances "tw2x" and changes dance after six loops.
    PartyRole* dancer = guest(50001, 11, 8);
    ASSERT_NE(dancer, nullptr);
    EXPECT_EQ(dancer->getState(), PartyRole::kDancing);
    EXPECT_EQ(dancer->getAnimationName(), "tw2x");
    for (int i = 0; i < 5; ++i) dancer->completedAnimationSequenceNamed("tw2x");
    EXPECT_EQ(dancer->getAnimationName(), "tw2x");
    dancer->completedAnimationSequenceNamed("tw2x");
    EXPECT_EQ(dancer->getDanceCountdown(), 5);

    // The own avatar is never removed by a message; a leaving guest removes itself inside its own step.
    items()->removeOtherRole(Global::instance()->ownPlayer.id);
    EXPECT_EQ(items()->getRoleById(10001), items()->getOwnRole());
    EXPECT_FALSE(items()->getOwnRole()->isLeaving());
    PartyRole* leaver = guest(50002, 2, 1);
    items()->removeOtherRole(50002);
    EXPECT_TRUE(leaver->isLeaving());
    play(3.0f);
    EXPECT_EQ(items()->getRoleById(50002), nullptr);
    // A guest reported on (0, y) stays on the door tile; leaving from there, it goes at once.
    PartyRole* atDoor = guest(50003, 0, 5);
    ASSERT_NE(atDoor, nullptr);
    EXPECT_EQ(atDoor->getRoleTiledPoint(), Point(0, 1));
    items()->removeOtherRole(50003);
    EXPECT_EQ(items()->getRoleById(50003), nullptr);

    // The current map goes with its layer.
    map->removeFromParentAndCleanup(true);
    director()->step(0);
    EXPECT_EQ(PartyMapLayer::myLayer(), nullptr);
}

// The dance floor plays the idle effect once, then the band from row 0 after ten seconds of pause (the tile
// left of column 0 unlit); a dance piece of another kind ends the pass for the floor after it.
TEST_F(PartyRoomMapTest, TheDanceFloorFollowsTheLightShow) {
    struct Piece {
        int id;
        const char* code;
        int x;
        const char* idle;  // after the first tick
        const char* band;  // after the first band tick
    };
    const std::vector<std::vector<Piece>> floors = {
        {{1, "wc01", 0, "efx1", "01"}, {2, "wc01", 1, "efx1", "10"}},
        {{3, "da01", 0, nullptr, nullptr}, {4, "wc01", 1, "", ""}},
    };
    for (const std::vector<Piece>& floor : floors) {
        SCOPED_TRACE(floor.front().code);
        engine::RefPtr<Bar> bar = club(6, 6);
        for (const Piece& p : floor) place(bar.get(), p.id, p.code, p.x, 0);
        PartyMapLayer* map = roomOf(bar.get());
        auto piece = [](int id) { return dynamic_cast<PartyItemObject*>(items()->getChildByTag(id)); };
        for (const Piece& p : floor) ASSERT_NE(piece(p.id), nullptr) << p.id;
        director()->step(PartyItemLayer::kTickSeconds);
        for (const Piece& p : floor) {
            if (p.idle) {
                EXPECT_EQ(piece(p.id)->getLastSequence(), p.idle) << p.id;
            }
        }
        const LightShow& show = items()->getLightShow();
        for (int i = 0; i < 200 && show.state() == LightShow::kPause; ++i)
            director()->step(PartyItemLayer::kTickSeconds);
        ASSERT_EQ(show.state(), LightShow::kBandForward);
        EXPECT_EQ(show.bandPosition(), 1);
        EXPECT_EQ(show.band().size(), 6u) << "the band sweeps the club's rows";
        for (const Piece& p : floor) {
            if (p.band) {
                EXPECT_EQ(piece(p.id)->getLastSequence(), p.band) << p.id;
            }
        }
        // A piece taken off the floor is no longer lit (the band, one row on, would light it "11").
        engine::RefPtr<PartyItemObject> gone(piece(floor.back().id));
        const std::string last = gone->getLastSequence();
        items()->removeChild(gone.get());
        director()->step(PartyItemLayer::kTickSeconds);
        EXPECT_EQ(gone->getLastSequence(), last);
        map->removeFromParentAndCleanup(true);
    }
}

// A seat's direction and offset are mirrored on furniture that faces right; standing up takes the cell in
// front (x + 1) first, then the side (y + 1), and stays put when both are blocked.
TEST_F(PartyRoomMapTest, SeatsMirrorOnRightFacingFurnitureAndStandingUpTakesTheFrontCellFirst) {
    engine::RefPtr<Bar> bar = club(12, 12);
    place(bar.get(), 1, "ch06", 3, 3, 0);  // seats (0, 0) "d" 0 and (1, 0) "d" 1
    place(bar.get(), 2, "ch06", 7, 7, 1);
    roomOf(bar.get());
    struct Seat {
        int furniture, seat;
        int direction;
        float x;
    } seats[] = {
        {1, 0, 0, 0.0f},
        {1, 1, 1, RetinaTools::RetinaScale(1)},
        {2, 0, 0, -0.0f},
        {2, 1, 0, -RetinaTools::RetinaScale(1)},
    };
    int uid = 60000;
    for (const Seat& s : seats) {
        SCOPED_TRACE(std::to_string(s.furniture) + " seat " + std::to_string(s.seat));
        PartyRole* sitter = guest(++uid, 5, 1);
        ASSERT_NE(sitter, nullptr);
        items()->sitdownToChair(s.furniture, uid, s.seat);
        ASSERT_EQ(sitter->getState(), PartyRole::kSeated);
        EXPECT_EQ(sitter->getRoleDirection(), s.direction);
        EXPECT_FLOAT_EQ(sitter->getPositionX(), s.x);
        EXPECT_EQ(sitter->getChildByTag(PartyRole::kNameTag)->getPosition(), Point(0, 120 * Global::wScale));
        sitter->moveToUp();
    }

    struct Stand {
        std::vector<Point> blocked;
        Point tile;
    } stands[] = {
        {{}, {4, 3}}, {{{4, 3}}, {3, 4}}, {{{4, 3}, {3, 4}}, {5, 1}},  // where it stood before it sat
    };
    for (const Stand& s : stands) {
        SCOPED_TRACE(std::to_string(s.blocked.size()) + " blocked");
        PartyRole* sitter = guest(++uid, 5, 1);
        items()->sitdownToChair(1, uid, 0);
        for (const Point& b : s.blocked)
            PartyMapLayer::myLayer()->getGameMap()->floorGrid[static_cast<int>(b.x)][static_cast<int>(b.y)] = 1;
        sitter->moveToUp();
        EXPECT_EQ(sitter->getParent(), items());
        EXPECT_EQ(sitter->getRoleTiledPoint(), s.tile);
        EXPECT_EQ(sitter->getPosition(), PartyItemLayer::reviseItemPosition(s.tile));
        EXPECT_EQ(sitter->getChildByTag(PartyRole::kNameTag)->getPosition(), Point(0, 160 * Global::wScale));
        for (const Point& b : s.blocked)
            PartyMapLayer::myLayer()->getGameMap()->floorGrid[static_cast<int>(b.x)][static_cast<int>(b.y)] = 0;
    }
}

// A walk repeated to the avatar's own last tile is dropped; another guest's walk there, or the same avatar's
// after it went to a seat, goes.
TEST_F(PartyRoomMapTest, EachAvatarDropsOnlyARepeatOfItsOwnLastWalk) {
    engine::RefPtr<Bar> bar = club(12, 12);
    place(bar.get(), 1, "ch05", 8, 8);
    roomOf(bar.get());
    PartyRole* own = items()->getOwnRole();
    PartyRole* visitor = guest(20640, 5, 1);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(visitor, nullptr);
    items()->roleMove(visitor, Point(4, 4));
    ASSERT_FALSE(visitor->getSteps().empty());
    items()->roleMove(own, Point(4, 4));
    ASSERT_FALSE(own->getSteps().empty()) << "the visitor's walk there does not stop the player's";
    EXPECT_EQ(own->getSteps().back(), Point(4, 4));
    play(8);
    EXPECT_EQ(own->getRoleTiledPoint(), Point(4, 4));
    items()->roleMove(own, Point(4, 4));
    EXPECT_TRUE(own->getSteps().empty()) << "a repeat of its own walk goes nowhere";

    // To the chair and back: the walk to the earlier tile stands it up and goes.
    items()->roleMove(own, Point(8, 8));
    play(10);
    ASSERT_EQ(own->getState(), PartyRole::kSeated);
    items()->roleMove(own, Point(4, 4));
    EXPECT_EQ(own->getState(), PartyRole::kStanding);
    ASSERT_FALSE(own->getSteps().empty());
    EXPECT_EQ(own->getSteps().back(), Point(4, 4));
}

// Each avatar loads "VIP.plist"; its frames go with the last avatar, not from under the others.
TEST_F(PartyRoomMapTest, AvatarsHoldTheVipSheetUntilTheLastOneGoes) {
    ASSERT_TRUE(testsupport::writeWritable(
        "VIP.plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>img_VIP_Mark.png</key><dict><key>frame</key><string>{{0,0},{30,10}}</string><key>offset</key>"
        "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{30,10}</string></dict>"
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
        "<string>img_Chat_Frame_Normal.png</string></dict></dict></plist>"));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_FALSE(frames->isSheetLoaded("VIP.plist"));
    Player p;
    p.nickname = "客";
    p.attire = "n005";
    p.id = 70001;
    engine::RefPtr<PartyRole> first(PartyRole::create(p));
    p.id = 70002;
    engine::RefPtr<PartyRole> second(PartyRole::create(p));
    director()->step(0);
    EXPECT_TRUE(frames->isSheetLoaded("VIP.plist"));
    first.reset();
    EXPECT_TRUE(frames->hasSpriteFrame("img_VIP_Mark.png"));
    second.reset();
    EXPECT_FALSE(frames->isSheetLoaded("VIP.plist"));
    EXPECT_FALSE(frames->hasSpriteFrame("img_VIP_Mark.png"));
}
