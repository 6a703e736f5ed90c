// The club's guests: looks, labels, step facings, the star and its tap, and the visit's script from the
// door through a bar place, drinks, a seat or a dance point and out again, with its edge cases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "club/ItemObject.h"
#include "club/NewRoleNode.h"
#include "club/PickUpItem.h"
#include "club/RoleValue.h"
#include "club/StarButton.h"
#include "club/TilePoint.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkSprite.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/util/EngineUtility.h"
#include "social/Neighbor.h"
#include "support/ClubFloor.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

namespace {

// The chair has two acts, so one chair yields two seats, entries 0 and 1 of the chair list. Bar
// and dance floor have no acts, yet they still give places to stand.
const char* kBundle = R"({"build": [
  {"code": "ch_two", "type": "chair", "acts": [{"x": "4", "y": "6", "d": "0"}, {"x": "-4", "y": "6", "d": "1"}]},
  {"code": "bt_a", "type": "bar"},
  {"code": "wd_floor", "type": "dance"}
]})";

// 8 x 6; the furniture below stands on the blocked tiles.
const std::vector<std::string> kFloor = {"........", "...#....", "........", "........", ".....#..", "........"};

// Builds a small club floor on which single guests can be driven frame by frame. Chance is
// scripted: a test queues the numbers the guest will draw, in the order it draws them, so one draw
// more or less shifts every later choice. Furniture has to be on the item layer before load()
// builds the bar, chair and dance lists that guests claim places from. The user id and the shown
// owner match, so guests are in the player's own club unless a test changes shownOwnerId.
class NewRoleNodeTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        config = std::make_unique<testsupport::LoadedConfig>(kBundle);
        // The bundle's fresh file utilities read the shipped figures again.
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        floor = std::make_unique<testsupport::ClubFloor>(kFloor);
        Global* hub = Global::instance();
        hub->ownUserId = "7";
        hub->shownOwnerId = 7;
        // Ample stamina, so a tap on a star is not refused unless a test lowers this.
        hub->ownPlayer.res.hp = 50;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("jiupuicon.plist");
        // Numbers left over from an earlier test would otherwise answer the first draws of this
        // one.
        engine::Random::clearScript();
    }
    void TearDown() override {
        engine::Random::clearScript();
        // The guests go while the floor they stand on still exists; after that the floor and the
        // bundle are taken down in the reverse order of SetUp.
        RoleValue::myValue()->deleteAllRole();
        floor.reset();
        config.reset();
        HubTest::TearDown();
    }

    // Adds the item to the layer but to no place list; load() has to follow. The tile is the
    // item's own, not the one a guest stands on, and dire decides from which side it is used.
    ItemObject* furniture(const std::string& code, const std::string& type, float x, float y, int dire = 0) {
        ItemObject* item = ItemObject::create();
        item->code = code;
        item->type = type;
        item->tile = engine::Point(x, y);
        item->dire = dire;
        floor->items()->addChild(item);
        return item;
    }
    // A bar at (3, 1) served from (4, 1), a chair at (5, 4) approached from (6, 4), a dance floor at (2, 4).
    void furnish() {
        furniture("bt_a", "bar", 3, 1);
        chair = furniture("ch_two", "chair", 5, 4);
        furniture("wd_floor", "dance", 2, 4);
        // Last, because the lists are built from what stands on the floor at this moment.
        load();
    }
    static void load() {
        RoleValue::myValue()->loadBar();
        RoleValue::myValue()->loadChair();
        RoleValue::myValue()->loadDance();
    }
    // A stock of 0 makes a drink that is open but sold out: guests can still pick it, but it is
    // shown marked and earns nothing.
    static void openDrink(const std::string& code, int stock) {
        auto* drink = new Drink();
        drink->code = code;
        drink->num = stock;
        drink->open = true;
        drink->drinkCf.icon = code;
        DrinkLogic::create()->putDrink(drink, code);
        // Gives up the reference that new created, after the drink has been handed over.
        drink->release();
    }
    // A guest of the first look on the entrance, on the item layer and registered, its visit not begun.
    NewRoleNode* guest(RoleType type = RoleTypePlain) {
        NewRoleNode* g = nullptr;
        if (type == RoleTypeSpecial) {
            // A star guest is made from a named figure and takes no scripted numbers, unlike the
            // branch below.
            g = NewRoleNode::createWithForSuperRole("Ex_NPC_2");
        } else {
            // The second number, taken mod 100, tries for a friend when it is below 5, so 99 rules
            // one out. Tests queue their own numbers after calling guest(), behind these two.
            engine::Random::scriptNext({0, 99});  // look 0, no friend
            g = NewRoleNode::createWithForType(type);
        }
        EXPECT_NE(g, nullptr);
        if (!g) return nullptr;
        g->setRoleNodePoint(NewRoleNode::kEntranceTile);
        g->setRoleDirection(RoleDirectionLeft);
        floor->items()->addChild(g);
        RoleValue::myValue()->addRole(g);
        return g;
    }
    // Steps 0.1 s frames until the condition holds (true) or the seconds pass (false).
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (done()) return true;
            step(0.1f);
        }
        return done();
    }
    // Looks the guest up in the list of registered guests. Anyone who goes on to read a guest that
    // has left must hold a reference, since leaving drops it from both the list and the layer.
    static bool present(NewRoleNode* g) { return RoleValue::myValue()->getRoleAray()->containsObject(g); }
    // The claim mark of place i in a bar, chair or dance list: "1" while a guest has it, "0" when
    // it is free.
    static std::string k(engine::Array* list, unsigned int i) {
        return static_cast<engine::Dictionary*>(list->objectAtIndex(i))->valueForKey("k")->getString();
    }
    std::vector<PickUpItem*> pickUps() const {
        std::vector<PickUpItem*> found;
        for (engine::Node* child : floor->items()->getChildren())
            if (auto* p = dynamic_cast<PickUpItem*>(child)) found.push_back(p);
        return found;
    }
    // A null node gives false here, so callers can pass the result of a tag lookup directly.
    static bool showsFrame(engine::Node* node, const char* frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // Finds the figures sitting on the chair. They hang on the chair's skin if it has one,
    // otherwise on the chair itself; without a chair the list is empty.
    std::vector<NewRoleNode*> copiesOnChair() const {
        std::vector<NewRoleNode*> found;
        if (!chair) return found;
        engine::Node* display = chair->skin() ? chair->skin() : chair;
        for (engine::Node* child : display->getChildren())
            if (auto* g = dynamic_cast<NewRoleNode*>(child)) found.push_back(g);
        return found;
    }
    // Gives the guest a shown bubble and a served count, as a finished drink leaves them.
    static void drunk(NewRoleNode* g, int served) {
        DrinkSprite* bubble = DrinkSprite::createDrinkSprite("i-wine-1.png", false);
        bubble->setTag(NewRoleNode::kBubbleTag);
        bubble->setPosition(engine::Point(0, 90));
        g->addChild(bubble);
        g->setServedCount(served);
    }

    std::unique_ptr<testsupport::LoadedConfig> config;
    std::unique_ptr<testsupport::ClubFloor> floor;
    ItemObject* chair = nullptr;
};

}  // namespace

