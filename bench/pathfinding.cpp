// Finds 1,000 routes on a 64 x 64 club grid with scattered furniture, beside a bare breadth-first search
// over the same grid and the same start and target tiles.
#include <benchmark/benchmark.h>

#include <deque>
#include <utility>
#include <vector>

#include "club/AStarFinder.h"
#include "club/GameMap.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "shell/hub/Global.h"

namespace {

constexpr int kSide = 64;
constexpr int kRoutes = 1000;

struct Grid {
    engine::RefPtr<GameMap> map;
    std::vector<std::pair<engine::Point, engine::Point>> routes;  // start and target, both free
    Grid() {
        map = GameMap::create();
        map->floorGrid.assign(kSide, std::vector<int>(kSide, GameMap::kFloorFree));
        engine::Random::seed(20240629);
        // About one tile in six holds furniture, in blocks of one to three tiles like chairs and tables.
        for (int placed = 0; placed < kSide * kSide / 12;) {
            const int x = engine::Random::nextInt(0, kSide - 1), y = engine::Random::nextInt(0, kSide - 1);
            const int w = engine::Random::nextInt(1, 3), h = engine::Random::nextInt(1, 2);
            for (int i = x; i < x + w && i < kSide; ++i)
                for (int j = y; j < y + h && j < kSide; ++j) map->floorGrid[i][j] = GameMap::kFloorFurniture;
            placed += w * h;
        }
        auto freeTile = [this] {
            for (;;) {
                const int x = engine::Random::nextInt(0, kSide - 1), y = engine::Random::nextInt(0, kSide - 1);
                if (map->floorGrid[x][y] != GameMap::kFloorFurniture) return engine::Point(x, y);
            }
        };
        for (int i = 0; i < kRoutes; ++i) routes.emplace_back(freeTile(), freeTile());
    }
};

Grid& grid() {
    static Grid g;
    return g;
}

// Steps of the shortest route, -1 when there is none: a plain queue over the same enter test.
int bfsSteps(const GameMap& map, engine::Point start, engine::Point target, std::vector<int>& dist,
             std::deque<int>& queue) {
    dist.assign(kSide * kSide, -1);
    queue.clear();
    const int s = static_cast<int>(start.x) * kSide + static_cast<int>(start.y);
    const int t = static_cast<int>(target.x) * kSide + static_cast<int>(target.y);
    dist[s] = 0;
    queue.push_back(s);
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        if (c == t) return dist[c];
        const int x = c / kSide, y = c % kSide;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= kSide || n[1] >= kSide) continue;
            const int i = n[0] * kSide + n[1];
            if (dist[i] >= 0 || map.floorGrid[n[0]][n[1]] == GameMap::kFloorFurniture) continue;
            dist[i] = dist[c] + 1;
            queue.push_back(i);
        }
    }
    return -1;
}

void BM_AStarFinder1000Routes(benchmark::State& state) {
    Grid& g = grid();
    engine::RefPtr<AStarFinder> finder(AStarFinder::create());
    finder->setMapInfo(kSide, kSide);
    // The routes must be the shortest ones the reference finds, or the comparison means nothing.
    std::vector<int> dist;
    std::deque<int> queue;
    for (const auto& [start, target] : g.routes) {
        const int steps = static_cast<int>(finder->getPath(start, target)->count()) - 1;
        if (steps != bfsSteps(*g.map, start, target, dist, queue)) state.SkipWithError("route is not the shortest");
    }
    engine::AutoreleasePool::getInstance()->clear();
    long nodes = 0;
    for (auto _ : state) {
        for (const auto& [start, target] : g.routes) nodes += finder->getPath(start, target)->count();
        state.PauseTiming();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(nodes);
    state.counters["routes"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRoutes, benchmark::Counter::kIsRate);
}

void BM_BareBfs1000Routes(benchmark::State& state) {
    Grid& g = grid();
    std::vector<int> dist;
    std::deque<int> queue;
    long steps = 0;
    for (auto _ : state)
        for (const auto& [start, target] : g.routes) steps += bfsSteps(*g.map, start, target, dist, queue);
    benchmark::DoNotOptimize(steps);
    state.counters["routes"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRoutes, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_AStarFinder1000Routes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBfs1000Routes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
