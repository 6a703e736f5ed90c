// One 0.1 s tick of the own club with 50, 100, 200, 1,000 and 5,000 guests walking, drinking and sitting on the
// shipped map, beside a frame step of a scene with the same number of nodes and no guests; the time per
// guest shows whether a guest's share of the tick grows with the crowd.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "club/Bar.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/MapLogic.h"
#include "club/NewRoleNode.h"
#include "club/RoleValue.h"
#include "data/ActConfig.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"
#include "shell/util/EngineUtility.h"

namespace {

constexpr float kTick = 0.1f;

int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->getChildren()) n += countNodes(child);
    return n;
}

// The shipped map of a 16 x 16 club with six bars, eight two-seat chairs and one open drink.
struct Club {
    engine::RefPtr<GameMap> map;
    ItemObjectLayer* items = nullptr;
    std::vector<engine::RefPtr<ActConfig>> slots;

    explicit Club(engine::Scene* scene) {
        ShellNavigator::install();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(LUMIVANE_RESOURCES);
        files->addSearchPath("ccbi");
        auto* bar = new Bar();
        bar->col = 16;
        bar->row = 16;
        bar->sceneLevel = 1;
        MapLogic::create()->setMyBar(bar);
        map = GameMap::gameMapWithTMXFile("scene.tmx");
        Global* hub = Global::instance();
        hub->ownUserId = "7";
        hub->shownOwnerId = 7;
        if (map) {
            hub->mapTileWidth = map->getTileSize().width;
            hub->mapTileHeight = map->getTileSize().height;
            hub->mapColumns = static_cast<int>(map->getMapSize().width);
            hub->mapRows = static_cast<int>(map->getMapSize().height);
            scene->addChild(map.get());
        }
        items = ItemObjectLayer::create();
        scene->addChild(items);
        for (int i = 0; i < 6; ++i) place("bar", 3 + 2 * i, 3, i % 2);
        RoleValue::myValue()->loadBar();
        engine::Array* seats = RoleValue::myValue()->getChairAray();
        seats->removeAllObjects();
        for (int i = 0; i < 8; ++i) {
            ItemObject* chair = place("chair", 2 + i, 10, 0);
            for (int s = 0; s < 2; ++s) {
                engine::RefPtr<ActConfig> slot(new ActConfig());
                slot->release();
                slot->x = 4 * s;
                slot->y = 6;
                slots.push_back(slot);
                engine::Dictionary* seat = engine::Dictionary::create();
                seat->setObject(slot.get(), "a");
                seat->setObject(engine::String::create(std::to_string(s)), "d");
                seat->setObject(EngineUtility::pointToObject(chair->tile), "p");
                seat->setObject(engine::String::create("0"), "k");
                seat->setObject(chair, "o");
                seats->addObject(seat);
            }
        }
        auto* drink = new Drink();
        drink->code = "dr_beer";
        drink->num = 1000;
        drink->open = true;
        drink->drinkCf.icon = "dr_beer";
        DrinkLogic::create()->putDrink(drink, drink->code);
        drink->release();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("jiupuicon.plist");
    }
    ItemObject* place(const char* type, int x, int y, int dire) {
        ItemObject* item = ItemObject::create();
        item->type = type;
        item->code = type;
        item->tile = engine::Point(static_cast<float>(x), static_cast<float>(y));
        item->dire = dire;
        if (map) map->floorGrid[x][y] = GameMap::kFloorFurniture;
        items->addChild(item);
        return item;
    }
    // Keeps `guests` in the club: each one that left is replaced by a new one at the entrance.
    void fill(unsigned int guests) {
        while (RoleValue::myValue()->getRoleAray()->count() < guests) {
            NewRoleNode* guest = NewRoleNode::createWithForType(RoleTypePlain);
            if (!guest) return;
            guest->setRoleNodePoint(NewRoleNode::kEntranceTile);
            guest->setRoleDirection(RoleDirectionLeft);
            items->addChild(guest);
            guest->actionPhase();
            RoleValue::myValue()->addRole(guest);
        }
    }
};

void BM_ClubTick(benchmark::State& state) {
    const auto guests = static_cast<unsigned int>(state.range(0));
    engine::Director::reset();
    engine::Random::seed(7);
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    Club club(scene);
    if (!club.map) state.SkipWithError("no shipped scene.tmx");
    club.fill(guests);
    // Into the visit: walking, drinking and sitting are all under way.
    for (int i = 0; i < 100; ++i) {
        director->step(kTick);
        club.fill(guests);
    }
    for (auto _ : state) {
        director->step(kTick);
        state.PauseTiming();
        club.fill(guests);
        state.ResumeTiming();
    }
    state.counters["nodes"] = countNodes(scene);
    state.counters["guests"] = static_cast<double>(RoleValue::myValue()->getRoleAray()->count());
    state.counters["s_per_guest"] =
        benchmark::Counter(guests, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    RoleValue::myValue()->deleteAllRole();
    engine::Director::reset();
}

// The reference: the same map and furniture, and as many still nodes as the guests brought, no guests.
void BM_FrameStepSameNodesNoGuests(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    engine::Director::reset();
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    Club club(scene);
    if (!club.map) state.SkipWithError("no shipped scene.tmx");
    // Each guest is its node, its layout (root, body, anchor) and its label: five nodes.
    for (int i = 0; i < guests * 5; ++i) {
        engine::Node* still = engine::Node::create();
        still->setPosition(
            GameMap::positionOfTile(engine::Point(static_cast<float>(i % 16), static_cast<float>(i / 16 % 16))));
        club.items->addChild(still);
    }
    director->step(kTick);
    for (auto _ : state) director->step(kTick);
    state.counters["nodes"] = countNodes(scene);
    state.counters["s_per_guest"] =
        benchmark::Counter(guests, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Director::reset();
}

}  // namespace

BENCHMARK(BM_ClubTick)->Arg(50)->Arg(100)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStepSameNodesNoGuests)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