TEST_F(NewRoleNodeTest, LooksLabelsAndVipColours) {
    const char* looks[] = {"vxgk1.ccbi", "vxgk2.ccbi", "vxgk3.ccbi", "vxgk4.ccbi", "vxgk5.ccbi",
                           "nxgk3.ccbi", "nxgk4.ccbi", "nxgk5.ccbi", "nxgk2.ccbi", "nxgk1.ccbi"};
    // Looks 0 to 4 and 5 to 9 are not numbered alike: the second half runs 3, 4, 5, 2, 1, so the
    // names can't be computed from n.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(NewRoleNode::swicthAction(n), looks[n]);
    EXPECT_EQ(NewRoleNode::swicthAction(10), "");
    EXPECT_EQ(NewRoleNode::swicthAction(-1), "");

    // r mod 100 below 5 tries a friend: only one not hired, not shown yet, in the own club.
    engine::Dictionary* row = engine::Dictionary::create();
    for (auto [key, value] : {std::pair{"id", "21"}, {"nickName", "Lin"}, {"attire", "nxgk4"}, {"vip", "12"}})
        row->setObject(engine::String::create(value), key);
    Neighbor* lin = Neighbor::create(row);
    PlayerLogic::create()->friendTable.setObject(lin, "21");
    lin->release();
    // Look 3, then 104, which is 4 mod 100 and so tries for a friend, then friend 0. The friend's
    // own attire replaces look 3, which would have been "vxgk4.ccbi".
    engine::Random::scriptNext({3, 104, 0});
    NewRoleNode* friendGuest = NewRoleNode::createWithForType(RoleTypePlain);
    ASSERT_NE(friendGuest, nullptr);
    EXPECT_EQ(friendGuest->getRoleName(), "nxgk4.ccbi");
    EXPECT_EQ(friendGuest->getFriendName(), "Lin");
    EXPECT_TRUE(RoleValue::myValue()->checkRoleName("Lin"));
    auto* label = dynamic_cast<engine::LabelTTF*>(friendGuest->getChildByTag(NewRoleNode::kNameTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Lin");
    // 233 - 252 = -19 wraps to 237.
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 178, 237));
    // Both tested levels fit green 250 - 6 * vip and blue 233 - 21 * vip: level 10 gives 190 and
    // 23, level 12 gives 178 and -19, the value that wraps.
    EXPECT_EQ(NewRoleNode::vipColour(10), engine::Color3B(255, 190, 23));
    EXPECT_EQ(friendGuest->getStarChance(), 50);
    EXPECT_EQ(friendGuest->getDrinksPerVisit(), 1);

    // The same friend is never shown twice at once: the next one stays anonymous.
    engine::Random::scriptNext({3, 4, 0});
    NewRoleNode* second = NewRoleNode::createWithForType(RoleTypePlain);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getRoleName(), "vxgk4.ccbi");
    EXPECT_EQ(second->getFriendName(), "");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(second->getChildByTag(NewRoleNode::kNameTag))->getString(), "");

    // Its name is free again once the figure goes.
    {
        // The held reference outlives the pool's, so the figure is destroyed at the end of this
        // block, and that is what gives the name back.
        engine::RefPtr<NewRoleNode> held(friendGuest);
        engine::AutoreleasePool::getInstance()->clear();
    }
    EXPECT_FALSE(RoleValue::myValue()->checkRoleName("Lin"));

    NewRoleNode* star = NewRoleNode::createWithForSuperRole("Ex_NPC_3");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getRoleName(), "Ex_NPC_3.ccbi");
    EXPECT_EQ(star->getRoleType(), RoleTypeSpecial);
    EXPECT_EQ(star->getDrinksPerVisit(), 5);
    EXPECT_EQ(star->getStarChance(), 100);
    // Star guests carry no name label at all, whereas an anonymous plain guest has an empty one.
    EXPECT_EQ(star->getChildByTag(NewRoleNode::kNameTag), nullptr);
    EXPECT_EQ(star->getRoot()->getTag(), NewRoleNode::kRootTag);
}

