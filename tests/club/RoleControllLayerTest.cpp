// The crowd controller's spawn loop: guests on the timer, the customer states, the serial numbers, stopping,
// restarting, leaving the club, and reward pick-ups only in the own club.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/NewRoleNode.h"
#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "club/RoleValue.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/Global.h"
#include "support/ClubFloor.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"
#include "support/PlayerSession.h"

namespace {

// Runs the crowd controller on a small test floor, and once in a logged-in club, to check who
// comes in, when, and what remains after a stop or after the club is gone. A guest is both a child
// of the item layer and an entry in the global RoleValue registry, so cases look at both places.
// Pick-ups and the expression bubble hang on the controller itself. The spawn interval and the
// customer state are read from Global, which lets a case change them between frames.
const char* kBundle = R"({"build": [
  {"code": "bt_a", "type": "bar"},
  {"code": "wd_floor", "type": "dance"}
]})";

// The mark in row 1 stands in column 3, the tile on which the cases put the bar.
const std::vector<std::string> kFloor = {"........", "...#....", "........", "........", ".....#..", "........"};

class RoleControllLayerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        config = std::make_unique<testsupport::LoadedConfig>(kBundle);
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        floor = std::make_unique<testsupport::ClubFloor>(kFloor);
        Global* hub = Global::instance();
        // The own id is a string and the shown owner's id a number; with both at 7 the club counts
        // as the player's own. The visited-club case changes only the second one.
        hub->ownUserId = "7";
        hub->shownOwnerId = 7;
        hub->guestInterval = 2.0f;
        hub->setCustomerState(0);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
        // Drops scripted values left over from an earlier test, so that a case draws only what it
        // scripts itself.
        engine::Random::clearScript();
        crowd = floor->items()->getRoleControll();
    }
    void TearDown() override {
        // The registry is global and would carry guests into the next test, so it is emptied while
        // the floor still exists. The floor then goes before the configuration it was built with.
        RoleValue::myValue()->deleteAllRole();
        floor.reset();
        config.reset();
        HubTest::TearDown();
    }

    // Fills in the code, type and tile before the item joins the layer. The layer owns the item,
    // so the returned pointer is valid only as long as the item stays there.
    ItemObject* furniture(const std::string& code, const std::string& type, float x, float y) {
        ItemObject* item = ItemObject::create();
        item->code = code;
        item->type = type;
        item->tile = engine::Point(x, y);
        floor->items()->addChild(item);
        return item;
    }
    // The registered guests, in arrival order.
    static std::vector<NewRoleNode*> guests() {
        std::vector<NewRoleNode*> found;
        // Goes by the registry, not by the layer's children, so a guest taken off the floor but
        // still registered would show up here.
        for (engine::Ref* role : *RoleValue::myValue()->getRoleAray())
            if (auto* guest = dynamic_cast<NewRoleNode*>(role)) found.push_back(guest);
        return found;
    }
    std::vector<NewRoleNode*> figuresOnTheMap() const { return childrenOf<NewRoleNode>(floor->items()); }
    static std::vector<int> serials() {
        std::vector<int> out;
        for (NewRoleNode* guest : guests()) out.push_back(guest->getSerialNumber());
        return out;
    }
    // One cycle per frame: the interval is shorter than a frame.
    void cycleUntil(int count) {
        // The limit of 1000 frames keeps a counter that never gets there from hanging the test.
        // The loop may therefore end early, so callers check the count themselves.
        for (int frame = 0; frame < 1000 && crowd->getSpawnCount() < count; ++frame) step(0.02f);
    }
    // A reward with experience only, which makes a single pick-up in the own club. The release()
    // gives up the reference from new, so the dictionary is left as the owner.
    static engine::Dictionary* reward(int xp) {
        auto* r = engine::Dictionary::create();
        auto* res = new PlayerRes();
        res->xp = xp;
        r->setObject(res, "res");
        res->release();
        return r;
    }

    std::unique_ptr<testsupport::LoadedConfig> config;
    std::unique_ptr<testsupport::ClubFloor> floor;
    RoleControllLayer* crowd = nullptr;
};

}  // namespace

