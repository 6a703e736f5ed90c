// A* routes over the club's floor grid.
#include "club/AStarFinder.h"

#include <cmath>
#include <cstdlib>

#include "club/GameMap.h"
#include "shell/hub/Global.h"

namespace {
constexpr std::size_t kMaxMarkedCells = std::size_t{1} << 22;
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
    const GameMap* map = Global::instance()->gameMap;
    return map && map->floorValue(x, y) != GameMap::kFloorFurniture;
}

bool AStarFinder::aStarFinderPath(const engine::Point& point) const {
    return isCanMove(static_cast<int>(point.x), static_cast<int>(point.y));
}

int AStarFinder::getHScore(float x, float y) const {
    return std::abs(static_cast<int>(m_target.y - y)) + std::abs(static_cast<int>(m_target.x - x));
}

long AStarFinder::cellOf(float x, float y) const {
    if (m_closedCells.empty()) return -1;
    if (!(x >= 0 && y >= 0 && x < m_xExtent && y < m_yExtent)) return -1;
    if (x != std::floor(x) || y != std::floor(y)) return -1;
    return static_cast<long>(x) * m_yExtent + static_cast<long>(y);
}

void AStarFinder::clearLists() {
    m_open.clear();
    m_closed.clear();
    std::size_t cells =
        m_xExtent > 0 && m_yExtent > 0 ? static_cast<std::size_t>(m_xExtent) * static_cast<std::size_t>(m_yExtent) : 0;
    // Extents no map has (they come from the server) fall back to the lists alone.
    if (cells > kMaxMarkedCells) cells = 0;
    m_closedCells.assign(cells, 0);
    m_openCells.assign(cells, nullptr);
}

TilePoint* AStarFinder::getBesetNode() const {
    TilePoint* best = nullptr;
    for (const engine::RefPtr<TilePoint>& node : m_open)
        if (!best || node->fScore() < best->fScore()) best = node.get();
    return best;
}

TilePoint* AStarFinder::checkOpen(float x, float y) const {
    const long cell = cellOf(x, y);
    if (cell >= 0) return m_openCells[static_cast<std::size_t>(cell)];
    for (const engine::RefPtr<TilePoint>& node : m_open)
        if (node->tilePosition.x == x && node->tilePosition.y == y) return node.get();
    return nullptr;
}

bool AStarFinder::isInClose(float x, float y) const {
    const long cell = cellOf(x, y);
    if (cell >= 0) return m_closedCells[static_cast<std::size_t>(cell)] != 0;
    for (const engine::RefPtr<TilePoint>& node : m_closed)
        if (node->tilePosition.x == x && node->tilePosition.y == y) return true;
    return false;
}

void AStarFinder::createSeccessionNode(TilePoint* parent, float x, float y) {
    const int g = parent->g + 1;
    if (isInClose(x, y)) return;
    if (TilePoint* open = checkOpen(x, y)) {
        if (g < open->g) {
            open->setParent(parent);
            open->g = g;
        }
        return;
    }
    TilePoint* node = TilePoint::createTileParent(parent);
    node->tilePosition = engine::Point(x, y);
    node->g = g;
    node->h = getHScore(x, y);
    m_open.emplace_back(node);
    if (const long cell = cellOf(x, y); cell >= 0) m_openCells[static_cast<std::size_t>(cell)] = node;
}

void AStarFinder::seachSeccessionNode(TilePoint* node) {
    const float x = node->tilePosition.x, y = node->tilePosition.y;
    const engine::Point neighbours[] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
    for (const engine::Point& n : neighbours)
        if (isCanMove(static_cast<int>(n.x), static_cast<int>(n.y))) createSeccessionNode(node, n.x, n.y);
    engine::RefPtr<TilePoint> keep(node);
    m_closed.push_back(keep);
    if (const long cell = cellOf(x, y); cell >= 0) {
        m_closedCells[static_cast<std::size_t>(cell)] = 1;
        m_openCells[static_cast<std::size_t>(cell)] = nullptr;
    }
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        if ((*it)->tilePosition.x == x && (*it)->tilePosition.y == y) {
            m_open.erase(it);
            break;
        }
    }
}

engine::Array* AStarFinder::getPath(const engine::Point& start, const engine::Point& target) {
    clearLists();
    engine::Array* path = engine::Array::create();
    m_target = target;
    TilePoint* first = TilePoint::createTilePoint(start);
    first->h = getHScore(start.x, start.y);
    m_open.emplace_back(first);
    if (const long cell = cellOf(start.x, start.y); cell >= 0) m_openCells[static_cast<std::size_t>(cell)] = first;

    TilePoint* found = nullptr;
    for (;;) {
        TilePoint* best = getBesetNode();
        if (!best) {
            clearLists();
            return path;
        }
        if (best->tilePosition.x == target.x && best->tilePosition.y == target.y) {
            found = best;
            break;
        }
        seachSeccessionNode(best);
    }
    path->addObject(found);
    for (TilePoint* ancestor = found->getParent(); ancestor; ancestor = ancestor->getParent())
        path->addObject(TilePoint::createTileParent(ancestor));
    clearLists();
    return path;
}