// A longer x part decides first: +x plays "zdx" mirrored, -x plays "zds" unmirrored. Otherwise y
// decides: +y plays "zdx" unmirrored, and anything else "zds" mirrored. So (4, 4) seen from (3, 3)
// counts as +y, and the own tile, with no difference in y, as -y.
TEST_F(NewRoleNodeTest, EachStepFacesItsWay) {
    NewRoleNode* g = guest(RoleTypeAdmin);
    ASSERT_NE(g, nullptr);
    g->setRoleNodePoint({3, 3});
    struct Case {
        engine::Point to;
        const char* animation;
        float scaleX;
    } cases[] = {
        {{4, 3}, "zdx", -1}, {{2, 3}, "zds", 1},  {{3, 4}, "zdx", 1}, {{3, 2}, "zds", -1},
        {{4, 4}, "zdx", 1},  {{3, 3}, "zds", -1},  // |dx| = |dy|, the own tile included: the second rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        g->stopAllActions();
        g->setRoleNodePoint({3, 3});
        // The name is emptied because neighbouring cases can expect the same animation; a name
        // left from the case before would pass unnoticed.
        g->setAnimationName("");
        g->getPathSteps()->removeAllObjects();
        // A single hand-made step skips the route search, so tiles that no route would give, such
        // as the guest's own, can be tried as well.
        g->getPathSteps()->addObject(TilePoint::createTilePoint(c.to));
        g->popStepAndAnimate();
        EXPECT_EQ(g->getAnimationName(), c.animation);
        EXPECT_EQ(g->getRoot()->getScaleX(), c.scaleX);
    }
    // A walk-only figure stands at the end of its walk and starts nothing.
    g->stopAllActions();
    g->setRoleNodePoint({0, 0});
    // Two tiles in a straight line; the 20 frames of 0.1 s below leave time to arrive and fall
    // back to the standing animation "zlx".
    ASSERT_TRUE(g->moveToPoint({2, 0}));
    step(0.1f, 20);
    EXPECT_EQ(g->getRoleNodePoint(), engine::Point(2, 0));
    EXPECT_EQ(g->getAnimationName(), "zlx");
    EXPECT_EQ(g->numberOfRunningActions(), 0u);
}

