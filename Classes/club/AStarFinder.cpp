// A* routes over the club's floor grid.
#include "club/AStarFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "club/GameMap.h"
#include "club/TilePoint.h"
#include "engine/core/DocumentArena.h"
#include "shell/hub/GlobalRegistry.h"

namespace {

// Extents no map has (they come from the server) are searched without the per-cell arrays, which then
// stay below 24 MB.
constexpr std::size_t kMaxMarkedCells = std::size_t{1} << 20;

// What the search knows of one node, wherever the space keeps it.
struct SearchNode {
    int g, h;
    int parent;           // the parent's id in its space, -1 for the start
    std::uint32_t order;  // the node number: nodes are numbered in the order they were opened
    bool closed;
};

// The floor grid of the live map as the search reads it: a tile can be entered when it lies inside the
// extents and the grid holds something other than furniture there.
struct Floor {
    const std::vector<int>* columns = nullptr;
    std::size_t columnCount = 0;
    int xExtent = 0, yExtent = 0;

    Floor(const GameMap* map, int xExt, int yExt) : xExtent(xExt), yExtent(yExt) {
        if (!map) return;
        columns = map->floorGrid.data();
        columnCount = map->floorGrid.size();
    }
    // x and y inside the extents.
    bool freeInside(int x, int y) const {
        if (static_cast<std::size_t>(x) >= columnCount) return false;
        const std::vector<int>& column = columns[x];
        return static_cast<std::size_t>(y) < column.size() &&
               column[static_cast<std::size_t>(y)] != GameMap::kFloorFurniture;
    }
    bool canEnter(int x, int y) const { return x >= 0 && y >= 0 && x < xExtent && y < yExtent && freeInside(x, y); }
};

int estimate(const engine::Point& target, float x, float y) {
    return std::abs(static_cast<int>(target.y - y)) + std::abs(static_cast<int>(target.x - x));
}

// The whole tiles inside the extents, which is where every search from such a tile stays: a node's id
// is its cell x * y extent + y, and its record lives in a per-cell array that is valid only where the
// cell's stamp is the running search's, so nothing is cleared per search.
struct TileSpace {
    struct Cell {
        std::uint32_t stamp;
        SearchNode node;
    };
    std::vector<Cell> cells;
    std::uint32_t generation = 0;
    // Set per search.
    Floor floor;
    engine::Point target;
    long targetCell = -1;  // -1: the target is no whole tile of the extents and is never reached
    int startX = 0, startY = 0;

    TileSpace() : floor(nullptr, 0, 0) {}
    void begin(const Floor& f, const engine::Point& start, const engine::Point& goal) {
        floor = f;
        target = goal;
        startX = static_cast<int>(start.x);
        startY = static_cast<int>(start.y);
        const auto count = static_cast<std::size_t>(floor.xExtent) * static_cast<std::size_t>(floor.yExtent);
        if (cells.size() < count) {
            cells.assign(count, Cell{});
            generation = 0;
        }
        if (++generation == 0) {
            for (Cell& c : cells) c.stamp = 0;
            generation = 1;
        }
        const bool whole = goal.x == std::floor(goal.x) && goal.y == std::floor(goal.y);
        targetCell = whole && goal.x >= 0 && goal.y >= 0 && goal.x < floor.xExtent && goal.y < floor.yExtent
                         ? static_cast<long>(goal.x) * floor.yExtent + static_cast<long>(goal.y)
                         : -1;
    }
    int startId() { return add(startX * floor.yExtent + startY, startX, startY); }
    SearchNode& node(int id) { return cells[static_cast<std::size_t>(id)].node; }
    bool isTarget(int id) const { return id == targetCell; }
    engine::Point position(int id) const {
        return {static_cast<float>(id / floor.yExtent), static_cast<float>(id % floor.yExtent)};
    }
    // Calls visit(id, known) for the neighbours that can be entered, in the order x + 1, x - 1, y - 1,
    // y + 1; a neighbour not known before is added with its estimate.
    template <class Visit>
    void neighbours(int id, Visit&& visit) {
        const int x = id / floor.yExtent, y = id - x * floor.yExtent;
        if (x + 1 < floor.xExtent && floor.freeInside(x + 1, y)) step(id + floor.yExtent, x + 1, y, visit);
        if (x > 0 && floor.freeInside(x - 1, y)) step(id - floor.yExtent, x - 1, y, visit);
        if (y > 0 && floor.freeInside(x, y - 1)) step(id - 1, x, y - 1, visit);
        if (y + 1 < floor.yExtent && floor.freeInside(x, y + 1)) step(id + 1, x, y + 1, visit);
    }

private:
    int add(int id, int x, int y) {
        Cell& c = cells[static_cast<std::size_t>(id)];
        c.stamp = generation;
        c.node.h = estimate(target, static_cast<float>(x), static_cast<float>(y));
        return id;
    }
    // Inlined: a call for each of the four neighbours costs more than the step itself.
    template <class Visit>
    [[gnu::always_inline]] void step(int id, int x, int y, Visit& visit) {
        const bool known = cells[static_cast<std::size_t>(id)].stamp == generation;
        if (!known) add(id, x, y);
        visit(id, known);
    }
};

// Any positions: a start between tiles or outside the extents, whose steps keep its fractions. A node's
// id is its number; whole tiles of the extents are found through per-cell arrays, other positions by
// their bits.
struct PointSpace {
    struct Node {
        float x, y;
        SearchNode node;
    };
    std::vector<Node> nodes;
    std::vector<std::uint32_t> stamp;
    std::vector<int> nodeOfCell;
    std::uint32_t generation = 0;
    std::unordered_map<std::uint64_t, int> others;
    // Set per search.
    Floor floor;
    engine::Point target;
    engine::Point start;
    bool useCells = false;

