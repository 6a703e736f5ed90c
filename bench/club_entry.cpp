// Entering a club of 200, 2,000 and 20,000 furniture rows: the item layer built from the read records (every
// piece's skin and footprint layouts, its touch handler and timers), its first frame and its teardown, beside
// the same walk over the records that only makes the nodes; the time per row shows whether a piece's share
// grows with the club.
#include <benchmark/benchmark.h>

#include <string>

#include "club/Bar.h"
#include "club/Building.h"
#include "club/GameMap.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/MapLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"

namespace {

// Shipped skins (chairs and ornaments) whose layouts and footprints are in Resources.
const char* const kSkins[] = {"sk_ch01", "sk_ch02", "sk_ch03", "sk_or01", "sk_or02", "sk_or03"};

engine::Array* rowsOf(int count) {
    engine::Array* rows = engine::Array::createWithCapacity(static_cast<unsigned int>(count));
    for (int i = 0; i < count; ++i) {
        engine::RefPtr<Building> b = engine::adopt(new Building());
        b->id = i + 1;
        b->code = "row" + std::to_string(i % 6);
        b->config.code = b->code;
        b->config.type = i % 2 ? "ornament" : "chair";
        b->config.skincode = kSkins[i % 6];
        b->config.width = 1;
        b->config.height = 1;
        // Spread over a 36 x 36 floor; pieces share tiles, as nothing here judges overlaps.
        b->x = 1 + i % 34;
        b->y = 1 + (i / 34) % 34;
        rows->addObject(b.get());
    }
    return rows;
}

struct Club {
    engine::RefPtr<GameMap> map;
    engine::RefPtr<ItemObjectManager> tracker;
    ItemObjectLayer* items = nullptr;

    explicit Club(engine::Scene* scene) {
        ShellNavigator::install();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(LUMIVANE_RESOURCES);
        files->addSearchPath("ccbi");
        auto* bar = new Bar();
        bar->col = Bar::kMaxTiles;
        bar->row = Bar::kMaxTiles;
        bar->sceneLevel = 1;
        MapLogic::create()->setMyBar(bar);
        map = GameMap::gameMapWithTMXFile("scene.tmx");
        Global* hub = Global::instance();
        hub->ownUserId = "7";
        hub->shownOwnerId = 7;
        hub->clubMode = 1;
        if (map) {
            hub->mapTileWidth = map->getTileSize().width;
            hub->mapTileHeight = map->getTileSize().height;
            scene->addChild(map.get());
        }
        items = ItemObjectLayer::create();
        scene->addChild(items);
        tracker = engine::adopt(new ItemObjectManager());
    }
};

void BM_EnterClub(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Director::reset();
    engine::Random::seed(7);
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    Club club(scene);
    if (!club.map) state.SkipWithError("no shipped scene.tmx");
    engine::RefPtr<engine::Array> rows(rowsOf(count));
    for (auto _ : state) {
        club.tracker->requsetGetOver(rows.get());
        director->step(0.1f);
        club.items->removeAllChildrenWithCleanup(true);
    }
    state.counters["s_per_row"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Director::reset();
}

// The reference: the same records walked and one plain node made and dropped for each.
void BM_NodePerRowOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Director::reset();
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    Club club(scene);
    engine::RefPtr<engine::Array> rows(rowsOf(count));
    for (auto _ : state) {
        for (unsigned int i = 0; i < rows->count(); ++i) {
            engine::Node* node = engine::Node::create();
            node->setTag(static_cast<Building*>(rows->objectAtIndex(i))->x);
            club.items->addChild(node);
        }
        director->step(0.1f);
        club.items->removeAllChildrenWithCleanup(true);
    }
    state.counters["s_per_row"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Director::reset();
}

}  // namespace

BENCHMARK(BM_EnterClub)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodePerRowOnly)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
