// One 0.1 s frame step of the party room with 50, 200 and 1,000 avatars walking to random tiles of a 40 x 40
// room, beside a frame step of the same room holding as many still nodes as the avatars bring; the time
// per avatar shows whether an avatar's share of the step grows with the crowd.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/GameMap.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "party/PartyItemLayer.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyRole.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"

namespace {

constexpr float kTick = 0.1f;
constexpr int kSide = 40;

int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->getChildren()) n += countNodes(child);
    return n;
}

// An empty room of kSide x kSide tiles on the running scene, as the party server's first answer builds it.
struct Room {
    engine::RefPtr<Bar> bar;
    PartyMapLayer* map = nullptr;

    explicit Room(engine::Scene* scene) {
        ShellNavigator::install();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(LUMIVANE_RESOURCES);
        files->addSearchPath("ccbi");
        Global* hub = Global::instance();
        hub->ownPlayer.id = 10001;
        hub->ownPlayer.nickname = "host";
        hub->ownPlayer.attire = "n005";
        hub->ownUserId = "10001";
        hub->inParty = true;
        bar = engine::adopt(new Bar());
        bar->row = kSide;
        bar->col = kSide;
        bar->sceneLevel = 1;
        map = PartyMapLayer::createWith(bar.get());
        if (map) scene->addChild(map);
    }
    PartyItemLayer* items() const { return map ? map->getPartyItemLayer() : nullptr; }

    static engine::Point randomTile() {
        return engine::Point(static_cast<float>(engine::Random::nextInt(1, kSide - 2)),
                             static_cast<float>(engine::Random::nextInt(1, kSide - 2)));
    }
    void enter(int avatars) {
        for (int i = 0; i < avatars; ++i) {
            const engine::Point tile = randomTile();
            engine::Dictionary* member = engine::Dictionary::create();
            const std::pair<const char*, std::string> fields[] = {{"uid", std::to_string(20000 + i)},
                                                                  {"name", "guest"},
                                                                  {"attire", i % 2 ? "v005" : "n005"},
                                                                  {"x", std::to_string(static_cast<int>(tile.x))},
                                                                  {"y", std::to_string(static_cast<int>(tile.y))},
                                                                  {"op", "11"},
                                                                  {"vip", std::to_string(i % 12)},
                                                                  {"cl", "0"}};
            for (const auto& [key, value] : fields) member->setObject(engine::String::create(value), key);
            items()->newAddOtherRole(PartyPlayerObject::create(member));
        }
    }
    // Every avatar that has arrived sets off again.
    void walk(int avatars) {
        for (int i = 0; i < avatars; ++i)
            if (PartyRole* role = items()->getRoleById(20000 + i); role && role->getSteps().empty())
                role->movePoint(randomTile());
    }
};

// A fresh director running an empty scene, with the seeded random source.
engine::Scene* freshScene() {
    engine::Director::reset();
    engine::Random::seed(11);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    return scene;
}

void BM_PartyRoomStep(benchmark::State& state) {
    const int avatars = static_cast<int>(state.range(0));
    engine::Scene* scene = freshScene();
    engine::Director* director = engine::Director::getInstance();
    Room room(scene);
    if (!room.items()) {
        state.SkipWithError("the room did not build");
        return;
    }
    room.enter(avatars);
    room.walk(avatars);
    for (int i = 0; i < 50; ++i) {
        director->step(kTick);
        room.walk(avatars);
    }
    for (auto _ : state) {
        director->step(kTick);
        state.PauseTiming();
        room.walk(avatars);
        state.ResumeTiming();
    }
    state.counters["nodes"] = countNodes(scene);
    state.counters["s_per_avatar"] =
        benchmark::Counter(avatars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Director::reset();
}

// The reference: the same room with as many still nodes as the avatars bring, and no avatars.
void BM_PartyRoomSameNodesNoAvatars(benchmark::State& state) {
    const int avatars = static_cast<int>(state.range(0));
    engine::Scene* scene = freshScene();
    engine::Director* director = engine::Director::getInstance();
    Room room(scene);
    if (!room.items()) {
        state.SkipWithError("the room did not build");
        return;
    }
    // Measure one avatar's nodes in a room of its own, then add that many still nodes per avatar.
    room.enter(1);
    const int perAvatar = countNodes(room.items()->getRoleById(20000));
    room.items()->removeOtherRole(20000);
    director->step(kTick);
    for (int i = 0; i < avatars * perAvatar; ++i) {
        engine::Node* still = engine::Node::create();
        still->setPosition(static_cast<float>(i % kSide), static_cast<float>(i / kSide % kSide));
        room.items()->addChild(still);
    }
    director->step(kTick);
    for (auto _ : state) director->step(kTick);
    state.counters["nodes"] = countNodes(scene);
    state.counters["s_per_avatar"] =
        benchmark::Counter(avatars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Director::reset();
}

}  // namespace

BENCHMARK(BM_PartyRoomStep)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartyRoomSameNodesNoAvatars)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
