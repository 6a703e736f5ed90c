// One frame step of a party room (the newer room and the older hub, each entered on the test party server)
// while the peer floods its client with 100,000 chat lines, stepped 0.2 s a frame so that each step drains,
// until the last line is shown or the client ended the connection for the bytes waiting past its cap: the
// slowest and the mean step, and the resident memory before the flood and once it is over. Each step is timed
// on the clock and by the main thread's own processor time: on a loaded machine the thread may wait for a
// core in the middle of a step, which the clock counts and the step's own work does not.
// Beside it, the reference: one drain's share of the same frames (64) parsed by the bare JSON library.
#include <benchmark/benchmark.h>

#include <time.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "PartyServer.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/ReplyValues.h"
#include "party/PartySceneLayer.h"
#include "party/PartyTran.h"
#include "party_legacy/PartyScene.h"
#include "party_legacy/PartyTransaction.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"

namespace {

constexpr int kFloodFrames = 100000;

// One chat line as every guest of the room hears it.
std::string chatLine(int i) {
    return PartyServer::serverFrame(
        152, R"({"uid":"20001","from":"20001","to":"-1","so":"1","t":"1700000000","msg":"第)" + std::to_string(i) +
                 R"(句"})");
}

// The processor time the calling thread has used, in ms.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void setUpEngine() {
    engine::Director::reset();
    engine::Random::seed(42);
    engine::GLView* view = engine::GLView::shared();
    view->setFrameSize(1024, 768);
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(LUMIVANE_RESOURCES);
    files->addSearchPath("ccbi");
    ShellNavigator::install();
    Global* hub = Global::instance();
    hub->ownPlayer.id = 10001;
    hub->ownPlayer.nickname = "夜店老板";
    hub->ownUserId = "10001";
    hub->serverTime = 1700000000;
}

// Steps 0.2 s frames (real time bounds the wait on the network) until pred() holds.
template <class Pred>
bool stepUntil(Pred pred, double realSeconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::Director::getInstance()->step(0.2f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// state.range(0): 0 the newer room (PartyTran), 1 the older hub (PartyTransaction).
void BM_RoomStepUnderFlood(benchmark::State& state) {
    const bool older = state.range(0) == 1;
    setUpEngine();
    PartyServer party;
    party.enableRoom();
    if (party.start() < 0) return state.SkipWithError("no party server");
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    PartyScene* hub = nullptr;
    if (older) {
        hub = PartyScene::createWithPartyId("127.0.0.1", party.port(), 7301);
        scene->addChild(hub);
    } else {
        scene->addChild(PartySceneLayer::createLayer("127.0.0.1", party.port(), 7301));
    }
    const bool entered = stepUntil([&] {
        return older ? hub->getClient()->getInitState() == 2
                     : PartySceneLayer::getLayer() && PartySceneLayer::getLayer()->isEntered();
    });
    if (!entered) return state.SkipWithError("the room was not entered");
    for (int i = 0; i < 10; ++i) director->step(0.2f);  // the answers after 103 (108, 109) are shown

    std::string flood;
    for (int i = 0; i < kFloodFrames; ++i) flood += chatLine(i);
    const std::string lastLine = "第" + std::to_string(kFloodFrames - 1) + "句";
    auto lastShown = [&] {
        if (older) return hub->lastChatLine().message == lastLine;
        PartySceneLayer* room = PartySceneLayer::getLayer();
        return room && ReplyValues::text(room->getLastChatRecord(), "msg") == lastLine;
    };
    // The peer wrote more than the inbox takes: the connection was ended and what waited was handed on.
    auto ended = [&] {
        if (older) return hub->getClient()->isClosed() && hub->getClient()->waiting() == 0;
        PartySceneLayer* room = PartySceneLayer::getLayer();
        return !room || !room->getClient() || (!room->getClient()->isConnected() && room->getClient()->waiting() == 0);
    };
    const double before = residentMegabytes();
    double slowest = 0, total = 0, after = 0, slowestOwn = 0, totalOwn = 0;
    long steps = 0;
    bool shown = false;
    for (auto _ : state) {
        std::thread peer([&] { party.send(flood); });
        // Until the last line is on screen or the connection was ended (or a minute of real time went by):
        // every step timed.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!(shown = lastShown()) && !ended() && std::chrono::steady_clock::now() < until) {
            const auto start = std::chrono::steady_clock::now();
            const double startOwn = threadMilliseconds();
            director->step(0.2f);
            const double own = threadMilliseconds() - startOwn;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, ms);
            total += ms;
            slowestOwn = std::max(slowestOwn, own);
            totalOwn += own;
            ++steps;
        }
        peer.join();
        after = residentMegabytes();
        state.SetIterationTime(total / 1000);
    }
    state.counters["slowest_step_ms"] = slowest;
    state.counters["mean_step_ms"] = steps ? total / static_cast<double>(steps) : 0;
    state.counters["slowest_step_cpu_ms"] = slowestOwn;
    state.counters["mean_step_cpu_ms"] = steps ? totalOwn / static_cast<double>(steps) : 0;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = after;
    state.counters["all_shown"] = shown ? 1 : 0;
    state.counters["connection_ended"] = ended() ? 1 : 0;
    engine::Director::reset();
    engine::AutoreleasePool::getInstance()->clear();
    party.stop();
}
// One run of the whole flood; the time reported is the sum of the timed steps (100,000 frames at 64 a drain
// take some 1,563 of them).
BENCHMARK(BM_RoomStepUnderFlood)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: one drain's share of the flood (64 chat headers) parsed by the bare JSON library.
void BM_ParseOneDrainOfChatLines(benchmark::State& state) {
    std::vector<std::string> headers;
    for (int i = 0; i < 64; ++i) {
        const std::string frame = chatLine(i);
        headers.push_back(frame.substr(8));
    }
    for (auto _ : state)
        for (const std::string& header : headers) benchmark::DoNotOptimize(nlohmann::json::parse(header));
}
BENCHMARK(BM_ParseOneDrainOfChatLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
