// Finds routes on square club grids of 36, 64, 100 and 300 tiles with scattered furniture, beside a plain A*
// written here (a binary heap and flat per-cell arrays, the same neighbour order and tie rule) over the
// same grid and the same start and target tiles. Both expand the same nodes; the time per expanded node
// shows how the cost grows with the grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "club/AStarFinder.h"
#include "club/GameMap.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "shell/hub/Global.h"

namespace {

int routesFor(int side) { return side <= 36 ? 1000 : side <= 64 ? 500 : side <= 100 ? 200 : 40; }

struct Grid {
    int side = 0;
    engine::RefPtr<GameMap> map;
    std::vector<std::uint8_t> blocked;                            // flat, x * side + y
    std::vector<std::pair<engine::Point, engine::Point>> routes;  // start and target, both free
    explicit Grid(int n) : side(n) {
        map = GameMap::create();
        map->floorGrid.assign(static_cast<std::size_t>(side),
                              std::vector<int>(static_cast<std::size_t>(side), GameMap::kFloorFree));
        engine::Random::seed(20240629 + static_cast<std::uint64_t>(side));
        // About one tile in six holds furniture, in blocks of one to three tiles like chairs and tables.
        for (int placed = 0; placed < side * side / 12;) {
            const int x = engine::Random::nextInt(0, side - 1), y = engine::Random::nextInt(0, side - 1);
            const int w = engine::Random::nextInt(1, 3), h = engine::Random::nextInt(1, 2);
            for (int i = x; i < x + w && i < side; ++i)
                for (int j = y; j < y + h && j < side; ++j)
                    map->floorGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = GameMap::kFloorFurniture;
            placed += w * h;
        }
        blocked.resize(static_cast<std::size_t>(side * side));
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                blocked[static_cast<std::size_t>(x * side + y)] =
                    map->floorGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ==
                    GameMap::kFloorFurniture;
        auto freeTile = [this] {
            for (;;) {
                const int x = engine::Random::nextInt(0, side - 1), y = engine::Random::nextInt(0, side - 1);
                if (!blocked[static_cast<std::size_t>(x * side + y)])
                    return engine::Point(static_cast<float>(x), static_cast<float>(y));
            }
        };
        for (int i = 0; i < routesFor(side); ++i) routes.emplace_back(freeTile(), freeTile());
    }
};

Grid& grid(int side) {
    // Never destroyed: the maps must not outlive the engine's singletons at exit.
    static auto* grids = new std::map<int, std::unique_ptr<Grid>>();
    auto& g = (*grids)[side];
    if (!g) g = std::make_unique<Grid>(side);
    return *g;
}

// The reference: A* over flat per-cell arrays (valid where stamped by the running search, so nothing is
// cleared per route) with a binary heap of (g + h) << 32 | order opened, the lowest first.
struct PlainAStar {
    std::vector<std::uint32_t> stamp;
    std::vector<int> g;
    std::vector<std::uint32_t> seq;
    std::vector<std::uint8_t> closed;
    std::vector<int> cellOfSeq;
    std::vector<std::uint64_t> heap;
    std::uint32_t search = 0;
    long expanded = 0;

    // Steps of the route, -1 when there is none.
    int route(const Grid& grid, int sx, int sy, int tx, int ty) {
        const int n = grid.side;
        const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
        if (stamp.size() != cells) {
            stamp.assign(cells, 0);
            g.assign(cells, 0);
            seq.assign(cells, 0);
            closed.assign(cells, 0);
        }
        ++search;
        heap.clear();
        cellOfSeq.clear();
        auto h = [&](int x, int y) { return std::abs(ty - y) + std::abs(tx - x); };
        auto open = [&](std::size_t cell, int cost, int f) {
            if (stamp[cell] != search) {
                stamp[cell] = search;
                closed[cell] = 0;
                seq[cell] = static_cast<std::uint32_t>(cellOfSeq.size());
                cellOfSeq.push_back(static_cast<int>(cell));
            }
            g[cell] = cost;
            heap.push_back(static_cast<std::uint64_t>(f) << 32 | seq[cell]);
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        };
        open(static_cast<std::size_t>(sx * n + sy), 0, h(sx, sy));
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end(), std::greater<>());
            const std::uint64_t entry = heap.back();
            heap.pop_back();
            const auto cell = static_cast<std::size_t>(cellOfSeq[entry & 0xffffffffu]);
            const int x = static_cast<int>(cell) / n, y = static_cast<int>(cell) % n;
            if (closed[cell] || static_cast<int>(entry >> 32) != g[cell] + h(x, y)) continue;
            if (x == tx && y == ty) return g[cell];
            ++expanded;
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& nb : next) {
                if (nb[0] < 0 || nb[1] < 0 || nb[0] >= n || nb[1] >= n) continue;
                const auto c = static_cast<std::size_t>(nb[0] * n + nb[1]);
                if (grid.blocked[c]) continue;
                const int cost = g[cell] + 1;
                if (stamp[c] == search && (closed[c] || cost >= g[c])) continue;
                open(c, cost, cost + h(nb[0], nb[1]));
            }
            closed[cell] = 1;
        }
        return -1;
    }
};

long expandedNodes(const Grid& g) {
    PlainAStar plain;
    for (const auto& [start, target] : g.routes)
        plain.route(g, static_cast<int>(start.x), static_cast<int>(start.y), static_cast<int>(target.x),
                    static_cast<int>(target.y));
    return plain.expanded;
}

void report(benchmark::State& state, const Grid& g) {
    const auto expanded = static_cast<double>(expandedNodes(g));
    state.counters["routes"] = static_cast<double>(g.routes.size());
    state.counters["expanded"] = expanded;
    // Time per expanded node: seconds of one iteration over the nodes it expands.
    state.counters["s_per_expanded"] =
        benchmark::Counter(expanded, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AStarFinder(benchmark::State& state) {
    Grid& g = grid(static_cast<int>(state.range(0)));
    Global::instance()->gameMap = g.map.get();
    engine::RefPtr<AStarFinder> finder(AStarFinder::create());
    finder->setMapInfo(g.side, g.side);
    // The routes must be as long as the reference's, or the comparison means nothing.
    PlainAStar plain;
    for (const auto& [start, target] : g.routes) {
        const int steps = static_cast<int>(finder->getPath(start, target)->count()) - 1;
        if (steps != plain.route(g, static_cast<int>(start.x), static_cast<int>(start.y), static_cast<int>(target.x),
                                 static_cast<int>(target.y)))
            state.SkipWithError("route length differs from the plain A*");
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
    report(state, g);
}

void BM_PlainHeapAStar(benchmark::State& state) {
    Grid& g = grid(static_cast<int>(state.range(0)));
    PlainAStar plain;
    long steps = 0;
    for (auto _ : state)
        for (const auto& [start, target] : g.routes)
            steps += plain.route(g, static_cast<int>(start.x), static_cast<int>(start.y), static_cast<int>(target.x),
                                 static_cast<int>(target.y));
    benchmark::DoNotOptimize(steps);
    report(state, g);
}

}  // namespace

BENCHMARK(BM_AStarFinder)->Arg(36)->Arg(64)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainHeapAStar)->Arg(36)->Arg(64)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