TEST_F(NewRoleNodeTest, AVisitFromTheDoorThroughBarAndSeatAndOut) {
    furnish();
    openDrink("dr_beer", 3);
    NewRoleNode* g = guest();
    ASSERT_NE(g, nullptr);
    g->setSerialNumber(5);
    // Bar place 0, drink 0, r = 60 (a normal star at chance 50), 10 (a seat), seat 0.
    engine::Random::scriptNext({0, 0, 60, 10, 0});
    g->actionPhase();
    // With one bar place the guest goes to (4, 1), the tile beside the bar at (3, 1), and turns to
    // drinking on arrival.
    ASSERT_TRUE(runUntil([g] { return g->getCurrentAction() == ActionDrink; }, 10));
    EXPECT_EQ(g->getRoleNodePoint(), engine::Point(4, 1));
    EXPECT_EQ(g->getRoot()->getScaleX(), 1.0f);  // bar facing 0
    // The bubble can already be a child while still hidden, so both its presence and its
    // visibility are awaited.
    ASSERT_TRUE(runUntil(
        [g] {
            return g->getChildByTag(NewRoleNode::kBubbleTag) && g->getChildByTag(NewRoleNode::kBubbleTag)->isVisible();
        },
        2));
    auto* bubble = static_cast<DrinkSprite*>(g->getChildByTag(NewRoleNode::kBubbleTag));
    // Three beers are in stock, so the bubble has no mark and the drink counts as served.
    EXPECT_FALSE(bubble->isMarked());
    EXPECT_EQ(g->getServedCount(), 1);

    // The star comes where the bubble was; the income pick-up flies from above the guest.
    ASSERT_TRUE(runUntil([g] { return g->getChildByTag(NewRoleNode::kStarIconTag) != nullptr; }, 4));
    EXPECT_EQ(g->getChildByTag(NewRoleNode::kBubbleTag), nullptr);
    EXPECT_TRUE(showsFrame(g->getChildByTag(NewRoleNode::kStarIconTag), "i_0028.png"));
    ASSERT_EQ(pickUps().size(), 1u);
    EXPECT_EQ(pickUps()[0]->getKind(), PickUpItem::kDrinkIncome);
    step(0.1f);  // the seat search comes with the next frame

    // Seat 0 claimed with its hidden copy carrying the owed star; the guest walks to (6, 4) and sits.
    EXPECT_EQ(k(RoleValue::myValue()->getChairAray(), 0), "1");
    ASSERT_EQ(copiesOnChair().size(), 1u);
    // The seated figure is a second node, made when the seat is claimed and hidden during the
    // walk. It takes over the serial number, the served count and the star, so the star can be
    // tapped on the chair.
    NewRoleNode* copy = copiesOnChair()[0];
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->getServedCount(), 1);
    EXPECT_EQ(copy->getSerialNumber(), 5);
    EXPECT_NE(copy->getChildByTag(NewRoleNode::kStarButtonTag), nullptr);
    EXPECT_EQ(g->getPlaceIndex(), "0");
    // On arrival the two change places: the walking guest is hidden and its copy becomes visible.
    ASSERT_TRUE(runUntil([g] { return !g->isVisible(); }, 10));
    EXPECT_EQ(g->getRoleNodePoint(), engine::Point(6, 4));
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(g->getRoleSitDownPoint(), g->getPosition() + copy->getPosition());

    // After 5 s it stands up: the seat is free, the copy gone, its untapped star shows again; then out.
    step(4.8f);
    EXPECT_FALSE(g->isVisible());
    ASSERT_TRUE(runUntil([g] { return g->isVisible(); }, 1));
    EXPECT_EQ(k(RoleValue::myValue()->getChairAray(), 0), "0");
    EXPECT_TRUE(copiesOnChair().empty());
    EXPECT_NE(g->getChildByTag(NewRoleNode::kStarIconTag), nullptr);
    EXPECT_EQ(g->getPhase(), 2);
    // Leaving drops the guest from the list and the layer, so this reference keeps it alive for
    // the two checks after the wait.
    engine::RefPtr<NewRoleNode> held(g);
    ASSERT_TRUE(runUntil([g] { return !present(g); }, 20));
    EXPECT_EQ(g->getParent(), nullptr);
    EXPECT_EQ(g->getRoleNodePoint(), engine::Point(0, 2));
}

