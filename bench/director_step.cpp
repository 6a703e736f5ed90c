// Time of one director frame with 10,110 nodes in the running scene and 1,000 or 10,000 running actions,
// beside a bare loop stepping the same actions. A frame walks the action list only: the node tree is
// never walked by a step (there is no drawing), so its nodes cost nothing but the actions' targets.
// The limit printed beside them is a flat loop of the same tweens over plain records.
// Also the teardown of the scene with 10,000, 100,000 and 1,000,000 running actions (the director's reset)
// beside building the same scene and starting the same actions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Scene -> 10 layers -> 10 groups each -> 100 leaves each: 10,110 nodes below the scene.
std::vector<Node*> buildTree(Scene* scene) {
    std::vector<Node*> all;
    for (int l = 0; l < 10; ++l) {
        Node* layer = Node::create();
        scene->addChild(layer, l);
        all.push_back(layer);
        for (int g = 0; g < 10; ++g) {
            Node* group = Node::create();
            layer->addChild(group, g);
            all.push_back(group);
            for (int i = 0; i < 100; ++i) {
                Node* leaf = Node::create();
                leaf->setPosition(static_cast<float>(i), static_cast<float>(g));
                group->addChild(leaf, i % 7);
                all.push_back(leaf);
            }
        }
    }
    return all;
}

// Long-lived mixes: a plain move that outlasts the run, a ping-pong forever, a sequence of
// move, delay and call that repeats for ever.
void addActions(const std::vector<Node*>& nodes, int count, int* calls) {
    for (int i = 0; i < count; ++i) {
        Node* n = nodes[engine::Random::nextIndex(nodes.size())];
        switch (i % 3) {
            case 0: n->runAction(MoveBy::create(1e6f, Point(1000, 1000))); break;
            case 1: {
                auto* go = MoveBy::create(0.5f, Point(10, 0));
                n->runAction(RepeatForever::create(Sequence::create({go, go->reverse()})));
                break;
            }
            default:
                n->runAction(RepeatForever::create(
                    Sequence::create({EaseSineOut::create(MoveBy::create(0.3f, Point(0, 5))), DelayTime::create(0.2f),
                                      MoveBy::create(0.3f, Point(0, -5)), CallFunc::create([calls] { ++*calls; })})));
                break;
        }
    }
}

void BM_DirectorStep(benchmark::State& state) {
    Director::reset();
    engine::Random::seed(42);
    Scene* scene = Scene::create();
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    std::vector<Node*> nodes = buildTree(scene);
    int calls = 0;
    addActions(nodes, static_cast<int>(state.range(0)), &calls);
    director->step(1 / 60.f);  // enters the scene and drains the creation pool

    for (auto _ : state) director->step(1 / 60.f);

    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["actions"] = static_cast<double>(state.range(0));
    state.counters["targets_walked"] = static_cast<double>(director->getActionManager()->numberOfTargets());
    state.counters["nodes_walked"] = 0;
    state.counters["calls"] = calls;
    Director::reset();
}

// Reference: the same actions on the same nodes stepped by a bare loop over a vector, with no
// manager, director, scheduler or pool around them.
void BM_BareActionLoop(benchmark::State& state) {
    Director::reset();
    engine::Random::seed(42);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    std::vector<Node*> nodes = buildTree(scene);
    int calls = 0;
    addActions(nodes, static_cast<int>(state.range(0)), &calls);
    Director::getInstance()->step(1 / 60.f);
    // Take the actions out of the manager into a plain list, then step that list.
    std::vector<std::pair<RefPtr<Action>, Node*>> actions;
    ActionRunner* manager = Director::getInstance()->getActionManager();
    for (Node* n : nodes)
        for (unsigned int k = 0, count = manager->numberOfRunningActionsInTarget(n); k < count; ++k)
            if (Action* a = manager->getActionByTag(Action::kInvalidTag, n)) {
                actions.emplace_back(a, n);
                manager->removeAction(a);
            }
    for (auto _ : state)
        for (auto& [action, target] : actions) action->step(1 / 60.f);
    state.counters["actions"] = static_cast<double>(actions.size());
    Director::reset();
}

// The limit for the frame step: the same tweens on the same nodes as plain records in one flat loop (a
// move that outlasts the run, a ping-pong for ever, and move, delay, move and call for ever), with no
// action objects at all.
struct FlatTween {
    Node* target;
    int kind;  // 0 move, 1 ping-pong, 2 the eased sequence
    float elapsed = 0;
    Point start;
};

void stepFlat(std::vector<FlatTween>& tweens, float dt, int& calls) {
    for (FlatTween& t : tweens) {
        t.elapsed += dt;
        switch (t.kind) {
            case 0: t.target->setPosition(t.start + Point(1000, 1000) * (t.elapsed / 1e6f)); break;
            case 1: {
                const float phase = std::fmod(t.elapsed, 1.0f);
                const float x = phase < 0.5f ? phase / 0.5f * 10 : 10 - (phase - 0.5f) / 0.5f * 10;
                t.target->setPosition(t.start + Point(x, 0));
                break;
            }
            default: {
                if (t.elapsed >= 0.8f) {
                    t.elapsed -= 0.8f;
                    ++calls;
                }
                const float e = t.elapsed;
                const float y = e < 0.3f   ? std::sin(e / 0.3f * 1.5707964f) * 5
                                : e < 0.5f ? 5
                                           : 5 - (e - 0.5f) / 0.3f * 5;
                t.target->setPosition(t.start + Point(0, y));
                break;
            }
        }
    }
}

void BM_FlatTweenLoop(benchmark::State& state) {
    Director::reset();
    engine::Random::seed(42);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    std::vector<Node*> nodes = buildTree(scene);
    std::vector<FlatTween> tweens;
    for (int i = 0; i < state.range(0); ++i) {
        Node* n = nodes[engine::Random::nextIndex(nodes.size())];
        tweens.push_back({n, i % 3, 0, n->getPosition()});
    }
    int calls = 0;
    for (auto _ : state) stepFlat(tweens, 1 / 60.f, calls);
    benchmark::DoNotOptimize(calls);
    state.counters["actions"] = static_cast<double>(tweens.size());
    Director::reset();
}

// Builds the tree and starts the actions: the reference for the teardown below.
void BM_CreateSceneWithActions(benchmark::State& state) {
    int calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Director::reset();
        engine::Random::seed(42);
        state.ResumeTiming();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        addActions(buildTree(scene), static_cast<int>(state.range(0)), &calls);
        Director::getInstance()->step(1 / 60.f);
    }
    state.counters["actions"] = static_cast<double>(state.range(0));
    Director::reset();
}

// The director's reset with the scene's actions running: every node is cleaned up (its actions and
// timers removed) and let go.
void BM_TeardownSceneWithActions(benchmark::State& state) {
    int calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Director::reset();
        engine::Random::seed(42);
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        addActions(buildTree(scene), static_cast<int>(state.range(0)), &calls);
        Director::getInstance()->step(1 / 60.f);
        state.ResumeTiming();
        Director::reset();
    }
    state.counters["actions"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_CreateSceneWithActions)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeardownSceneWithActions)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectorStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareActionLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlatTweenLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
