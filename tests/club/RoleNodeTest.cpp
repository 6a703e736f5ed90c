// The walking figure on the club floor: the one pair of tile conversions, looks, walks tile by tile with
// their facings and the one end told to the delegate, blocked and unreachable targets, a walk replaced
// mid-way, and the walker's own path search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/RoleNode.h"
#include "club/RoleValue.h"
#include "club/TilePoint.h"
#include "engine/core/Random.h"
#include "shell/util/EngineUtility.h"
#include "support/ClubFloor.h"
#include "support/HubTest.h"

namespace {

struct EndCounter : RoleNodeDelegate {
    int ends = 0;
    engine::Point tileAtEnd{-9, -9};
    void moveEnd(engine::Ref* walker) override {
        ++ends;
        tileAtEnd = static_cast<RoleNode*>(walker)->getTile();
    }
};

class RoleNodeTest : public HubTest {
protected:
    // A walker of the first look standing on the tile, on the running scene, telling the counter.
    RoleNode* walkerOn(float x, float y) {
        RoleNode* walker = RoleNode::createWithName("vxgk1.ccbi");
        EXPECT_NE(walker, nullptr);
        if (!walker) return nullptr;
        walker->setPosition(RoleNode::reviseItemPosition({x, y}));
        walker->setDelegate(&counter);
        scene()->addChild(walker);
        return walker;
    }
    static std::string route(const engine::Array* steps) {
        std::string text;
        for (engine::Ref* object : *steps) {
            const engine::Point t = static_cast<TilePoint*>(object)->tilePosition;
            text += "(" + std::to_string(static_cast<int>(t.x)) + "," + std::to_string(static_cast<int>(t.y)) + ")";
        }
        return text;
    }
    EndCounter counter;
};

}  // namespace

TEST_F(RoleNodeTest, TileConversionsAreOnePairForEveryWalker) {
    testsupport::ClubFloor floor({"......", "......", "......", "......", "......"});
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y) {
            const engine::Point tile(static_cast<float>(x), static_cast<float>(y));
            const engine::Point p = RoleNode::reviseItemPosition(tile);
            EXPECT_EQ(p, testsupport::ClubFloor::at(tile.x, tile.y));
            EXPECT_EQ(RoleNode::getTiled(p), tile);
            EXPECT_EQ(RoleValue::getTiled(p), tile);
            EXPECT_EQ(RoleValue::reviseItemPosition(tile), p);
            // Furniture finds its tiles through the same conversion.
            EXPECT_EQ(ItemObject::create()->getTiled(p), tile);
        }
    // No tile size: no tile, and no division by zero.
    Global::instance()->mapTileWidth = 0;
    EXPECT_EQ(RoleNode::getTiled({500, 500}), engine::Point(-1, -1));
}

TEST_F(RoleNodeTest, LooksMirroringAndFixedTimelines) {
    const std::vector<std::string> looks = {
        "vxgk1.ccbi",   "vxgk2.ccbi",   "vxgk3.ccbi",   "vxgk4.ccbi",   "vxgk5.ccbi",
        "nxguke3.ccbi", "nxguke4.ccbi", "nxguke5.ccbi", "nxguke2.ccbi", ""};
    for (int n = 0; n < 10; ++n) EXPECT_EQ(RoleNode::swicthAction(n), looks[n]) << n;
    EXPECT_EQ(RoleNode::swicthAction(-1), "");

    RoleNode* named = RoleNode::createWithName("nxguke4.ccbi");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getRoot()->getScaleX(), -1);
    EXPECT_TRUE(named->isIdle());
    EXPECT_EQ(named->getAnimationName(), "zlx");
    EXPECT_EQ(named->getvNodeSize(), engine::Size(40, 80));

    engine::Random::scriptNext({9 * 7 + 8});  // r mod 9 = 8: "nxguke2.ccbi"
    RoleNode* random = RoleNode::create();
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    EXPECT_EQ(random->getRoot()->getScaleX(), 1);
    EXPECT_EQ(RoleNode::createWithName("no_such_look.ccbi"), nullptr);

    const struct {
        void (RoleNode::*action)();
        const char* timeline;
        float scaleBefore, scaleAfter;
    } fixed[] = {
        {&RoleNode::actionSitDown, "zxx", -1, -1},  {&RoleNode::actionDance, "twx", 1, 1},
        {&RoleNode::actionWaiterMM, "mmx", -1, -1}, {&RoleNode::actionDrinkSL, "zls", 1, -1},
        {&RoleNode::actionDrinkSR, "zls", -1, 1},
    };
    for (const auto& f : fixed) {
        named->getRoot()->setScaleX(f.scaleBefore);
        (named->*f.action)();
        EXPECT_EQ(named->getAnimationName(), f.timeline);
        EXPECT_EQ(named->getAnimationManager()->getRunningSequenceName(), f.timeline);
        EXPECT_EQ(named->getRoot()->getScaleX(), f.scaleAfter) << f.timeline;
    }
}

