// Routes over the club's floor grid: the search's neighbour order and tie rule on small grids, blocked and
// unreachable targets, the extents, and the search nodes' parent chains.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "club/AStarFinder.h"
#include "club/GameMap.h"
#include "club/MapLogic.h"
#include "club/TilePoint.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"

namespace {

class AStarFinderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
        map = GameMap::create();
    }
    void TearDown() override {
        map = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
        Singletons::resetAll();
        EngineTest::TearDown();
    }

    // Rows are y, columns x: "." 0, "#" 1, "2" 2, "3" 3.
    void setGrid(const std::vector<std::string>& rows) {
        map->floorGrid.assign(rows[0].size(), std::vector<int>(rows.size(), 0));
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                map->floorGrid[x][y] = rows[y][x] == '#' ? 1 : rows[y][x] == '2' ? 2 : rows[y][x] == '3' ? 3 : 0;
    }
    static std::string route(engine::Array* path) {
        std::string text;
        for (engine::Ref* object : *path) {
            auto* node = static_cast<TilePoint*>(object);
            text += "(" + std::to_string(static_cast<int>(node->tilePosition.x)) + "," +
                    std::to_string(static_cast<int>(node->tilePosition.y)) + ")";
        }
        return text;
    }

    engine::RefPtr<GameMap> map;
};

}  // namespace

TEST_F(AStarFinderTest, RoutesFollowTheNeighbourOrderAndTheFirstOfEqualScores) {
    const struct {
        const char* what;
        std::vector<std::string> grid;
        engine::Point start, target;
        const char* route;  // target first, start last
    } cases[] = {
        {"empty 5x5", {".....", ".....", ".....", ".....", "....."}, {0, 0}, {2, 0}, "(2,0)(1,0)(0,0)"},
        {"diagonal", {"...", "...", "..."}, {0, 0}, {2, 2}, "(2,2)(2,1)(2,0)(1,0)(0,0)"},
        {"round a wall", {"..#..", "..#..", "....."}, {0, 0}, {4, 0}, "(4,0)(4,1)(4,2)(3,2)(2,2)(1,2)(1,1)(1,0)(0,0)"},
        {"back up", {".....", "###.#", "....."}, {0, 0}, {0, 2}, "(0,2)(1,2)(2,2)(3,2)(3,1)(3,0)(2,0)(1,0)(0,0)"},
        {"through 2 and 3",
         {"3#...", "2#...", "2222."},
         {0, 0},
         {4, 0},
         "(4,0)(4,1)(4,2)(3,2)(2,2)(1,2)(0,2)(0,1)(0,0)"},
        {"start on furniture", {"#..", "...", "..."}, {0, 0}, {2, 0}, "(2,0)(1,0)(0,0)"},
        {"from the far corner", {"....", "....", "...."}, {3, 2}, {0, 0}, "(0,0)(0,1)(0,2)(1,2)(2,2)(3,2)"},
        {"start is the target", {"...", "...", "..."}, {1, 1}, {1, 1}, "(1,1)"},
        {"blocked target", {"...", ".#.", "..."}, {0, 0}, {1, 1}, ""},
        {"walled-in target", {"..#.", "..#.", "..#."}, {0, 0}, {3, 1}, ""},
    };
    AStarFinder* finder = AStarFinder::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setGrid(c.grid);
        finder->setMapInfo(static_cast<int>(c.grid[0].size()), static_cast<int>(c.grid.size()));
        engine::Array* path = finder->getPath(c.start, c.target);
        EXPECT_EQ(route(path), c.route);
        // The found node's parent is the next step back; every later entry is a copy made from that
        // step, holding it as its parent. The steps count down to the start.
        for (unsigned int i = 0; i < path->count(); ++i) {
            auto* node = static_cast<TilePoint*>(path->objectAtIndex(i));
            EXPECT_EQ(node->g, static_cast<int>(path->count() - 1 - i));
            const TilePoint* parent = node->getParent();
            if (i + 1 == path->count() && i == 0) {
                EXPECT_EQ(parent, nullptr);
            } else if (i + 1 < path->count() || i > 0) {
                ASSERT_NE(parent, nullptr);
                const auto* expected = i == 0 ? static_cast<TilePoint*>(path->objectAtIndex(1)) : node;
                EXPECT_TRUE(parent->tilePosition.x == expected->tilePosition.x &&
                            parent->tilePosition.y == expected->tilePosition.y);
            }
        }
    }
}

