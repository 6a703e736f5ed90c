// Routes over the club's floor grid: the search's neighbour order and tie rule on small grids, blocked and
// unreachable targets, the extents, and the search nodes' parent chains.
#include <gtest/gtest.h>

#include <string>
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
        {"through 2 and 3", {"3#...", "2#...", "2222."}, {0, 0}, {4, 0}, "(4,0)(4,1)(4,2)(3,2)(2,2)(1,2)(0,2)(0,1)(0,0)"},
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
    for (auto [x, y] : {std::pair{3, 0}, {0, 3}, {-1, 0}, {0, -1}}) EXPECT_FALSE(finder->isCanMove(x, y)) << x << "," << y;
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
