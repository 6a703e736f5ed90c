// The map routers, the item layer's crowd controller and coin shower, star guests and hooligans, and the
// furniture and map logic's records.
#include <gtest/gtest.h>

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObjectLayer.h"
#include "club/MapCommand.h"
#include "club/MapLogic.h"
#include "club/Mediator.h"
#include "club/RoleControllLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {

// Checks the club's services one at a time against process-wide state that is rebuilt around each
// test. SetUp empties the notification centre, drops the singletons, makes a new hub and then
// forgets the platform messages sent so far. The tests call the routers, layers and logic objects
// directly and read the results back from the hub, the centre, the layer's children or the
// reference counts. The coin shower's tick test is the one that needs a running scene.
class ClubServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NotificationCenter::getInstance()->reset();
        // Routers made by an earlier test's hub lost their observations with the reset: all go.
        Singletons::resetAll();
        Global::instance();  // its construction asks the platform for its version
        // Has to come after the hub is made, or its version query would stay in the list that the
        // star guest test compares as a whole.
        platform::clearSentMessages();
    }
    void TearDown() override {
        // The opposite order to SetUp: the singletons go while the centre still holds their
        // observations, and the engine is torn down last.
        Singletons::resetAll();
        engine::NotificationCenter::getInstance()->reset();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(ClubServicesTest, RoutersObserveTheirNamesForTheWholeRun) {
    auto* center = engine::NotificationCenter::getInstance();
    MapCommand* command = MapCommand::create();
    EXPECT_EQ(MapCommand::create(), command);
    for (const char* name : {"MapCommand_LOADBUILD_OVER", "MapCommand_LANDLEVELUP_OK", "MapCommand_PLAYER_STAR"})
        EXPECT_TRUE(center->observerExisted(command, name)) << name;
    Mediator* mediator = Mediator::create();
    EXPECT_EQ(Mediator::create(), mediator);
    for (const char* name : {"CLEAR_GARBAGE_SUCCESS1", "LOAD_GARBAGE_SUCCESS", "REPAIR_BUILD_SUCCESS"})
        EXPECT_TRUE(center->observerExisted(mediator, name)) << name;
    // The hub's shared command observer listens beside them.
    const std::size_t observers = center->observerCount();
    MapCommand::destroyInstance();
    Mediator::destroyInstance();
    // Three names for each of two routers, 3 + 3 = 6. The hub's own observer is in both counts, so
    // removing it along with a router would show here.
    EXPECT_EQ(center->observerCount(), observers - 6);
}

TEST_F(ClubServicesTest, CrowdControllerIsMadeOnceAtItsTagAndDepth) {
    engine::RefPtr<ItemObjectLayer> items(ItemObjectLayer::create());
    RoleControllLayer* crowd = items->getRoleControll();
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(crowd->getTag(), 30012);
    EXPECT_EQ(crowd->getZOrder(), 99999999);
    // The second call has to find the existing child; a controller made per call would also raise
    // the child count to 2.
    EXPECT_EQ(items->getRoleControll(), crowd);
    EXPECT_EQ(items->getChildrenCount(), 1u);
}

TEST_F(ClubServicesTest, CoinShowerHasOneCoinPerTenThousandUpToThirty) {
    const struct {
        int amount;
        int coins;
    } cases[] = {{0, 1}, {500, 1}, {9999, 1}, {10000, 1}, {25000, 2}, {299999, 29}, {300000, 30}, {900000, 30}};
    // The amount is divided by 10000, rounded down and held within 1 to 30: 25000 gives 2, 299999
    // gives 29, 900000 would give 90 and is cut to 30, and 0 still gives one coin.
    for (const auto& c : cases) {
        // A fresh layer for each row, so coins left from the row before cannot add to the count.
        engine::RefPtr<ItemObjectLayer> items(ItemObjectLayer::create());
        items->startCreatMoneySprite(c.amount);
        EXPECT_EQ(items->getCoinsLeft(), c.coins) << c.amount;
    }
}

TEST_F(ClubServicesTest, CoinShowerSpendsOneCoinPerTick) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    ItemObjectLayer* items = ItemObjectLayer::create();
    scene->addChild(items);
    step(0.01f);
    // 30000 makes three coins; the two steps that follow leave 3 - 2 = 1.
    items->startCreatMoneySprite(30000);
    step(0.011f, 2);
    EXPECT_EQ(items->getCoinsLeft(), 1);
    // More steps than coins left: the count has to stop at 0 and not go below it.
    step(0.011f, 3);
    EXPECT_EQ(items->getCoinsLeft(), 0);
}

