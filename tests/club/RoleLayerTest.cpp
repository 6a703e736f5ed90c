// The older guest layer: the walk to a bar, the drink with its bubble, coins and star, the seat or dance point and the walk out, with the cases where a bar, a chair, a floor, a way or a drink is missing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "club/ItemObject.h"
#include "club/RoleLayer.h"
#include "club/RoleNode.h"
#include "club/RoleValue.h"
#include "club/UINewMainGameMenuLayer.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/hub/Global.h"
#include "support/ClubFloor.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

namespace {

// The chair has two slots, offset 4 to the right and 4 to the left of the piece. The tests here
// expect the first: the seated copy stands at (4, 6), its scale 1 matches "d", and the walker
// comes from the tile on that side.
const char* kBundle = R"({"build": [
  {"code": "ch_two", "type": "chair", "acts": [{"x": "4", "y": "6", "d": "1"}, {"x": "-4", "y": "6", "d": "-1"}]},
  {"code": "bt_a", "type": "bar"},
  {"code": "wd_floor", "type": "dance"}
]})";

// 8 x 6, all free but a pen at (6, 1) that no walk enters.
const std::vector<std::string> kFloor = {"......#.", ".....#.#", "......#.", "........", "........", "........"};

constexpr int kBarId = 11, kChairId = 12, kFloorId = 13;

// The helpers are public because the case table in one test calls furniture through a
// RoleLayerTest reference. A test body belongs to a derived class and could not reach protected
// members that way.
class RoleLayerTest : public HubTest {
public:
    void SetUp() override {
        HubTest::SetUp();
        config = std::make_unique<testsupport::LoadedConfig>(kBundle);
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        floor = std::make_unique<testsupport::ClubFloor>(kFloor);
        Global* hub = Global::instance();
        // The user and the shown owner are both 7, so each test starts in the user's own club. A
        // test that wants someone else's club changes shownOwnerId before it makes the guest.
        hub->ownUserId = "7";
        hub->shownOwnerId = 7;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("jiupuicon.plist");
        menu = UINewMainGameMenuLayer::create();
        engine::Random::clearScript();
        // The posted dictionaries are kept, not just counted, so that a test can read the code,
        // level and seat key after the tap.
        engine::NotificationCenter::getInstance()->addObserver(
            &watcher, "MapCommand_PLAYER_STAR",
            [this](engine::Ref* o) { stars.emplace_back(static_cast<engine::Dictionary*>(o)); });
    }
    // The observer goes first, as its lambda captures this fixture. The seat and dance claims sit
    // in the shared RoleValue and would otherwise still be held when the next test starts.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);
        engine::Random::clearScript();
        RoleValue::myValue()->clearData();
        floor.reset();
        menu = nullptr;
        config.reset();
        HubTest::TearDown();
    }

    // Tile and position are set from the same x and y, so walks, which use the tile, and seat
    // points, which use the position, agree. A dire of 0 has the guest served on the bar's own
    // tile.
    ItemObject* furniture(const std::string& code, const std::string& type, float x, float y, int id, int dire = 0) {
        ItemObject* item = ItemObject::create();
        item->code = code;
        item->type = type;
        item->tile = engine::Point(x, y);
        item->dire = dire;
        item->id = id;
        // Without a skin the piece is its own display node.
        item->setPosition(testsupport::ClubFloor::at(x, y));
        floor->items()->addChild(item);
        return item;
    }
    static void openDrink(const std::string& code, int stock, int price) {
        // The reference from new is dropped at the end, so the drink lives on only if putDrink has
        // put it where something else holds it.
        auto* drink = new Drink();
        drink->code = code;
        drink->num = stock;
        drink->open = true;
        drink->drinkCf.icon = "dr_beer";
        drink->drinkCf.sellPrice = price;
        DrinkLogic::create()->putDrink(drink, code);
        drink->release();
    }
    // A guest on the item layer; the draws first script its look and its bar.
    RoleLayer* guest(std::initializer_list<std::uint32_t> draws) {
        // The script must be filled before createForId, because creating the guest already uses
        // the first draws.
        engine::Random::scriptNext(draws);
        RoleLayer* g = RoleLayer::createForId(5);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a pointer cannot do. On failure the caller gets null.
        EXPECT_NE(g, nullptr);
        if (g) floor->items()->addChild(g);
        return g;
    }
    bool onMap(RoleLayer* g) const { return g->getParent() == floor->items(); }
    // Steps of 0.1 s until the condition holds, at most the seconds given.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no time and
        // the clock stops within 0.1 s of the change.
        for (float t = 0; t < seconds; t += 0.1f) {
            if (done()) return true;
            step(0.1f);
        }
        // Catches a condition that only the last step made true.
        return done();
    }
    // Counts direct children only. In these tests the star is the one menu a figure carries, so 1
    // means star shown and 0 means star gone.
    static int menusOn(const engine::Node* node) {
        int n = 0;
        for (engine::Node* child : node->getChildren()) n += dynamic_cast<engine::Menu*>(child) != nullptr;
        return n;
    }

    std::unique_ptr<testsupport::LoadedConfig> config;
    std::unique_ptr<testsupport::ClubFloor> floor;
    engine::RefPtr<UINewMainGameMenuLayer> menu;
    // Carries no data; its address is the identity under which the observer is added and later
    // removed.
    struct Watcher : engine::Ref {
    } watcher;
    std::vector<engine::RefPtr<engine::Dictionary>> stars;
};

}  // namespace