TEST_F(RoleControllLayerTest, StartingBringsAGuestAtOnceThenOnePerIntervalReadAnewEachCycle) {
    furniture("bt_a", "bar", 3, 1);
    furniture("wd_floor", "dance", 2, 4);
    crowd->addAIRole();
    // The places are read when the crowd starts.
    EXPECT_EQ(RoleValue::myValue()->getBarAray()->count(), 1u);
    // One piece of dance floor offers four places, while the bar offers one.
    EXPECT_EQ(RoleValue::myValue()->getDanceAray()->count(), 4u);
    ASSERT_EQ(guests().size(), 1u);
    NewRoleNode* first = guests()[0];
    EXPECT_EQ(first->getParent(), floor->items());
    EXPECT_EQ(first->getRoleNodePoint(), NewRoleNode::kEntranceTile);
    EXPECT_EQ(first->getRoleType(), RoleTypePlain);
    EXPECT_EQ(first->getStarChance(), 50);
    EXPECT_TRUE(crowd->isSpawning());

    // A second start while running changes nothing.
    crowd->addAIRole();
    EXPECT_EQ(guests().size(), 1u);
    EXPECT_EQ(crowd->getSpawnCount(), 1);

    // 19 frames make 1.9 s, just under the interval of 2 s. Two more reach 2.1 s and bring the
    // second guest.
    step(0.1f, 19);
    EXPECT_EQ(guests().size(), 1u);
    step(0.1f, 2);
    EXPECT_EQ(serials(), (std::vector<int>{1, 2}));
    // The interval already waited for stays; the one after it is the new one.
    Global::instance()->guestInterval = 0.5f;
    // The wait begun at about 2 s still lasts 2 s, so only the third guest has come by 4.0 s. Had
    // the new 0.5 s applied at once, more would be here. The six frames after that cover one short
    // interval.
    step(0.1f, 19);
    EXPECT_EQ(serials(), (std::vector<int>{1, 2, 3}));
    step(0.1f, 6);
    EXPECT_EQ(serials(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(figuresOnTheMap().size(), 4u);
}

TEST_F(RoleControllLayerTest, TheCustomerStateSetsTheNewGuestsStarChance) {
    // State 2 makes each new guest a sure star and state 3 rules stars out; the other states
    // listed, the unknown 9 among them, give 50. State 1 has its own test because it lets no guest
    // in.
    const struct {
        int state;
        int chance;
    } cases[] = {{0, 50}, {2, 100}, {3, 0}, {4, 50}, {9, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Global::instance()->setCustomerState(c.state);
        crowd->addAIRole();
        ASSERT_EQ(guests().size(), 1u);
        EXPECT_EQ(guests()[0]->getStarChance(), c.chance);
        // The stop also empties the registry, so the next round again finds its first guest alone
        // at index 0.
        crowd->stopAIRole();
    }
}

TEST_F(RoleControllLayerTest, StateOneCountsCyclesWithoutGuestsAndTheCounterWrapsOnlyAfterACreation) {
    // Shorter than the 0.02 s frame used below, so each frame completes one cycle.
    Global::instance()->guestInterval = 0.01f;
    // Cycles without a guest before the state lets guests in again, and the first guest's serial number.
    const struct {
        int emptyCycles;
        int firstSerial;
    } cases[] = {{200, 201}, {205, 206}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptyCycles);
        Global::instance()->setCustomerState(1);
        crowd->addAIRole();
        cycleUntil(c.emptyCycles);
        // Cycles without a guest still count, and the count may pass 200 without going back to 0.
        EXPECT_EQ(crowd->getSpawnCount(), c.emptyCycles);
        EXPECT_TRUE(guests().empty());
        EXPECT_TRUE(crowd->isSpawning());
        Global::instance()->setCustomerState(0);
        step(0.02f);
        // The guest takes the next number, 200 + 1 = 201 or 205 + 1 = 206. Only this creation sets
        // the counter back to 0, so the guest after it gets number 1.
        EXPECT_EQ(serials(), std::vector<int>{c.firstSerial});
        EXPECT_EQ(crowd->getSpawnCount(), 0);
        step(0.02f);
        EXPECT_EQ(serials(), (std::vector<int>{c.firstSerial, 1}));
        crowd->stopAIRole();
    }
}

TEST_F(RoleControllLayerTest, StoppingRemovesEveryFigureAndTimer) {
    furniture("bt_a", "bar", 3, 1);
    crowd->addAIRole();
    // 4.1 s bring guests at 0, 2 and 4 s. The star guest added next makes the four expected below.
    step(0.1f, 41);
    crowd->createSuper(engine::String::create("Ex_NPC_2"), 1);
    engine::Random::scriptNext({10, 5});
    crowd->openStar(reward(5));
    ASSERT_EQ(guests().size(), 4u);
    ASSERT_FALSE(childrenOf<PickUpItem>(crowd).empty());

    crowd->stopAIRole();
    EXPECT_FALSE(crowd->isSpawning());
    // The spawn timer is an action on the controller, found by its tag. If it were left running,
    // guests would keep coming after the stop.
    EXPECT_EQ(crowd->getActionByTag(RoleControllLayer::kSpawnActionTag), nullptr);
    EXPECT_TRUE(guests().empty());
    EXPECT_TRUE(figuresOnTheMap().empty());
    EXPECT_EQ(crowd->getChildrenCount(), 0u);
    // Ten seconds, five full intervals, pass without a new guest.
    step(0.5f, 20);
    EXPECT_TRUE(guests().empty());

    // A star guest still comes while the crowd is stopped, and walks.
    crowd->createSuper(engine::String::create("Ex_NPC_3"), 2);
    ASSERT_EQ(guests().size(), 1u);
    EXPECT_EQ(guests()[0]->getNPCCode(), "Ex_NPC_3");
    // Three seconds are enough for the guest to leave the entrance tile, which shows that walking
    // does not depend on the spawn loop.
    step(0.1f, 30);
    EXPECT_NE(guests()[0]->getRoleNodePoint(), NewRoleNode::kEntranceTile);
    EXPECT_FALSE(crowd->isSpawning());
}

TEST_F(RoleControllLayerTest, AStopDuringEmptyCyclesCancelsThemSoARestartRunsOneLoop) {
    Global* hub = Global::instance();
    hub->guestInterval = 1.0f;
    hub->setCustomerState(1);
    crowd->addAIRole();
    // Stops the crowd halfway through a one-second wait, so half a second of the old cycle is
    // still pending.
    step(0.1f, 5);
    crowd->stopAIRole();
    hub->setCustomerState(0);
    crowd->addAIRole();
    // The restart brings its first guest at once, whatever was left of the old wait.
    ASSERT_EQ(guests().size(), 1u);
    // The cycle pending before the stop would have come half a second into the new start.
    step(0.1f, 8);
    EXPECT_EQ(guests().size(), 1u);
    // 0.8 s and 0.3 s make 1.1 s since the restart, so the second guest comes from the new loop's
    // own interval.
    step(0.1f, 3);
    EXPECT_EQ(guests().size(), 2u);
}

TEST_F(RoleControllLayerTest, GuestsAlsoArriveInAVisitedClubButItsRewardsShowNoPickUps) {
    Global::instance()->shownOwnerId = 8;
    crowd->addAIRole();
    // 2.1 s cover the guest at the start and one interval, just as in the own club.
    step(0.1f, 21);
    EXPECT_EQ(guests().size(), 2u);
    crowd->openStar(reward(5));
    EXPECT_TRUE(childrenOf<PickUpItem>(crowd).empty());
    Global::instance()->shownOwnerId = 7;
    // The same reward makes a pick-up once the shown club is the player's own again, so the owner
    // alone decides.
    crowd->openStar(reward(5));
    EXPECT_EQ(childrenOf<PickUpItem>(crowd).size(), 1u);
}

TEST_F(RoleControllLayerTest, AClubThatGoesTakesItsGuestsOutOfTheRegistryAndLeavesTheStarGuestSlot) {
    crowd->addAIRole();
    step(0.1f, 21);
    ASSERT_EQ(guests().size(), 2u);
    // A guest of another club on screen meanwhile stays.
    engine::RefPtr<ItemObjectLayer> next(ItemObjectLayer::create());
    scene()->addChild(next.get());
    RoleControllLayer* nextCrowd = next->getRoleControll();
    // The newest controller takes over the star guest slot as soon as its layer is created, while
    // the first club is still there.
    ASSERT_EQ(PlayerLogic::create()->getCreateSuperCustomer(), nextCrowd);
    engine::RefPtr<NewRoleNode> other(NewRoleNode::createWithForType(RoleTypePlain));
    ASSERT_TRUE(other);
    next->addChild(other.get());
    // This guest was made by hand instead of by the spawn loop, so the test has to register it
    // itself.
    RoleValue::myValue()->addRole(other.get());

    // Leaving must take out only this club's guests. The slot already belongs to the other
    // controller, so the one that goes may not clear it.
    floor->items()->removeFromParentAndCleanup(true);
    EXPECT_EQ(guests(), std::vector<NewRoleNode*>{other.get()});
    EXPECT_EQ(PlayerLogic::create()->getCreateSuperCustomer(), nextCrowd);
    // The RefPtr still holds the layer here, so the registry and the slot are cleared when the
    // layer leaves the scene, not when it is destroyed.
    next->removeFromParentAndCleanup(true);
    EXPECT_TRUE(guests().empty());
    EXPECT_EQ(PlayerLogic::create()->getCreateSuperCustomer(), nullptr);
}

TEST_F(RoleControllLayerTest, ReReadingTheFurnitureEmptiesTheItemLayerAndTheNextCrowdStartsAfresh) {
    crowd->addAIRole();
    step(0.1f, 21);
    ASSERT_EQ(guests().size(), 2u);
    // What the furniture reply does before it lays the club out again.
    floor->items()->removeAllChildrenWithCleanup(true);
    // Emptying the layer also removes the controller, so crowd must not be used from here on.
    EXPECT_TRUE(guests().empty());
    EXPECT_EQ(PlayerLogic::create()->getCreateSuperCustomer(), nullptr);
    // Gives the layer a new controller and starts it. The serial numbers begin at 1 again instead
    // of carrying on after the two earlier guests.
    floor->items()->addRole();
    RoleControllLayer* next = floor->items()->getRoleControll();
    EXPECT_TRUE(next->isSpawning());
    EXPECT_EQ(serials(), std::vector<int>{1});
    EXPECT_EQ(PlayerLogic::create()->getCreateSuperCustomer(), next);
}

TEST_F(RoleControllLayerTest, TheExpressionBubbleShowsItsTimelineForFiveSecondsAndASecondReplacesIt) {
    crowd->playerHdAction(3);
    engine::Node* bubble = crowd->getChildByTag(RoleControllLayer::kBubbleTag);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getPosition(), crowd->getPopupPoint());
    // The bubble's animation manager is kept as the node's user object, and the timeline is named
    // after the number passed in: 3 plays "expression3".
    auto* manager = dynamic_cast<engine::AnimationManager*>(bubble->getUserObject());
    ASSERT_NE(manager, nullptr);
    step(0.2f);
    EXPECT_EQ(manager->getRunningSequenceName(), "expression3");
    step(1.0f, 3);
    crowd->playerHdAction(6);
    // The old bubble has to go as soon as the second is shown, so there are never two on the
    // controller.
    ASSERT_EQ(childrenOf<engine::Node>(crowd).size(), 1u);
    engine::Node* second = crowd->getChildByTag(RoleControllLayer::kBubbleTag);
    ASSERT_NE(second, nullptr);
    step(0.2f);
    EXPECT_EQ(dynamic_cast<engine::AnimationManager*>(second->getUserObject())->getRunningSequenceName(),
              "expression6");
    // The second bubble is now 4.2 s old. The first one's five seconds would have ended 1.8 s
    // after the change, so this also shows that the old timer does not remove the new bubble.
    step(1.0f, 4);
    EXPECT_NE(crowd->getChildByTag(RoleControllLayer::kBubbleTag), nullptr);
    step(1.0f);
    EXPECT_EQ(crowd->getChildByTag(RoleControllLayer::kBubbleTag), nullptr);
}

namespace {

// Uses a whole player session instead of the test floor, so the interval, the furniture and the
// rewards come by way of the login and the replies.
class CrowdInTheClubTest : public PlayerSessionTest {
protected:
    static std::size_t registered() { return RoleValue::myValue()->getRoleAray()->count(); }
};

}  // namespace

TEST_F(CrowdInTheClubTest, GuestsArriveOnTheTimerAStarGuestFollowsAPopularityCrossingAndAllGoWithTheClub) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    Global* hub = Global::instance();
    ASSERT_NE(hub->itemObjectLayer, nullptr);
    RoleControllLayer* crowd = hub->itemObjectLayer->getRoleControll();
    // The furniture read ends in the crowd starting a second later.
    for (int frame = 0; frame < 100 && !crowd->isSpawning(); ++frame) director()->step(0.1f);
    ASSERT_TRUE(crowd->isSpawning());
    ASSERT_EQ(registered(), 1u);
    auto* first = dynamic_cast<NewRoleNode*>(RoleValue::myValue()->getRoleAray()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), hub->itemObjectLayer);
    // The interval the login reply set.
    const int frames = static_cast<int>(hub->guestInterval * 10) + 1;
    for (int frame = 0; frame < frames; ++frame) director()->step(0.1f);
    EXPECT_EQ(registered(), 2u);

    // The tapped star's reply raises the popularity over a threshold (20 to 80): a star guest comes in.
    platform::clearSentMessages();
    hub->ownPlayer.res.hp = 50;
    auto* star = engine::Dictionary::create();
    // The first pair spells out its type so that the shorter ones after it can follow. The values
    // are strings, the numbers included.
    for (auto [key, value] : {std::pair{"code", "NPC"}, {"id", "1"}, {"level", "0"}, {"big", "0"}})
        star->setObject(engine::String::create(value), key);
    ASSERT_TRUE(exchange([star] { PlayerLogic::create()->clickStar(star); }));
    ASSERT_EQ(registered(), 3u);
    // Index 2 because the two guests from the timer were registered before.
    auto* guest = dynamic_cast<NewRoleNode*>(RoleValue::myValue()->getRoleAray()->objectAtIndex(2));
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getNPCCode(), "Ex_NPC_2");
    EXPECT_EQ(guest->getRoleType(), RoleTypeSpecial);
    EXPECT_EQ(guest->getParent(), hub->itemObjectLayer);
    const std::vector<platform::PlatformMessage> sent = platform::sentMessages();
    EXPECT_NE(std::find(sent.begin(), sent.end(), platform::PlatformMessage{"vibrate", "100", true}), sent.end());
    EXPECT_FALSE(childrenOf<PickUpItem>(crowd).empty());

    // Leaving the club takes its guests, its timer and its star-guest slot with it.
    director()->replaceScene(engine::Scene::create());
    // Frames of no length let the scene change go through without moving any timer, so what
    // disappears does so because the club is left.
    director()->step(0);
    director()->step(0);
    EXPECT_EQ(registered(), 0u);
    EXPECT_EQ(PlayerLogic::create()->getCreateSuperCustomer(), nullptr);
}