TEST_F(RoleNodeTest, WalksTileByTileAtItsSpeedAndTellsTheEndOnce) {
    testsupport::ClubFloor floor({"......", "......", "......", "......"});
    RoleNode* walker = walkerOn(1, 1);
    ASSERT_TRUE(walker->moveAction({4, 1}));
    EXPECT_FALSE(walker->isIdle());
    EXPECT_EQ(route(walker->getPathSteps()), "(3,1)(4,1)");  // the first step has started
    for (int tile = 2; tile <= 4; ++tile) {
        step(0.4f);
        EXPECT_NE(walker->getPosition(), testsupport::ClubFloor::at(static_cast<float>(tile), 1));
        step(0.4f);
        EXPECT_EQ(walker->getPosition(), testsupport::ClubFloor::at(static_cast<float>(tile), 1)) << tile;
    }
    step(1.0f / 60);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(counter.tileAtEnd, engine::Point(4, 1));
    EXPECT_TRUE(walker->isIdle());
    EXPECT_EQ(walker->getAnimationName(), "zlx");
    step(2.0f, 3);
    EXPECT_EQ(counter.ends, 1);
}

TEST_F(RoleNodeTest, EachStepTakesThePartsFacing) {
    testsupport::ClubFloor floor({".....", ".....", ".....", ".....", "....."});
    const struct {
        engine::Point to;
        const char* timeline;
        float scale;
    } cases[] = {
        {{4, 2}, "zdx", -1},  // along +x
        {{0, 2}, "zds", 1},   // along -x
        {{2, 4}, "zdx", 1},   // along +y
        {{2, 0}, "zds", -1},  // along -y
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeline + std::to_string(static_cast<int>(c.scale)));
        RoleNode* walker = walkerOn(2, 2);
        ASSERT_TRUE(walker->moveAction(c.to));
        EXPECT_EQ(walker->getAnimationName(), c.timeline);
        EXPECT_EQ(walker->getAnimationManager()->getRunningSequenceName(), c.timeline);
        EXPECT_EQ(walker->getRoot()->getScaleX(), c.scale);
        walker->removeFromParentAndCleanup(true);
    }
    // |dx| = |dy| (a step onto the walker's own tile): the second rule, dy = 0 gives "zds" facing -1.
    RoleNode* walker = walkerOn(2, 2);
    walker->getPathSteps()->addObject(TilePoint::createTilePoint({2, 2}));
    walker->popStepAndAnimate();
    EXPECT_EQ(walker->getAnimationName(), "zds");
    EXPECT_EQ(walker->getRoot()->getScaleX(), -1);
}