    PointSpace() : floor(nullptr, 0, 0) {}
    void begin(const Floor& f, bool cellsToo, const engine::Point& from, const engine::Point& goal) {
        floor = f;
        useCells = cellsToo;
        start = from;
        target = goal;
        nodes.clear();
        others.clear();
        const std::size_t count =
            useCells ? static_cast<std::size_t>(floor.xExtent) * static_cast<std::size_t>(floor.yExtent) : 0;
        if (stamp.size() < count) {
            stamp.assign(count, 0);
            nodeOfCell.resize(count);
            generation = 0;
        }
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            generation = 1;
        }
    }
    int startId() { return add(start.x, start.y); }
    SearchNode& node(int id) { return nodes[static_cast<std::size_t>(id)].node; }
    bool isTarget(int id) const {
        const Node& n = nodes[static_cast<std::size_t>(id)];
        return n.x == target.x && n.y == target.y;
    }
    engine::Point position(int id) const {
        const Node& n = nodes[static_cast<std::size_t>(id)];
        return {n.x, n.y};
    }
    template <class Visit>
    void neighbours(int id, Visit&& visit) {
        const float x = nodes[static_cast<std::size_t>(id)].x, y = nodes[static_cast<std::size_t>(id)].y;
        const engine::Point next[] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
        for (const engine::Point& n : next) {
            if (!floor.canEnter(static_cast<int>(n.x), static_cast<int>(n.y))) continue;
            const int known = find(n.x, n.y);
            // add may move the nodes: the visitor looks them up again by id.
            visit(known >= 0 ? known : add(n.x, n.y), known >= 0);
        }
    }

private:
    static std::uint64_t positionKey(float x, float y) {
        // -0 and 0 are the same position.
        x += 0.0f;
        y += 0.0f;
        std::uint32_t bx, by;
        std::memcpy(&bx, &x, sizeof bx);
        std::memcpy(&by, &y, sizeof by);
        return static_cast<std::uint64_t>(bx) << 32 | by;
    }
    // The index of a whole tile inside the extents in the per-cell arrays, or -1 for any other position.
    long cellOf(float x, float y) const {
        if (!useCells || !(x >= 0 && y >= 0 && x < floor.xExtent && y < floor.yExtent)) return -1;
        if (x != std::floor(x) || y != std::floor(y)) return -1;
        return static_cast<long>(x) * floor.yExtent + static_cast<long>(y);
    }
    int find(float x, float y) const {
        if (const long at = cellOf(x, y); at >= 0)
            return stamp[static_cast<std::size_t>(at)] == generation ? nodeOfCell[static_cast<std::size_t>(at)] : -1;
        auto it = others.find(positionKey(x, y));
        return it == others.end() ? -1 : it->second;
    }
    int add(float x, float y) {
        const int id = static_cast<int>(nodes.size());
        nodes.push_back({x, y, SearchNode{0, estimate(target, x, y), -1, 0, false}});
        if (const long at = cellOf(x, y); at >= 0) {
            stamp[static_cast<std::size_t>(at)] = generation;
            nodeOfCell[static_cast<std::size_t>(at)] = id;
        } else {
            others.emplace(positionKey(x, y), id);
        }
        return id;
    }
};

// The search itself, the same over either space. Open entries are score << 32 | node number, smallest
// first: the node number is the order of opening, which breaks ties. A node whose cost fell is pushed
// again; its older entry is skipped.
template <class Space>
struct Search {
    Space& space;
    std::vector<std::uint64_t>& open;
    std::vector<int>& idOfOrder;