// The roll is taken mod 100, and 0 to 40, which are 41 values, lead to a seat. 40 and 41 test the
// border, 140 and 141 the same border after the remainder.
TEST_F(NewRoleNodeTest, AfterTheDrinkFortyOneInAHundredLookForASeatAndTheRestForTheFloor) {
    const struct {
        std::uint32_t r;
        int action;
    } cases[] = {{0, ActionThinkSitDown}, {40, ActionThinkSitDown},  {41, ActionThinkDance},
                 {99, ActionThinkDance},  {140, ActionThinkSitDown}, {141, ActionThinkDance}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        NewRoleNode* g = guest();
        ASSERT_NE(g, nullptr);
        g->setPhase(1);
        // Queued after guest(), which scripts two draws of its own. The check on scriptedLeft()
        // below shows that this choice uses up the one number.
        engine::Random::scriptNext({c.r});
        g->actionPhase();
        EXPECT_EQ(g->getCurrentAction(), c.action);
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
        g->stopAllActions();
        engine::Random::clearScript();
    }
}

// With t = 100 - chance and band = hot / 25 rounded down, the plain rows fit this: r above t gives
// a normal star, r from t - band up to t - 1 a big one, and the rest nothing. Chance 50 and hot
// 250 give t = 50 and band 10, so 40 to 49 are big, 50 is nothing and 51 is normal. Chance 0 moves
// the big range to 90 to 99; chance 100 pushes it below 0, out of reach.
TEST_F(NewRoleNodeTest, StarRollByChanceAndPopularity) {
    struct Case {
        const char* name;
        RoleType type;
        int chance, hot, served, r;
        const char* outcome;  // "" none, "normal", "big"
    } cases[] = {
        {"chance 50 band 10, r 51", RoleTypePlain, 50, 250, 1, 51, "normal"},
        {"chance 50 band 10, r 99", RoleTypePlain, 50, 274, 1, 99, "normal"},
        {"chance 50 band 10, r 50", RoleTypePlain, 50, 250, 1, 50, ""},
        {"chance 50 band 10, r 49", RoleTypePlain, 50, 250, 1, 49, "big"},
        {"chance 50 band 10, r 40", RoleTypePlain, 50, 250, 1, 40, "big"},
        {"chance 50 band 10, r 39", RoleTypePlain, 50, 250, 1, 39, ""},
        {"chance 50 band 0, r 49", RoleTypePlain, 50, 24, 1, 49, ""},
        // Customer state 2 gives chance 100: r 1 to 99 a normal star, r 0 nothing, never a big one.
        {"state 2, r 1", RoleTypePlain, 100, 250, 1, 1, "normal"},
        {"state 2, r 99", RoleTypePlain, 100, 250, 1, 99, "normal"},
        {"state 2, r 0", RoleTypePlain, 100, 250, 1, 0, ""},
        {"state 3 (chance 0) band 10, r 95", RoleTypePlain, 0, 250, 1, 95, "big"},
        {"state 3 (chance 0) band 10, r 89", RoleTypePlain, 0, 250, 1, 89, ""},
        {"nothing served", RoleTypePlain, 100, 250, 0, 50, ""},
        {"star guest, big flag set", RoleTypeSpecial, 100, 0, 3, 0, "normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global::instance()->ownPlayer.res.hot = c.hot;
        NewRoleNode* g = guest(c.type);
        ASSERT_NE(g, nullptr);
        g->setStarChance(c.chance);
        // Set by hand to show that a star guest keeps its own star picture "i_0033.png" even with
        // the big flag on. Its row also has r = 0, which would give a plain guest at the same
        // chance nothing.
        if (c.type == RoleTypeSpecial) g->setBigStar(true);
        drunk(g, c.served);
        // The 99 is there for a draw after the star roll; taken as the choice between seat and
        // floor it would mean the floor.
        engine::Random::scriptNext({static_cast<std::uint32_t>(c.r), 99});
        g->drinkEnd();
        const std::string outcome = c.outcome;
        EXPECT_EQ(g->getChildByTag(NewRoleNode::kBubbleTag), nullptr);
        EXPECT_EQ(g->getChildByTag(NewRoleNode::kStarButtonTag) != nullptr, !outcome.empty());
        if (c.type == RoleTypeSpecial) {
            EXPECT_TRUE(showsFrame(g->getChildByTag(NewRoleNode::kStarIconTag), "i_0033.png"));
        } else {
            EXPECT_EQ(g->isBigStar(), outcome == "big");
            if (!outcome.empty()) {
                EXPECT_TRUE(showsFrame(g->getChildByTag(NewRoleNode::kStarIconTag),
                                       outcome == "big" ? "i_0046.png" : "i_0028.png"));
            }
        }
        // The served count stays while a star is owed and goes back to 0 when the roll gives none.
        EXPECT_EQ(g->getServedCount() > 0, !outcome.empty());
        EXPECT_EQ(g->getPhase(), 1);
        g->stopAllActions();
        engine::Random::clearScript();
    }
}

TEST_F(NewRoleNodeTest, DrinksShownAreThoseOpenAndSoldOutOnesEarnNothing) {
    furnish();
    // No drink open: no pick from an empty list, no drink shown, and the guest goes on.
    {
        NewRoleNode* g = guest();
        g->setRoleNodePoint({4, 1});
        g->nextAction(ActionDrink);
        // Nothing was served, so there is no star roll and the 10 is already the choice of a seat.
        engine::Random::scriptNext({10, 0});  // sit, seat 0
        ASSERT_TRUE(runUntil([g] { return g->getPhase() == 1; }, 4));
        EXPECT_EQ(g->getServedCount(), 0);
        EXPECT_EQ(g->getChildByTag(NewRoleNode::kStarButtonTag), nullptr);
        EXPECT_TRUE(pickUps().empty());
        RoleValue::myValue()->deleteAllRole();
        // Starts the second half with newly built place lists, as the guest just removed may have
        // claimed seat 0.
        load();
    }
    // A star guest buys five (several may be one drink); the sold-out one is marked and not counted.
    openDrink("dr_beer", 0);
    openDrink("dr_wine", 4);
    NewRoleNode* g = guest(RoleTypeSpecial);
    g->setRoleNodePoint({4, 1});
    // With beer as 0 and wine as 1 the order is beer, wine, wine, beer, wine. The beer is sold
    // out, so the count goes 0, 1, 2, 2, 3 and ends at 3 of five drinks.
    engine::Random::scriptNext({0, 1, 1, 0, 1});
    g->nextAction(ActionDrink);
    step(0.6f);
    ASSERT_NE(g->getDrinkList(), nullptr);
    EXPECT_EQ(g->getDrinkList()->count(), 4u);  // the first is on show
    auto* bubble = static_cast<DrinkSprite*>(g->getChildByTag(NewRoleNode::kBubbleTag));
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isMarked());
    EXPECT_EQ(g->getServedCount(), 0);
    // Each drink is on show for about 1.4 s, so this step brings the second one, a wine in stock,
    // into the same bubble.
    step(1.4f);
    EXPECT_FALSE(bubble->isMarked());
    EXPECT_EQ(g->getServedCount(), 1);
    step(1.4f, 3);
    EXPECT_EQ(g->getServedCount(), 3);
    // The visited club shows no drinks: the list is dropped and the visit goes on.
    Global::instance()->shownOwnerId = 8;
    NewRoleNode* visitor = guest();
    visitor->setRoleNodePoint({4, 1});
    // An open drink with stock 5 is on offer, so the empty result comes from the club being
    // someone else's and not from a lack of drinks.
    openDrink("dr_rum", 5);
    visitor->nextAction(ActionDrink);
    step(0.6f);
    EXPECT_EQ(visitor->getDrinkList(), nullptr);
    EXPECT_EQ(visitor->getServedCount(), 0);
}