TEST_F(RoleNodeTest, OwnTileEndsAtOnceAndBlockedOrUnreachableTargetsDoNotLeaveTheWalkerWaiting) {
    testsupport::ClubFloor floor({"..#..", "..#..", "###..", "....."});
    RoleNode* walker = walkerOn(0, 0);
    // Its own tile: a path of one entry, told at once.
    EXPECT_TRUE(walker->moveAction({0, 0}));
    EXPECT_EQ(counter.ends, 1);
    EXPECT_TRUE(walker->isIdle());
    // A blocked target or one walled off: no route, the walker stays and nothing is told.
    for (engine::Point target : {engine::Point(2, 0), engine::Point(4, 0), engine::Point(9, 9)}) {
        EXPECT_FALSE(walker->moveAction(target));
        EXPECT_TRUE(walker->isIdle());
        EXPECT_EQ(walker->getPosition(), testsupport::ClubFloor::at(0, 0));
    }
    EXPECT_EQ(counter.ends, 1);
    // The walker's own search: its own tile and a blocked tile are refused; a free tile walled off ends
    // the walk at once through the delegate.
    EXPECT_FALSE(walker->moveToward({0, 0}));
    EXPECT_FALSE(walker->moveToward({2, 1}));
    EXPECT_EQ(counter.ends, 1);
    EXPECT_TRUE(walker->moveToward({4, 3}));
    EXPECT_EQ(counter.ends, 2);
    EXPECT_TRUE(walker->isIdle());
    step(1.0f, 3);
    EXPECT_EQ(counter.ends, 2);
    EXPECT_EQ(walker->getPosition(), testsupport::ClubFloor::at(0, 0));
}

TEST_F(RoleNodeTest, ANewWalkReplacesTheRunningOne) {
    testsupport::ClubFloor floor({"......", "......", "......"});
    RoleNode* walker = walkerOn(0, 0);
    ASSERT_TRUE(walker->moveAction({5, 0}));
    step(0.8f);
    step(0.4f);  // half-way to (2, 0)
    ASSERT_TRUE(walker->moveAction({1, 2}));
    step(0.8f, 8);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(counter.tileAtEnd, engine::Point(1, 2));
    EXPECT_EQ(walker->getPosition(), testsupport::ClubFloor::at(1, 2));
}

TEST_F(RoleNodeTest, OwnSearchGoesAroundWalls) {
    testsupport::ClubFloor floor({".#...", ".#.#.", "...#."});
    RoleNode* walker = walkerOn(0, 0);
    ASSERT_TRUE(walker->moveToward({4, 0}));
    // The only way: down, across under the first wall, up between the walls, over and down the right side.
    // (0, 1) is being walked to.
    EXPECT_EQ(route(walker->getPathSteps()), "(0,2)(1,2)(2,2)(2,1)(2,0)(3,0)(4,0)");
    step(0.8f, 8);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(counter.tileAtEnd, engine::Point(4, 0));

    // Neighbours: up, left, down, right; only valid, unblocked tiles.
    engine::Array* around = walker->walkableAdjacentTilesCoordForTileCoord({2, 1});
    ASSERT_EQ(around->count(), 2u);
    EXPECT_EQ(EngineUtility::objectToPoint(static_cast<engine::Dictionary*>(around->objectAtIndex(0))),
              engine::Point(2, 0));
    EXPECT_EQ(EngineUtility::objectToPoint(static_cast<engine::Dictionary*>(around->objectAtIndex(1))),
              engine::Point(2, 2));
    EXPECT_FALSE(walker->isValidTileCoord({5, 0}));
    EXPECT_FALSE(walker->isValidTileCoord({0, -1}));
    EXPECT_TRUE(walker->isWallAtTileCoord({1, 0}));
    EXPECT_EQ(walker->computeHScoreFromCoord({0, 0}, {3, -2}), 5);
}

TEST_F(RoleNodeTest, OwnSearchTakesTheNewestOfEqualScoresFirst) {
    testsupport::ClubFloor floor({"...", "...", "..."});
    RoleNode* walker = walkerOn(0, 0);
    // From (0, 0) both (0, 1) (inserted first) and (1, 0) (inserted last) score 2: (1, 0) is taken.
    ASSERT_TRUE(walker->moveToward({1, 1}));
    EXPECT_EQ(route(walker->getPathSteps()), "(1,1)");
    step(0.8f);
    EXPECT_EQ(walker->getPosition(), testsupport::ClubFloor::at(1, 0));
    step(0.8f);
    step(1.0f / 60);
    EXPECT_EQ(counter.tileAtEnd, engine::Point(1, 1));
}