TEST_F(AStarFinderTest, OnlyTilesInsideTheExtentsOfTheLiveGridAreEntered) {
    setGrid({"......", "......", "......", "......", "......", "......"});
    engine::RefPtr<AStarFinder> finder(AStarFinder::create());
    EXPECT_FALSE(finder->isCanMove(0, 0));  // extents 0 until set
    finder->setMapInfo(3, 3);
    EXPECT_TRUE(finder->isCanMove(2, 2));
    for (auto [x, y] : {std::pair{3, 0}, {0, 3}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(finder->isCanMove(x, y)) << x << "," << y;
    // The map is larger, but the route may not leave the club.
    EXPECT_EQ(route(finder->getPath({0, 0}, {4, 0})), "");
    map->floorGrid[1][0] = 1;
    map->floorGrid[1][1] = 1;
    EXPECT_EQ(route(finder->getPath({0, 0}, {2, 0})), "(2,0)(2,1)(2,2)(1,2)(0,2)(0,1)(0,0)");
    // Furniture placed since is seen by the next search at once.
    map->floorGrid[1][2] = 1;
    EXPECT_EQ(route(finder->getPath({0, 0}, {2, 0})), "");
    EXPECT_TRUE(finder->aStarFinderPath({2.7f, 0.2f}));
    EXPECT_FALSE(finder->aStarFinderPath({1.5f, 0}));

    // Extents larger than the grid never read past it.
    finder->setMapInfo(50, 50);
    EXPECT_FALSE(finder->isCanMove(10, 10));
    EXPECT_EQ(route(finder->getPath({0, 0}, {20, 20})), "");

    // Without a live map nothing can be entered.
    map = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(Global::instance()->gameMap, nullptr);
    finder->setMapInfo(3, 3);
    EXPECT_FALSE(finder->isCanMove(1, 1));
    EXPECT_EQ(route(finder->getPath({0, 0}, {1, 0})), "");
}

TEST_F(AStarFinderTest, NodesCopyTheirParentAndALongChainIsLetGo) {
    TilePoint* start = TilePoint::createTilePoint({2, 3});
    EXPECT_EQ(start->g, 0);
    EXPECT_EQ(start->getParent(), nullptr);
    start->g = 4;
    start->h = 5;
    TilePoint* copy = TilePoint::createTileParent(start);
    EXPECT_EQ(copy->getParent(), start);
    EXPECT_TRUE(copy->isEqule(start));
    EXPECT_EQ(copy->fScore(), 9);
    copy->h = 6;
    EXPECT_FALSE(copy->isEqule(start));
    EXPECT_EQ(start->retainCount(), 2u);
    copy->setParent(nullptr);
    EXPECT_EQ(start->retainCount(), 1u);

    // A chain far longer than any route; dropping its head frees every node without deep recursion.
    engine::RefPtr<TilePoint> head(TilePoint::createTilePoint({0, 0}));
    TilePoint* first = head.get();
    for (int i = 1; i < 200000; ++i) head = TilePoint::createTileParent(head.get());
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(first->retainCount(), 1u);  // held by the second node alone
    head = nullptr;
}

namespace {

// The search as a linear open list: the first node of the lowest g + h in the order opened is expanded,
// successors in the order right, left, up, down, a node reopened with a lower cost keeping its place. The
// finder must give exactly its routes; `reparented` tells whether a lower cost was ever found for an
// open node, the case where a heap could leave a stale entry behind.
struct ListNode {
    float x, y;
    int g, h, parent;
};

std::string listSearchRoute(const std::vector<std::string>& rows, engine::Point start, engine::Point target,
                            int xExtent, int yExtent, bool& reparented) {
    auto enter = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < xExtent && y < yExtent && y < static_cast<int>(rows.size()) &&
               x < static_cast<int>(rows[0].size()) &&
               rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#';
    };
    auto hOf = [&](float x, float y) {
        return std::abs(static_cast<int>(target.y - y)) + std::abs(static_cast<int>(target.x - x));
    };
    std::vector<ListNode> nodes{{start.x, start.y, 0, hOf(start.x, start.y), -1}};
    std::vector<int> open{0}, closed;
    auto findIn = [&](const std::vector<int>& list, float x, float y) {
        for (int i : list)
            if (nodes[static_cast<std::size_t>(i)].x == x && nodes[static_cast<std::size_t>(i)].y == y) return i;
        return -1;
    };
    for (;;) {
        if (open.empty()) return "";
        std::size_t best = 0;
        for (std::size_t i = 1; i < open.size(); ++i) {
            const ListNode &a = nodes[static_cast<std::size_t>(open[i])],
                           &b = nodes[static_cast<std::size_t>(open[best])];
            if (a.g + a.h < b.g + b.h) best = i;
        }
        const int current = open[best];
        const ListNode node = nodes[static_cast<std::size_t>(current)];
        if (node.x == target.x && node.y == target.y) break;
        const engine::Point next[] = {
            {node.x + 1, node.y}, {node.x - 1, node.y}, {node.x, node.y - 1}, {node.x, node.y + 1}};
        for (const engine::Point& n : next) {
            if (!enter(static_cast<int>(n.x), static_cast<int>(n.y)) || findIn(closed, n.x, n.y) >= 0) continue;
            if (const int known = findIn(open, n.x, n.y); known >= 0) {
                if (node.g + 1 < nodes[static_cast<std::size_t>(known)].g) {
                    nodes[static_cast<std::size_t>(known)].g = node.g + 1;
                    nodes[static_cast<std::size_t>(known)].parent = current;
                    reparented = true;
                }
                continue;
            }
            nodes.push_back({n.x, n.y, node.g + 1, hOf(n.x, n.y), current});
            open.push_back(static_cast<int>(nodes.size() - 1));
        }
        closed.push_back(current);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
    }
    std::string text;
    for (int i = findIn(open, target.x, target.y); i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
        const ListNode& n = nodes[static_cast<std::size_t>(i)];
        text += "(" + std::to_string(n.x) + "," + std::to_string(n.y) + " g" + std::to_string(n.g) + " h" +
                std::to_string(n.h) + ")";
    }
    return text;
}

std::string finderRoute(engine::Array* path) {
    std::string text;
    for (engine::Ref* object : *path) {
        auto* n = static_cast<TilePoint*>(object);
        text += "(" + std::to_string(n->tilePosition.x) + "," + std::to_string(n->tilePosition.y) + " g" +
                std::to_string(n->g) + " h" + std::to_string(n->h) + ")";
    }
    return text;
}

}  // namespace

TEST_F(AStarFinderTest, RoutesAreThoseOfTheLinearOpenListOnGridsWithTies) {
    // Seeded grids: open floors (ties everywhere), scattered furniture, and rows of walls with gaps.
    engine::Random::seed(5813);
    struct Grid {
        std::string what;
        std::vector<std::string> rows;
    };
    std::vector<Grid> grids;
    for (int side : {7, 16, 31}) {
        for (int percent : {0, 15, 30, 45}) {
            std::vector<std::string> rows(static_cast<std::size_t>(side),
                                          std::string(static_cast<std::size_t>(side), '.'));
            for (auto& row : rows)
                for (char& c : row)
                    if (engine::Random::nextInt(0, 99) < percent) c = '#';
            grids.push_back({std::to_string(side) + " square, " + std::to_string(percent) + "% furniture", rows});
        }
        std::vector<std::string> walls(static_cast<std::size_t>(side),
                                       std::string(static_cast<std::size_t>(side), '.'));
        for (int y = 1; y < side; y += 2)
            for (int x = 0; x < side; ++x)
                if (x != (y * 5) % side) walls[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
        grids.push_back({std::to_string(side) + " square, walls with one gap", walls});
    }
    grids.push_back(
        {"wide and short", {"..........................", "....#.....#....#......#...", ".........................."}});

    bool reparented = false;
    int routes = 0;
    engine::RefPtr<AStarFinder> finder(AStarFinder::create());
    for (const Grid& grid : grids) {
        setGrid(grid.rows);
        const int w = static_cast<int>(grid.rows[0].size()), h = static_cast<int>(grid.rows.size());
        std::vector<std::pair<engine::Point, engine::Point>> pairs = {
            {{0, 0}, {static_cast<float>(w - 1), static_cast<float>(h - 1)}},
            {{static_cast<float>(w - 1), 0}, {0, static_cast<float>(h - 1)}},
            {{static_cast<float>(w / 2), static_cast<float>(h / 2)}, {0, 0}},
        };
        for (int k = 0; k < 6; ++k)
            pairs.push_back({{static_cast<float>(engine::Random::nextInt(0, w - 1)),
                              static_cast<float>(engine::Random::nextInt(0, h - 1))},
                             {static_cast<float>(engine::Random::nextInt(0, w - 1)),
                              static_cast<float>(engine::Random::nextInt(0, h - 1))}});
        // Positions off the whole tiles: a start between tiles, one outside the extents, a target between tiles.
        pairs.push_back({{1.5f, 0.25f}, {static_cast<float>(w - 1) + 0.5f, 2.25f}});
        pairs.push_back({{-1, 0}, {static_cast<float>(w - 1), 0}});
        pairs.push_back({{0, 0}, {2.5f, 0}});
        for (const auto& [start, target] : pairs) {
            SCOPED_TRACE(grid.what + " from " + std::to_string(start.x) + "," + std::to_string(start.y) + " to " +
                         std::to_string(target.x) + "," + std::to_string(target.y));
            // Narrower extents than the grid too: the route stays inside them.
            for (int xExtent : {w, w - 2}) {
                finder->setMapInfo(xExtent, h);
                const std::string expected = listSearchRoute(grid.rows, start, target, xExtent, h, reparented);
                EXPECT_EQ(finderRoute(finder->getPath(start, target)), expected);
                routes += expected.empty() ? 0 : 1;
            }
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    // The table must reach the cases that matter: routes found, and open nodes given a lower cost.
    EXPECT_GT(routes, 100);
    EXPECT_TRUE(reparented);
}
