// A* routes over the club's floor grid.
#include "club/AStarFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "club/GameMap.h"
#include "club/TilePoint.h"
#include "shell/hub/GlobalRegistry.h"

namespace {

// Extents no map has (they come from the server) are searched without the per-cell arrays.
constexpr std::size_t kMaxMarkedCells = std::size_t{1} << 22;

struct SearchNode {
    float x, y;
    int g, h;
    int parent;  // node number, -1 for the start
    bool closed;
};

// What one search needs, kept between searches so a search allocates nothing once warmed up. A cell's
// entry is valid only when its stamp is the running search's, so nothing is cleared per search.
struct SearchState {
    std::vector<std::uint32_t> stamp;
    std::vector<int> nodeOfCell;
    std::uint32_t generation = 0;
    std::vector<SearchNode> nodes;
    // Open entries as score << 32 | node number, smallest first: the node number is the order of
    // opening, which breaks ties. A node whose cost fell is pushed again; its older entry is skipped.
    std::vector<std::uint64_t> open;
    // Positions off the whole tiles of the extents (a start between tiles or outside), by their bits.
    std::unordered_map<std::uint64_t, int> others;

    void begin(std::size_t cells) {
        if (stamp.size() < cells) {
            stamp.assign(cells, 0);
            nodeOfCell.resize(cells);
            generation = 0;
        }
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            generation = 1;
        }
        nodes.clear();
        open.clear();
        others.clear();
    }
};

SearchState& state() {
    static SearchState s;
    return s;
}

std::uint64_t positionKey(float x, float y) {
    // -0 and 0 are the same position.
    x += 0.0f;
    y += 0.0f;
    std::uint32_t bx, by;
    std::memcpy(&bx, &x, sizeof bx);
    std::memcpy(&by, &y, sizeof by);
    return static_cast<std::uint64_t>(bx) << 32 | by;
}

std::uint64_t openEntry(int score, int node) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(score)) << 32 | static_cast<std::uint32_t>(node);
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

bool AStarFinder::canEnter(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_xExtent || y >= m_yExtent || !m_map) return false;
    const auto& grid = m_map->floorGrid;
    if (static_cast<std::size_t>(x) >= grid.size()) return false;
    const auto& column = grid[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(y) < column.size() &&
           column[static_cast<std::size_t>(y)] != GameMap::kFloorFurniture;
}

bool AStarFinder::aStarFinderPath(const engine::Point& point) const {
    return isCanMove(static_cast<int>(point.x), static_cast<int>(point.y));
}

int AStarFinder::getHScore(float x, float y) const {
    return std::abs(static_cast<int>(m_target.y - y)) + std::abs(static_cast<int>(m_target.x - x));
}

long AStarFinder::cellOf(float x, float y) const {
    // From a whole tile every step lands on one, and an entered one lies inside the extents.
    if (m_wholeSteps) return static_cast<long>(x) * m_yExtent + static_cast<long>(y);
    if (!m_useCells || !(x >= 0 && y >= 0 && x < m_xExtent && y < m_yExtent)) return -1;
    if (x != std::floor(x) || y != std::floor(y)) return -1;
    return static_cast<long>(x) * m_yExtent + static_cast<long>(y);
}

void AStarFinder::createSeccessionNode(int parent, float x, float y) {
    SearchState& s = state();
    const int g = s.nodes[static_cast<std::size_t>(parent)].g + 1;
    int known = -1;
    const long at = cellOf(x, y);
    const auto cell = static_cast<std::size_t>(at);
    if (at >= 0) {
        if (s.stamp[cell] == s.generation) known = s.nodeOfCell[cell];
    } else {
        auto it = s.others.find(positionKey(x, y));
        if (it != s.others.end()) known = it->second;
    }
    if (known >= 0) {
        SearchNode& node = s.nodes[static_cast<std::size_t>(known)];
        if (node.closed || g >= node.g) return;
        node.parent = parent;
        node.g = g;
        s.open.push_back(openEntry(g + node.h, known));
        std::push_heap(s.open.begin(), s.open.end(), std::greater<>());
        return;
    }
    const int index = static_cast<int>(s.nodes.size());
    const int h = getHScore(x, y);
    s.nodes.push_back({x, y, g, h, parent, false});
    if (at >= 0) {
        s.stamp[cell] = s.generation;
        s.nodeOfCell[cell] = index;
    } else {
        s.others.emplace(positionKey(x, y), index);
    }
    s.open.push_back(openEntry(g + h, index));
    std::push_heap(s.open.begin(), s.open.end(), std::greater<>());
}