TEST_F(RoleControllLayerTest, DepthPassOrdersByFarCornerThenLetsWhatIsBehindGoFirst) {
    // The floor's layer has to be the one registered in Global, since the pass is called without
    // being given a layer.
    ASSERT_EQ(Global::instance()->itemObjectLayer, floor->items());
    // Gives all the pieces the same starting depth of 3, so any difference afterwards comes from
    // the pass.
    auto place = [&](const char* code, float x, float y, int cols, int rows, int z) {
        ItemObject* item = furniture(code, "sofa", x, y);
        item->footprintCols = cols;
        item->footprintRows = rows;
        floor->items()->reorderChild(item, z);
        return item;
    };
    // The sofa's far corner (2, 2) sorts it before the stool on (3, 3), but the stool lies inside what the
    // sofa covers from the back, so the stool is drawn first.
    ItemObject* sofa = place("sf01", 4, 4, 3, 3, 3);
    // A single tile is its own far corner, here (3, 3). The sofa reaches back from (4, 4) over
    // three tiles each way, to 4 - 3 + 1 = 2, so it covers this one.
    ItemObject* stool = place("dz01", 3, 3, 1, 1, 3);
    ItemObject* lavatory = place("wc01", 2, 5, 1, 1, 3);
    ItemObject* mirror = place("jz01", 1, 0, 1, 1, 3);
    mirror->onWall = 1;
    // Two on the same tile cover each other: the pass still ends, taking the one at its cursor.
    ItemObject* lampA = place("dd01", 0, 8, 1, 1, 3);
    ItemObject* lampB = place("dd02", 0, 8, 1, 1, 3);

    crowd->reorderItemVec();
    EXPECT_EQ(lavatory->getZOrder(), 7) << "a lavatory stands at tile x + tile y";
    EXPECT_EQ(mirror->getZOrder(), 3) << "a wall item keeps its depth";
    EXPECT_LT(stool->getZOrder(), sofa->getZOrder());
    // Sorted because the exact order among the four is not fixed here. What counts is that each
    // gets a depth of its own from 1000 upwards, without gaps; the lavatory and the wall item take
    // no number from this run.
    std::vector<int> zs = {sofa->getZOrder(), stool->getZOrder(), lampA->getZOrder(), lampB->getZOrder()};
    std::sort(zs.begin(), zs.end());
    EXPECT_EQ(zs, (std::vector<int>{1000, 1001, 1002, 1003}));
}