TEST_F(RoleLayerTest, AGuestDrinksSitsWithItsStarAndWalksOut) {
    furniture("bt_a", "bar", 3, 1, kBarId);
    ItemObject* chair = furniture("ch_two", "chair", 4, 4, kChairId);
    openDrink("dr_beer", 5, 30);
    // Look 0, the bar, then: sit (0), the drink, a star (10), the chair.
    engine::RefPtr<RoleLayer> g(guest({0, 0, 0, 0, 10, 0}));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->getNpcName(), "npc_5");
    EXPECT_EQ(g->getLayoutFile(), "vxgk1.ccbi");
    EXPECT_EQ(g->getState(), RoleLayer::StateBar);
    RoleNode* walker = g->getWalker();
    ASSERT_NE(walker, nullptr);

    // At the bar: the drink's bubble on the walker and its price on the coin figure.
    ASSERT_TRUE(runUntil([walker] { return walker->getAnimationName() == "zls"; }, 5));
    // The bar has dire 0, so the guest stands on (3, 1) itself. The same bar with dire 1 is served
    // from (2, 2), as the next test shows.
    EXPECT_EQ(walker->getTile(), engine::Point(3, 1));
    ASSERT_NE(walker->getChildByTag(RoleLayer::kBubbleTag), nullptr);
    EXPECT_FLOAT_EQ(walker->getChildByTag(RoleLayer::kBubbleTag)->getScaleX(), 0.8f);
    EXPECT_TRUE(g->hasDrinkInStock());
    // One drink at the price of 30 given to openDrink.
    EXPECT_EQ(menu->getCoins(), 30);

    // 1.5 s on: the bubble goes, the star shows, the guest walks to the tile right of the chair.
    step(1.5f);
    EXPECT_EQ(walker->getChildByTag(RoleLayer::kBubbleTag), nullptr);
    EXPECT_TRUE(g->isStarShown());
    EXPECT_EQ(menusOn(walker), 1);
    EXPECT_EQ(g->getState(), RoleLayer::StateFurniture);
    EXPECT_EQ(g->getActivity(), RoleLayer::ActivitySeated);
    EXPECT_EQ(g->getTargetId(), kChairId);

    // Seated: a copy on the chair at its slot, carrying the star; the walker hidden.
    ASSERT_TRUE(runUntil([&g] { return g->getSeatedCopy() != nullptr; }, 10));
    EXPECT_EQ(walker->getTile(), engine::Point(5, 4));
    RoleNode* copy = g->getSeatedCopy();
    EXPECT_EQ(copy->getParent(), chair);
    EXPECT_EQ(copy->getTag(), RoleLayer::kCopyTag);
    EXPECT_EQ(copy->getPosition(), engine::Point(4, 6));
    EXPECT_FLOAT_EQ(copy->getScaleX(), 1);
    EXPECT_EQ(copy->getAnimationName(), "zxx");
    EXPECT_FALSE(walker->isVisible());
    EXPECT_EQ(menusOn(copy), 1);
    // The key is the chair's id followed by the slot's x and y: 12, 4 and 6. Two slots of one
    // chair therefore get different keys.
    EXPECT_EQ(g->getSeatKey(), "12,4,6");
    // The copy's position is relative to the chair, so the guest's point on the map is the chair's
    // position plus the slot offset.
    EXPECT_EQ(g->loadNpcPoint(), chair->getPosition() + engine::Point(4, 6));

    // The star tap posts the seat key at level 0 and takes both stars off.
    g->openStar();
    // Fatal, because the lines below index stars[0], which does not exist if nothing was posted.
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->valueForKey("code")->getString(), "NPC");
    EXPECT_EQ(stars[0]->valueForKey("level")->getString(), "0");
    EXPECT_EQ(stars[0]->valueForKey("id")->getString(), "12,4,6");
    EXPECT_EQ(menusOn(copy), 0);
    EXPECT_EQ(menusOn(walker), 0);

    // 15 s later the seat is given back and the guest walks out and goes.
    step(15.0f);
    EXPECT_EQ(g->getState(), RoleLayer::StateLeaving);
    EXPECT_EQ(g->getSeatedCopy(), nullptr);
    EXPECT_EQ(chair->getChildByTag(RoleLayer::kCopyTag), nullptr);
    // A claim left behind would keep the slot taken after the guest has gone.
    EXPECT_EQ(RoleValue::myValue()->getSeatClaims()->count(), 0u);
    EXPECT_TRUE(walker->isVisible());
    ASSERT_TRUE(runUntil([this, &g] { return !onMap(g.get()); }, 15));
}