TEST_F(ClubServicesTest, StarGuestVibratesAndIsCounted) {
    engine::RefPtr<RoleControllLayer> crowd(RoleControllLayer::create());
    EXPECT_TRUE(engine::NotificationCenter::getInstance()->observerExisted(crowd.get(), "MapCommand_PLAYER_STAR_OVER"));
    const int before = Global::instance()->starGuestCount;
    CreateSuperCustomer* listener = crowd.get();
    listener->createSuper(engine::String::create("Ex_NPC_3"), 1);
    listener->createSuper(engine::String::create("Ex_NPC_1"), 2);
    // Each call counts one guest whatever its second argument, so 1 and 2 add two, not three.
    EXPECT_EQ(Global::instance()->starGuestCount, before + 2);
    const std::vector<platform::PlatformMessage> expected = {{"vibrate", "100", true}, {"vibrate", "100", true}};
    EXPECT_EQ(platform::sentMessages(), expected);
}

TEST_F(ClubServicesTest, HooligansGoOntoTheItemLayerUnderSuccessiveTags) {
    // The hooligan's look is a shipped layout.
    engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    engine::RefPtr<RoleControllLayer> crowd(RoleControllLayer::create());
    crowd->addHoodlum();  // no club layer: nothing to add to
    // Creating the layer is enough for the controller to find it; nothing here links the two.
    engine::RefPtr<ItemObjectLayer> items(ItemObjectLayer::create());
    crowd->addHoodlum();
    crowd->addHoodlum();
    EXPECT_NE(dynamic_cast<HoodlumNPC*>(items->getChildByTag(53200)), nullptr);
    EXPECT_NE(dynamic_cast<HoodlumNPC*>(items->getChildByTag(53201)), nullptr);
    // Two hooligans, two tags: the early call without a layer neither used up a tag nor was made
    // good later.
    EXPECT_EQ(items->getChildByTag(53202), nullptr);
}

TEST_F(ClubServicesTest, OwnFurnitureIsKeptByServerId) {
    BuildLogic* logic = BuildLogic::create();
    // adopt takes over the reference that new gives, where the plain handle constructor used for
    // Bar below adds one.
    engine::RefPtr<Building> chair = engine::adopt(new Building());
    chair->id = 4711;
    chair->code = "chair01";
    logic->putBuild(chair.get());
    EXPECT_EQ(logic->getBuildByID(4711), chair.get());
    EXPECT_EQ(logic->getBuildByID(4712), nullptr);
    // A null record has to be accepted without effect; getting past this line is the check.
    logic->putBuild(nullptr);
}

TEST_F(ClubServicesTest, LoginMoneyIsTakenOnceOnlyAtHomeAndOnlyWithAFurnitureList) {
    Global* hub = Global::instance();
    hub->ownUserId = "42";
    BuildLogic* logic = BuildLogic::create();
    auto* withList = engine::Dictionary::create();
    // An empty list is enough, since it is the presence of "p" that counts.
    withList->setObject(engine::Array::create(), "p");

    hub->shownOwnerId = 43;  // visiting
    hub->firstReplyValue = 880;
    logic->initBuilds(withList);
    EXPECT_EQ(hub->firstReplyValue, 880);
    hub->shownOwnerId = 42;
    logic->initBuilds(replyDict({{"ret", "0"}}));  // no list: the handler stops early
    EXPECT_EQ(hub->firstReplyValue, 880);
    // At home and with a list, both conditions hold at last: the 880 is taken and -1 left in its
    // place, so it cannot be taken again.
    logic->initBuilds(withList);
    EXPECT_EQ(hub->firstReplyValue, -1);
}

TEST_F(ClubServicesTest, ShownClubRecordIsTakenOverAndTheOldOneLetGo) {
    MapLogic* logic = MapLogic::create();
    engine::RefPtr<Bar> first(new Bar());  // two references: the handle's and the one handed over
    engine::RefPtr<Bar> second(new Bar());
    logic->setMyBar(first.get());
    EXPECT_EQ(logic->getMyBar(), first.get());
    // setMyBar keeps the reference it is handed without adding its own: one for the handle, one
    // for the logic.
    EXPECT_EQ(first->retainCount(), 2u);
    first->retain();
    logic->setMyBar(first.get());  // the same record again: the extra reference is let go
    EXPECT_EQ(first->retainCount(), 2u);
    // Replacing the record releases the logic's reference to the old one, 2 - 1 = 1, and leaves it
    // to the test's handle.
    logic->setMyBar(second.get());
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 2u);
    logic->setMyBar(nullptr);
    EXPECT_EQ(second->retainCount(), 1u);
    EXPECT_FALSE(logic->landLevelUpPending);
}