TEST_F(NewRoleNodeTest, EdgeCasesOfTheVisit) {
    struct Case {
        const char* name;
        // Each case is a function of its own, so a failed ASSERT leaves just that case and the
        // loop still cleans up and runs the others.
        std::function<void()> run;
    };
    const Case cases[] = {
        {"chairs with blocked approach tiles: the claims are given back and the guest strolls",
         [this] {
             // Besides the chair's own tile (5, 4), the tiles (6, 4) and (5, 5) are blocked, which
             // closes the approach to both seats.
             floor->draw({"........", "...#....", "........", "........", ".....##.", ".....#.."});
             furnish();
             NewRoleNode* g = guest();
             g->setPhase(1);
             // Both seats are tried one after the other within the same frame, and each claim is
             // undone before the guest gives up.
             engine::Random::scriptNext({10, 0, 1});  // sit; seats 0 and 1
             g->actionPhase();
             step(0.1f);
             EXPECT_EQ(g->getCurrentAction(), ActionStroll);
             EXPECT_EQ(k(RoleValue::myValue()->getChairAray(), 0), "0");
             EXPECT_EQ(k(RoleValue::myValue()->getChairAray(), 1), "0");
             EXPECT_TRUE(copiesOnChair().empty());
             EXPECT_EQ(g->getPlaceIndex(), "");
         }},
        {"two guests pick one bar place and both walk there",
         [this] {
             // An item with neither code nor type lies in front of the bar, to show that building
             // the lists gets past it.
             floor->items()->addChild(ItemObject::create());
             furniture("bt_a", "bar", 3, 1, 1);  // served from (3, 2), facing 1
             load();
             NewRoleNode* a = guest();
             NewRoleNode* b = guest();
             // There is a single bar place, so whatever is drawn both guests get it; a bar place,
             // unlike a seat, can be shared.
             a->actionPhase();
             b->actionPhase();
             ASSERT_TRUE(runUntil(
                 [a, b] { return a->getCurrentAction() == ActionDrink && b->getCurrentAction() == ActionDrink; }, 10));
             EXPECT_EQ(a->getRoleNodePoint(), engine::Point(3, 2));
             EXPECT_EQ(b->getRoleNodePoint(), engine::Point(3, 2));
             EXPECT_EQ(a->getRoot()->getScaleX(), -1.0f);
         }},
        {"a club without bar places: guests walk out rather than pile up at the entrance",
         [this] {
             load();
             std::vector<engine::RefPtr<NewRoleNode>> guests;
             // The references keep the guests readable after they have left the list and the
             // layer.
             for (int i = 0; i < 3; ++i) guests.emplace_back(guest());
             guests.emplace_back(guest(RoleTypeSpecial));
             for (auto& g : guests) g->actionPhase();
             EXPECT_TRUE(runUntil([] { return RoleValue::myValue()->getRoleAray()->empty(); }, 60));
             for (auto& g : guests) EXPECT_EQ(g->getParent(), nullptr);
             EXPECT_EQ(guests[0]->getServedCount(), 0);
         }},
        {"a plain guest with no reachable bar place strolls once and walks out without drinking",
         [this] {
             // (4, 1), the tile the bar is served from, is blocked as well. The place is still
             // listed, so here the route fails, not the choice.
             floor->draw({"........", "...##...", "........", "........", ".....#..", "........"});
             furnish();
             engine::RefPtr<NewRoleNode> g(guest());
             g->actionPhase();
             ASSERT_TRUE(runUntil([&g] { return g->getStrollCount() == 1; }, 3));
             EXPECT_TRUE(runUntil([&g] { return !present(g.get()); }, 40));
             // Checked again after the guest has gone: the one stroll was not followed by another.
             // The missing drink list shows that it never started to drink.
             EXPECT_EQ(g->getStrollCount(), 1);
             EXPECT_EQ(g->getDrinkList(), nullptr);
         }},
        {"a seated guest whose copy's star was tapped leaves without a star",
         [this] {
             furnish();
             NewRoleNode* g = guest();
             // Already on the approach tile of seat 0, so it sits down almost at once and the test
             // can call the seat search directly.
             g->setRoleNodePoint({6, 4});
             g->setServedCount(1);
             g->addStar({0, 90});
             engine::Random::scriptNext({0});
             g->toThinkSitDown();
             ASSERT_TRUE(runUntil([g] { return !g->isVisible(); }, 2));
             NewRoleNode* copy = g->getSeatedCopy();
             ASSERT_NE(copy, nullptr);
             watch("MapCommand_PLAYER_STAR");
             // The tap goes to the copy, yet the guest that stands up has lost its star and served
             // count too. Untapped, the star would have come back with it, as in the full visit
             // above.
             copy->openStar(copy->getChildByTag(NewRoleNode::kStarButtonTag));
             EXPECT_EQ(posts().size(), 1u);
             ASSERT_TRUE(runUntil([g] { return g->isVisible(); }, 6));
             EXPECT_EQ(g->getChildByTag(NewRoleNode::kStarButtonTag), nullptr);
             EXPECT_EQ(g->getChildByTag(NewRoleNode::kStarIconTag), nullptr);
             EXPECT_EQ(g->getServedCount(), 0);
         }},
        {"a dance point without a route is given back",
         [this] {
             // (1, 4) is blocked, and (0, 4) is enclosed by it together with (0, 3) and (0, 5), so
             // the far side of the dance floor can't be walked to.
             floor->draw({"........", "...#....", "........", "#.......", ".#...#..", "#......."});
             furnish();
             NewRoleNode* g = guest();
             engine::Random::scriptNext({3});  // the point (2, 4)... walled-in tile (1, 4)
             g->toThinkDance();
             EXPECT_EQ(g->getCurrentAction(), ActionStroll);
             EXPECT_EQ(k(RoleValue::myValue()->getDanceAray(), 3), "0");
             EXPECT_EQ(g->getPlaceIndex(), "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        engine::Random::clearScript();
        // The cases share one fixture, so each must leave it as it was: guests first, then the
        // furniture, then the usual floor. Posts are forgotten because the cases count them from
        // zero.
        RoleValue::myValue()->deleteAllRole();
        floor->items()->removeAllChildrenWithCleanup(true);
        floor->draw(kFloor);
        forgetPosts();
        // The chair was removed with the other items, so the pointer must not be used by a case
        // that places none.
        chair = nullptr;
    }
}

TEST_F(NewRoleNodeTest, AStarIsTappedOnceWithStaminaAndPostsItsGuest) {
    NewRoleNode* g = guest();
    g->setNPCAndLevel("NPC", 0);
    g->setSerialNumber(42);
    g->setBigStar(true);
    // An owed drink has to be set along with the star; the tap below resets it to 0.
    g->setServedCount(1);
    g->addStar({0, 90});
    ASSERT_NE(g->getChildByTag(NewRoleNode::kStarButtonTag), nullptr);
    step(1.0f / 60);  // the button takes touches once it has entered
    watch("MapCommand_PLAYER_STAR");

    EXPECT_EQ(engine::Director::getInstance()->getTouchDispatcher()->getPriority(
                  static_cast<StarButton*>(g->getChildByTag(NewRoleNode::kStarButtonTag))),
              StarButton::kTouchPriority);
    Global::instance()->ownPlayer.res.hp = 50;
    // Goes through the touch dispatcher, unlike the direct openStar() calls further down, so the
    // button's registration is tested too.
    tapNode(g->getChildByTag(NewRoleNode::kStarButtonTag));
    ASSERT_EQ(posts().size(), 1u);
    auto* star = dynamic_cast<engine::Dictionary*>(posts()[0].object);
    ASSERT_NE(star, nullptr);
    // All four values are posted as strings, the big flag as "1". The id is the guest's serial
    // number, by which a receiver can tell whose star was opened.
    EXPECT_EQ(star->valueForKey("code")->getString(), "NPC");
    EXPECT_EQ(star->valueForKey("level")->getString(), "0");
    EXPECT_EQ(star->valueForKey("id")->getString(), "42");
    EXPECT_EQ(star->valueForKey("big")->getString(), "1");
    EXPECT_EQ(g->getChildByTag(NewRoleNode::kStarButtonTag), nullptr);
    EXPECT_EQ(g->getChildByTag(NewRoleNode::kStarIconTag), nullptr);
    EXPECT_TRUE(g->isStarOpened());
    EXPECT_EQ(g->getServedCount(), 0);
    // The star is already open, so a second call posts nothing, and it has to cope with a null
    // sender.
    g->openStar(nullptr);
    EXPECT_EQ(posts().size(), 1u);

    // A big star needs 10 stamina: short of it nothing is posted and the star stays to be tapped again.
    NewRoleNode* tired = guest();
    tired->setBigStar(true);
    tired->setServedCount(1);
    tired->addStar({0, 90});
    // 5 is below the 10 a big star needs. The refusal must come before anything changes, so
    // button, served count and opened flag are all checked.
    Global::instance()->ownPlayer.res.hp = 5;
    tired->openStar(tired->getChildByTag(NewRoleNode::kStarButtonTag));
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_NE(tired->getChildByTag(NewRoleNode::kStarButtonTag), nullptr);
    EXPECT_FALSE(tired->isStarOpened());
    EXPECT_EQ(tired->getServedCount(), 1);

    // A visited club gets no stars.
    Global::instance()->shownOwnerId = 8;
    NewRoleNode* other = guest();
    other->addStar({0, 90});
    EXPECT_EQ(other->getChildByTag(NewRoleNode::kStarButtonTag), nullptr);
}

TEST_F(NewRoleNodeTest, StarGuestLeavingKeepsTheOthersCounted) {
    Global* hub = Global::instance();
    struct Case {
        int present, hooligans;
        int left;
        float interval;
    } cases[] = {{3, 0, 2, 3.0f}, {1, 2, 0, 6.0f}, {0, 0, 0, 3.0f}};
    for (const Case& c : cases) {
        hub->starGuestCount = c.present;
        hub->hooliganCount = c.hooligans;
        // toGoHome() takes the guest off the list and the layer at once, without a walk, so the
        // reference is needed for the checks behind it.
        engine::RefPtr<NewRoleNode> g(guest(RoleTypeSpecial));
        g->toGoHome();
        EXPECT_EQ(hub->starGuestCount, c.left);
        EXPECT_EQ(hub->guestInterval, c.interval);
        EXPECT_FALSE(present(g.get()));
        EXPECT_EQ(g->getParent(), nullptr);
    }
    // A plain guest changes neither.
    hub->starGuestCount = 2;
    guest()->toGoHome();
    EXPECT_EQ(hub->starGuestCount, 2);
}