TEST_F(RoleLayerTest, OutsideTheOwnClubAGuestDancesWithoutDrinkCoinsOrStar) {
    // Owner 8 is not user 7. The script is also two draws shorter than for a dancer in the own
    // club, as no drink and no star are drawn.
    Global::instance()->shownOwnerId = 8;
    furniture("bt_a", "bar", 3, 1, kBarId, 1);  // facing: served from (2, 2), drunk to the left
    furniture("wd_floor", "dance", 2, 4, kFloorId);
    openDrink("dr_beer", 5, 30);
    // Look 0, the bar, dance (1), the floor.
    engine::RefPtr<RoleLayer> g(guest({0, 0, 1, 0}));
    RoleNode* walker = g->getWalker();
    ASSERT_TRUE(runUntil([walker] { return walker->getAnimationName() == "zls"; }, 5));
    EXPECT_EQ(walker->getTile(), engine::Point(2, 2));
    EXPECT_TRUE(g->drinksToTheLeft());
    EXPECT_FLOAT_EQ(walker->getRoot()->getScaleX(), -1);
    EXPECT_EQ(walker->getChildByTag(RoleLayer::kBubbleTag), nullptr);
    step(1.5f);
    EXPECT_FALSE(g->isStarShown());
    // The drink costs 30, yet nothing is added here.
    EXPECT_EQ(menu->getCoins(), 0);
    EXPECT_EQ(g->getActivity(), RoleLayer::ActivityDancing);
    EXPECT_EQ(g->getTargetId(), kFloorId);
    // The floor's own tile is claimed and danced on, and given back when the guest leaves.
    EXPECT_EQ(RoleValue::myValue()->getDanceClaims()->count(), 1u);
    ASSERT_TRUE(runUntil([walker] { return walker->getAnimationName() == "twx"; }, 10));
    EXPECT_EQ(walker->getTile(), engine::Point(2, 4));
    step(15.0f);
    EXPECT_EQ(g->getState(), RoleLayer::StateLeaving);
    EXPECT_EQ(RoleValue::myValue()->getDanceClaims()->count(), 0u);
    ASSERT_TRUE(runUntil([this, &g] { return !onMap(g.get()); }, 15));
    EXPECT_TRUE(stars.empty());
}

