// The club's windows and layers register themselves in the hub while they live; the main screens set the club mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "club/Door.h"
#include "club/FitmentBuyWin.h"
#include "club/FitmentRootWin.h"
#include "club/FitmentStorageWin.h"
#include "club/GameMap.h"
#include "club/GameScene.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/MapControlLayer.h"
#include "club/MapRootLayer.h"
#include "club/UIBuyLayer.h"
#include "club/UIFitmentBuyLayer.h"
#include "club/UIFitmentRootLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "club/ViewMain.h"
#include "drinks/UIAddDrinkLayer.h"
#include "drinks/UIDrinksLayer.h"
#include "engine/core/NotificationCenter.h"
#include "events/UISecondActiveRootLayer.h"
#include "guide/TaskRootWin.h"
#include "guide/TaskWin.h"
#include "guide/UITaskRootLayer.h"
#include "guide/UITaskSpecialLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "shop/UIDressUpLayer.h"
#include "social/SelfInformationLayer.h"
#include "social/ViewPhoto.h"
#include "support/EngineTest.h"

namespace {

// Checks that objects enter themselves in a field of the hub when constructed and leave it when
// destroyed, without wiping out a newer object's entry. One test runs a table of classes and
// fields through the same steps, with made() supplying the objects and ENTRY the comparison. The
// others cover a scene that goes together with its item layer, and the club mode and menu flag set
// by the main screens. All of them share the one hub, so it is reset before and after each test.
class ClubRegistryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the singletons go while the engine is still up,
        // and the base class comes last.
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
        EngineTest::TearDown();
    }
};

// One registry entry: how to make an instance (one reference for the test) and whether the hub's entry
// points to a given one (null: the entry is empty).
struct Entry {
    const char* name;
    std::function<engine::Ref*()> make;
    std::function<bool(engine::Ref*)> holds;
};

// The object is not autoreleased. The caller holds its only reference, so a single release()
// destroys it at a known moment, which the checks rely on.
template <class T>
std::function<engine::Ref*()> made() {
    return [] {
        engine::Ref* object = new T();
        return object;
    };
}

// The cast back to T lets the compiler convert the pointer to the field's own type, which matters
// for the narrow views, where the field isn't a T pointer. Null stays null through the cast, so
// holds(nullptr) asks whether the field is empty.
#define ENTRY(T, field)                                                                                             \
    Entry {                                                                                                         \
#T, made < T>(), [](engine::Ref * object) { return Global::instance()->field == dynamic_cast<T*>(object); } \
    }

}  // namespace

TEST_F(ClubRegistryTest, EachClassHoldsItsEntryWhileItLivesAndLeavesANewerOneAlone) {
    const Entry entries[] = {
        ENTRY(GameScene, gameScene),
        ENTRY(MapRootLayer, mapRootLayer),
        ENTRY(GameMap, gameMap),
        ENTRY(Door, door),
        ENTRY(ItemObjectLayer, itemObjectLayer),
        ENTRY(MapControlLayer, mapControlLayer),
        ENTRY(ItemObjectManager, itemObjectManager),
        ENTRY(FitmentRootWin, fitmentRootWin),
        ENTRY(FitmentBuyWin, fitmentBuyWin),
        ENTRY(FitmentStorageWin, fitmentStorageWin),
        ENTRY(UIBuyLayer, buyLayer),
        ENTRY(UIFitmentRootLayer, fitmentRootLayer),
        ENTRY(UIFitmentBuyLayer, fitmentBuyLayer),
        ENTRY(ViewMain, viewMain),
        ENTRY(UINewMainGameMenuLayer, mainGameMenuLayer),
        ENTRY(UIAddDrinkLayer, addDrinkLayer),
        ENTRY(UIDrinksLayer, drinksLayer),
        ENTRY(UIDressUpLayer, dressUpLayer),
        ENTRY(SelfInformationLayer, selfInformationLayer),
        ENTRY(ViewPhoto, viewPhoto),
        ENTRY(UISecondActiveRootLayer, secondActiveRootLayer),
        ENTRY(TaskRootWin, taskRootWin),
        ENTRY(TaskWin, taskWin),
        ENTRY(UITaskRootLayer, uiTaskRootLayer),
        ENTRY(UITaskSpecialLayer, uiTaskSpecialLayer),
        // The narrow views of the same objects, which the windows and figures over them use.
        ENTRY(GameScene, clubStage),
        ENTRY(ViewMain, mainScreen),
        ENTRY(FitmentRootWin, decorationDesk),
        ENTRY(UIFitmentRootLayer, decorationBar),
        ENTRY(MapRootLayer, mapRoot),
        ENTRY(ItemObjectLayer, clubFloor),
        ENTRY(ItemObjectManager, decorationChanges),
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        engine::Ref* first = e.make();
        EXPECT_TRUE(e.holds(first));
        // The second object takes over the entry while the first still lives. Releasing the first
        // must then leave the entry alone, so a destructor has to compare the field with itself
        // before clearing it. Once the second goes as well, the field must be null.
        engine::Ref* second = e.make();
        first->release();
        EXPECT_TRUE(e.holds(second));
        second->release();
        EXPECT_TRUE(e.holds(nullptr));
    }
}

TEST_F(ClubRegistryTest, ClubSceneTakesItsItemLayerEntryWithIt) {
    auto* layer = new ItemObjectLayer();
    auto* scene = new GameScene();
    scene->addChild(layer);
    // addChild has retained the layer, so after this the scene is its only owner and releasing the
    // scene destroys both.
    layer->release();
    EXPECT_EQ(Global::instance()->itemObjectLayer, layer);
    EXPECT_EQ(Global::instance()->clubFloor, layer);
    scene->release();
    // The layer is gone by now, so its pointer is not used again and the fields are compared with
    // null.
    EXPECT_EQ(Global::instance()->itemObjectLayer, nullptr);
    EXPECT_EQ(Global::instance()->clubFloor, nullptr);
    EXPECT_EQ(Global::instance()->gameScene, nullptr);
    EXPECT_EQ(Global::instance()->clubStage, nullptr);
}

TEST_F(ClubRegistryTest, MainScreensPutTheClubInMainScreenMode) {
    Global* hub = Global::instance();
    for (int kind = 0; kind < 2; ++kind) {
        // Any value but 1 would do. It is set anew each round, so the second screen can't pass on
        // what the first one left.
        hub->clubMode = 2;
        engine::RefPtr<engine::Layer> screen(kind == 0 ? static_cast<engine::Layer*>(ViewMain::create())
                                                       : UINewMainGameMenuLayer::create());
        EXPECT_EQ(hub->clubMode, 1);
        EXPECT_TRUE(hub->mainMenuShown);
        // create() returns an autoreleased object, so dropping this reference isn't enough. The
        // screen is destroyed, and the flag cleared, when the pool lets go too.
        screen = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_FALSE(hub->mainMenuShown);
    }
}