int AStarFinder::getBesetNode() {
    SearchState& s = state();
    while (!s.open.empty()) {
        std::pop_heap(s.open.begin(), s.open.end(), std::greater<>());
        const std::uint64_t entry = s.open.back();
        s.open.pop_back();
        const auto index = static_cast<int>(entry & 0xffffffffu);
        const SearchNode& node = s.nodes[static_cast<std::size_t>(index)];
        // An entry left from before the node's cost fell, or of a node already expanded.
        if (node.closed || static_cast<std::uint32_t>(node.g + node.h) != static_cast<std::uint32_t>(entry >> 32)) continue;
        return index;
    }
    return -1;
}

void AStarFinder::seachSeccessionNode(int index) {
    SearchState& s = state();
    const float x = s.nodes[static_cast<std::size_t>(index)].x, y = s.nodes[static_cast<std::size_t>(index)].y;
    const engine::Point neighbours[] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
    for (const engine::Point& n : neighbours)
        if (canEnter(static_cast<int>(n.x), static_cast<int>(n.y))) createSeccessionNode(index, n.x, n.y);
    s.nodes[static_cast<std::size_t>(index)].closed = true;
}

engine::Array* AStarFinder::getPath(const engine::Point& start, const engine::Point& target) {
    engine::Array* path = engine::Array::create();
    SearchState& s = state();
    std::size_t cells =
        m_xExtent > 0 && m_yExtent > 0 ? static_cast<std::size_t>(m_xExtent) * static_cast<std::size_t>(m_yExtent) : 0;
    m_useCells = cells > 0 && cells <= kMaxMarkedCells;
    s.begin(m_useCells ? cells : 0);
    m_map = GlobalRegistry::get()->gameMap;
    m_target = target;

    s.nodes.push_back({start.x, start.y, 0, getHScore(start.x, start.y), -1, false});
    if (const long at = cellOf(start.x, start.y); at >= 0) {
        const auto cell = static_cast<std::size_t>(at);
        s.stamp[cell] = s.generation;
        s.nodeOfCell[cell] = 0;
    } else {
        s.others.emplace(positionKey(start.x, start.y), 0);
    }
    s.open.push_back(openEntry(s.nodes[0].g + s.nodes[0].h, 0));
    m_wholeSteps = cellOf(start.x, start.y) >= 0;

    int found = -1;
    for (;;) {
        const int best = getBesetNode();
        if (best < 0) break;
        const SearchNode& node = s.nodes[static_cast<std::size_t>(best)];
        if (node.x == target.x && node.y == target.y) {
            found = best;
            break;
        }
        seachSeccessionNode(best);
    }
    m_map = nullptr;
    m_wholeSteps = false;
    if (found < 0) return path;

    // The route's nodes, start first, each holding the one before as its parent.
    std::vector<int> steps;
    for (int i = found; i >= 0; i = s.nodes[static_cast<std::size_t>(i)].parent) steps.push_back(i);
    TilePoint* previous = nullptr;
    std::vector<TilePoint*> chain(steps.size());
    for (std::size_t k = steps.size(); k-- > 0;) {
        const SearchNode& node = s.nodes[static_cast<std::size_t>(steps[k])];
        TilePoint* point = TilePoint::createTilePoint(engine::Point(node.x, node.y));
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