// All cases run in one fixture, so each must undo its furniture, draws and claims before the next
// begins. The drink cases furnish everything except the piece under test, so that the outcome has
// one cause.
TEST_F(RoleLayerTest, MissingPiecesSendTheGuestOnOrAway) {
    struct Case {
        const char* name;
        std::function<void(RoleLayerTest&)> furnish;
        std::vector<std::uint32_t> draws;
        // What the guest does: "stays" at the door, "gone" off the map, "leaving" walking out, "drinks again".
        const char* outcome;
        // For "stays" this is the whole time watched; for the guests that reach the bar it is the
        // limit for getting there.
        float seconds;
    };
    const Case cases[] = {
        {"no bar", [](RoleLayerTest&) {}, {0}, "stays", 5},
        {"no way to the bar", [](RoleLayerTest& t) { t.furniture("bt_a", "bar", 6, 1, kBarId); }, {0, 0}, "gone", 3.2f},
        {"sold out",
         [](RoleLayerTest& t) {
             // Bar and chair are both in place and the drink is open with a stock of 0, so only
             // the empty stock can send the guest away.
             t.furniture("bt_a", "bar", 3, 1, kBarId);
             t.furniture("ch_two", "chair", 4, 4, kChairId);
             openDrink("dr_beer", 0, 30);
         },
         {0, 0, 0, 0, 0},
         "leaving",
         5},
        {"no drink open",
         [](RoleLayerTest& t) {
             // A chair is free here too, so leaving comes from the lack of an open drink.
             t.furniture("bt_a", "bar", 3, 1, kBarId);
             t.furniture("ch_two", "chair", 4, 4, kChairId);
         },
         {0, 0, 0, 0},
         "leaving",
         5},
        {"no chair",
         [](RoleLayerTest& t) {
             t.furniture("bt_a", "bar", 3, 1, kBarId);
             openDrink("dr_beer", 5, 30);
         },
         {0, 0, 0, 0, 99},
         "leaving",
         5},
        {"no chair within reach",
         [](RoleLayerTest& t) {
             t.furniture("bt_a", "bar", 3, 1, kBarId);
             // The slot at x 4 is approached from (6, 1), which is free but walled in by (6, 0),
             // (5, 1), (7, 1) and (6, 2).
             t.furniture("ch_two", "chair", 5, 1, kChairId);  // approached from the pen
             openDrink("dr_beer", 5, 30);
         },
         {0, 0, 0, 0, 99, 0},
         "leaving",
         5},
        {"no dance floor",
         [](RoleLayerTest& t) {
             // Unlike a guest without a chair, one without a dance floor stays and orders again.
             t.furniture("bt_a", "bar", 3, 1, kBarId);
             openDrink("dr_beer", 5, 30);
         },
         {0, 0, 1, 0, 99},
         "drinks again",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.furnish(*this);
        // scriptNext takes an initializer list, which a vector cannot become, so the draws are
        // queued one by one in order.
        for (std::uint32_t draw : c.draws) engine::Random::scriptNext({draw});
        engine::RefPtr<RoleLayer> g(RoleLayer::createForId(1));
        ASSERT_TRUE(g);
        floor->items()->addChild(g.get());
        const std::string outcome = c.outcome;
        if (outcome == "stays") {
            step(c.seconds);
            EXPECT_EQ(g->getState(), RoleLayer::StateNew);
            EXPECT_TRUE(onMap(g.get()));
        } else if (outcome == "gone") {
            // Checked before any time passes: the failed search for a way is settled as soon as
            // the guest is on the map.
            EXPECT_EQ(g->getState(), RoleLayer::StateLeaving);
            // The two steps bracket the removal: still there at 2.9 s, gone by 3.1 s.
            step(2.9f);
            EXPECT_TRUE(onMap(g.get()));
            step(0.2f);
            EXPECT_FALSE(onMap(g.get()));
        } else {
            // Even a guest with nothing to drink plays the drinking timeline first, so this wait
            // holds for the sold out and no drink cases as well.
            ASSERT_TRUE(runUntil([&g] { return g->getWalker()->getAnimationName() == "zls"; }, c.seconds));
            // The drink's 1.5 s: the next step starts then, in the same frame as the bubble goes.
            step(1.5f);
            if (outcome == "leaving") {
                EXPECT_EQ(g->getState(), RoleLayer::StateLeaving);
                EXPECT_EQ(g->getSeatedCopy(), nullptr);
                ASSERT_TRUE(runUntil([this, &g] { return !onMap(g.get()); }, 10));
            } else {
                EXPECT_EQ(g->getState(), RoleLayer::StateBar);
                EXPECT_EQ(g->getWalker()->getAnimationName(), "zls");
            }
        }
        // Draws a case did not use would otherwise decide the next guest's look and bar.
        engine::Random::clearScript();
        // A guest that stayed at the door or is drinking again is still on the map; one that left
        // has no parent and is skipped.
        if (g->getParent()) g->dealloc();
        for (ItemObject* item : floor->items()->items()) item->removeFromParentAndCleanup(true);
        RoleValue::myValue()->clearData();
    }
}

TEST_F(RoleLayerTest, AChairTakenAwayMeanwhileLeavesTheGuestAtTheBarInSight) {
    furniture("bt_a", "bar", 3, 1, kBarId);
    ItemObject* chair = furniture("ch_two", "chair", 4, 4, kChairId);
    openDrink("dr_beer", 5, 30);
    engine::RefPtr<RoleLayer> g(guest({0, 0, 0, 0, 99, 0}));
    ASSERT_TRUE(runUntil([&g] { return g->getState() == RoleLayer::StateFurniture; }, 8));
    // The guest is already on its way, so the loss can only be noticed on arrival. The chair
    // pointer is not used after this.
    chair->removeFromParentAndCleanup(true);
    ASSERT_TRUE(runUntil([&g] { return g->getWalker()->isIdle(); }, 8));
    EXPECT_EQ(g->getState(), RoleLayer::StateBar);
    // Sitting down hides the walker, so a guest that hid before finding the chair gone would
    // vanish from the club.
    EXPECT_TRUE(g->getWalker()->isVisible());
    EXPECT_EQ(g->getSeatedCopy(), nullptr);
}

TEST_F(RoleLayerTest, AGuestTakenOffTakesItsSeatedCopyFromTheChair) {
    furniture("bt_a", "bar", 3, 1, kBarId);
    ItemObject* chair = furniture("ch_two", "chair", 4, 4, kChairId);
    openDrink("dr_beer", 5, 30);
    {
        engine::RefPtr<RoleLayer> g(guest({0, 0, 0, 0, 99, 0}));
        ASSERT_TRUE(runUntil([&g] { return g->getSeatedCopy() != nullptr; }, 15));
        // The copy is a child of the chair, not of the guest, so taking the guest off the map
        // would not remove it by itself. The RefPtr keeps the guest alive for the check that
        // follows.
        g->dealloc();
        EXPECT_FALSE(onMap(g.get()));
    }
    EXPECT_EQ(chair->getChildByTag(RoleLayer::kCopyTag), nullptr);
}

TEST_F(RoleLayerTest, DancePointsOutOfReachAreGivenBack) {
    furniture("bt_a", "bar", 3, 1, kBarId);
    furniture("wd_floor", "dance", 6, 1, kFloorId);  // (6, 1) is penned in, (5, 1) blocked, (5, 0) free
    openDrink("dr_beer", 5, 30);
    engine::RefPtr<RoleLayer> g(guest({0, 0, 1, 0, 99, 0}));
    ASSERT_TRUE(runUntil([&g] { return g->getActivity() == RoleLayer::ActivityDancing; }, 8));
    EXPECT_EQ(g->getState(), RoleLayer::StateFurniture);
    const engine::Dictionary* claims = RoleValue::myValue()->getDanceClaims();
    // Each point that was tried and could not be reached must be released; one kept by mistake
    // would push the count above 1. The claim left is for (5, 0), where the guest ends up dancing.
    EXPECT_EQ(claims->count(), 1u);
    ASSERT_TRUE(runUntil([&g] { return g->getWalker()->getAnimationName() == "twx"; }, 10));
    EXPECT_EQ(g->getWalker()->getTile(), engine::Point(5, 0));
}