    static std::uint64_t entry(int score, std::uint32_t order) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(score)) << 32 | order;
    }
    void push(int id) {
        const SearchNode& n = space.node(id);
        open.push_back(entry(n.g + n.h, n.order));
        std::push_heap(open.begin(), open.end(), std::greater<>());
    }
    // The id of the found target, or -1 when it cannot be reached.
    int run() {
        open.clear();
        idOfOrder.clear();
        const int start = space.startId();
        space.node(start) = {0, space.node(start).h, -1, 0, false};
        idOfOrder.push_back(start);
        push(start);
        for (;;) {
            const int best = getBesetNode();
            if (best < 0 || space.isTarget(best)) return best;
            seachSeccessionNode(best);
        }
    }
    int getBesetNode() {
        while (!open.empty()) {
            std::pop_heap(open.begin(), open.end(), std::greater<>());
            const std::uint64_t top = open.back();
            open.pop_back();
            const int id = idOfOrder[static_cast<std::size_t>(top & 0xffffffffu)];
            const SearchNode& n = space.node(id);
            // An entry left from before the node's cost fell, or of a node already expanded.
            if (n.closed || static_cast<std::uint32_t>(n.g + n.h) != static_cast<std::uint32_t>(top >> 32)) continue;
            return id;
        }
        return -1;
    }
    void seachSeccessionNode(int id) {
        const int g = space.node(id).g + 1;
        space.neighbours(id, [&](int next, bool known) { createSeccessionNode(id, g, next, known); });
        space.node(id).closed = true;
    }
    void createSeccessionNode(int parent, int g, int id, bool known) {
        SearchNode& n = space.node(id);
        if (known) {
            if (n.closed || g >= n.g) return;
        } else {
            n.order = static_cast<std::uint32_t>(idOfOrder.size());
            n.closed = false;
            idOfOrder.push_back(id);
        }
        n.parent = parent;
        n.g = g;
        push(id);
    }
};

// Kept between searches so a search allocates nothing once warmed up (one search runs at a time).
struct SearchState {
    TileSpace tiles;
    PointSpace points;
    std::vector<std::uint64_t> open;
    std::vector<int> idOfOrder;
    std::vector<int> steps;
    std::vector<TilePoint*> chain;
};

SearchState& state() {
    static SearchState s;
    return s;
}

// The route as the finder hands it out: the found node first, holding the next step back as its
// parent, then for each step back a copy that holds that step as its parent.
template <class Space>
engine::Array* routeTo(Space& space, int found, std::vector<int>& steps, std::vector<TilePoint*>& chain) {
    if (found < 0) return engine::Array::create();
    steps.clear();
    for (int id = found; id >= 0; id = space.node(id).parent) steps.push_back(id);
    // The route's nodes and its array share a few blocks instead of two heap allocations a step: the
    // hint is two nodes a step, each with its small block header.
    engine::DocumentArena::Scope blocks(steps.size() * 2 * (sizeof(TilePoint) + 16) + 128);
    engine::Array* path = engine::Array::createWithCapacity(static_cast<unsigned int>(steps.size()));
    TilePoint* previous = nullptr;
    chain.resize(steps.size());
    for (std::size_t k = steps.size(); k-- > 0;) {
        const SearchNode& node = space.node(steps[k]);
        TilePoint* point = TilePoint::createTilePoint(space.position(steps[k]));
        point->g = node.g;
        point->h = node.h;
        point->setParent(previous);
        chain[k] = point;
        previous = point;
    }
    path->addObject(chain[0]);
    for (std::size_t k = 1; k < chain.size(); ++k) path->addObject(TilePoint::createTileParent(chain[k]));
    return path;
}

}  // namespace

AStarFinder* AStarFinder::create() {
    auto* finder = new AStarFinder();
    finder->autorelease();
    return finder;
}

AStarFinder* AStarFinder::myFinder() {
    static AStarFinder* kept = new AStarFinder();
    return kept;
}

void AStarFinder::setMapInfo(int xExtent, int yExtent) {
    m_xExtent = xExtent;
    m_yExtent = yExtent;
}

bool AStarFinder::isCanMove(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_xExtent || y >= m_yExtent) return false;
    const GameMap* map = GlobalRegistry::get()->gameMap;
    return map && map->floorValue(x, y) != GameMap::kFloorFurniture;
}

bool AStarFinder::aStarFinderPath(const engine::Point& point) const {
    return isCanMove(static_cast<int>(point.x), static_cast<int>(point.y));
}

int AStarFinder::getHScore(float x, float y) const { return estimate(m_target, x, y); }

engine::Array* AStarFinder::getPath(const engine::Point& start, const engine::Point& target) {
    SearchState& s = state();
    m_target = target;
    const std::size_t cells =
        m_xExtent > 0 && m_yExtent > 0 ? static_cast<std::size_t>(m_xExtent) * static_cast<std::size_t>(m_yExtent) : 0;
    const bool useCells = cells > 0 && cells <= kMaxMarkedCells;
    const Floor floor(GlobalRegistry::get()->gameMap, m_xExtent, m_yExtent);
    // From a whole tile inside the extents every step lands on one.
    const bool wholeStart = start.x == std::floor(start.x) && start.y == std::floor(start.y) && start.x >= 0 &&
                            start.y >= 0 && start.x < m_xExtent && start.y < m_yExtent;
    if (useCells && wholeStart) {
        s.tiles.begin(floor, start, target);
        return routeTo(s.tiles, Search<TileSpace>{s.tiles, s.open, s.idOfOrder}.run(), s.steps, s.chain);
    }
    s.points.begin(floor, useCells, start, target);
    return routeTo(s.points, Search<PointSpace>{s.points, s.open, s.idOfOrder}.run(), s.steps, s.chain);
}
