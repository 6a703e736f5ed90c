// The slot machine's reels with the director stepped: the 0.4 s start gaps, the quick stop on a result, the crawl without one, and the flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/AudioEngine.h"
#include "party_legacy/SlotMachineLayer.h"
#include "party_legacy/SlotMachineRootLayer.h"
#include "support/SceneTest.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class SlotMachineRootLayerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        machine = SlotMachineRootLayer::createWithSize(engine::Size(300, 171));
        ASSERT_NE(machine, nullptr);
        scene()->addChild(machine);
    }
    SlotMachineLayer* reel(int i) const { return machine->reel(i); }
    // The index a reel shows: whole cell pitches of its displacement.
    int shown(int i) const { return static_cast<int>(std::fabs(reel(i)->getdisplacementY()) / reel(i)->getm_perH()); }
    // Steps frames until every reel stands, at most the given seconds; the seconds it took, or -1.
    float runUntilStill(float limit) {
        for (float t = 0; t < limit; t += kFrame) {
            if (machine->isStop()) return t;
            step(kFrame);
        }
        return machine->isStop() ? limit : -1;
    }
    SlotMachineRootLayer* machine = nullptr;
};

}  // namespace

TEST_F(SlotMachineRootLayerTest, ReelsStartFourTenthsOfASecondApartAndOnlyFromRest) {
    EXPECT_EQ(machine->getTag(), 230342);
    EXPECT_EQ(machine->getChildByTag(3421), reel(0));
    EXPECT_EQ(reel(0)->getm_perH(), 58);
    EXPECT_TRUE(machine->isStop());
    EXPECT_TRUE(reel(0)->getChildByTag(SlotMachineLayer::kExtraCellTag)->isVisible()) << "index 0 at rest";

    machine->startRoll(5, 5, 5);
    step(kFrame);
    EXPECT_FALSE(reel(0)->getstop());
    EXPECT_TRUE(reel(1)->getstop());
    machine->startRoll(1, 1, 1);  // a reel moves: nothing
    EXPECT_EQ(machine->target(0), 5);
    step(kFrame, 21);  // 0.367 s
    EXPECT_TRUE(reel(1)->getstop());
    step(kFrame, 3);  // 0.417 s
    EXPECT_FALSE(reel(1)->getstop());
    EXPECT_TRUE(reel(2)->getstop());
    step(kFrame, 21);  // 0.767 s
    EXPECT_TRUE(reel(2)->getstop());
    step(kFrame, 3);  // 0.817 s
    EXPECT_FALSE(reel(2)->getstop());
    EXPECT_FLOAT_EQ(reel(0)->getSpeed(), 23) << "full speed after the climb by 2.1";
    EXPECT_FALSE(reel(0)->getChildByTag(SlotMachineLayer::kExtraCellTag)->isVisible() && shown(0) != 0);
}

// The result stops each reel on its target 3.5 s after it, not sooner; a target outside 0 to 5 makes it 5, 5, 5.
TEST_F(SlotMachineRootLayerTest, AResultStopsTheReelsOnTheirTargetsAfterThreeAndAHalfSeconds) {
    struct Case {
        int a, b, c;
        int want[3];
    };
    const Case cases[] = {{4, 3, 1, {4, 3, 1}}, {0, 2, 5, {0, 2, 5}}, {2, -2, 4, {5, 5, 5}}, {6, 1, 1, {5, 5, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + std::to_string(c.b) + std::to_string(c.c));
        machine->startRoll(5, 5, 5);
        step(kFrame, 60);
        engine::AudioEngine::getInstance()->clearCalls();
        machine->stopAimRoll(c.a, c.b, c.c);
        step(kFrame, 3.4f / kFrame);
        EXPECT_FALSE(machine->isStop()) << "still at full speed";
        EXPECT_FLOAT_EQ(reel(0)->getSpeed(), 23);
        const float more = runUntilStill(6);
        ASSERT_GE(more, 0) << "the reels stood within 9.5 s of the result";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown(i), c.want[i]) << "reel " << i;
            EXPECT_EQ(reel(i)->getTarget(), c.want[i]);
            EXPECT_FLOAT_EQ(reel(i)->getRollTime(), 0);
        }
        const auto& calls = engine::AudioEngine::getInstance()->calls();
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& line) { return line.ends_with("lhj_roll_stop.mp3"); }),
                  3);
    }
}

// No result: full speed until the roll time passes 10 s, then speed 1 to the start targets.
TEST_F(SlotMachineRootLayerTest, WithoutAResultTheReelsCrawlAfterTenSecondsToTheirStartTargets) {
    machine->startRoll(5, 2, 3);
    step(kFrame, 9.9f / kFrame);
    EXPECT_FLOAT_EQ(reel(0)->getSpeed(), 23);
    EXPECT_FALSE(machine->isStop());
    step(kFrame, 0.2f / kFrame);
    EXPECT_FLOAT_EQ(reel(0)->getSpeed(), 1) << "crawling";
    ASSERT_GE(runUntilStill(15), 0);
    EXPECT_EQ(shown(0), 5);
    EXPECT_EQ(shown(1), 2);
    EXPECT_EQ(shown(2), 3);
}

// A win flashes the target cells every 0.18 s; 0.6 s after the flash stops they show the plain symbol.
TEST_F(SlotMachineRootLayerTest, AWinFlashesTheTargetCellsAndStoppingResetsThem) {
    machine->startRoll(5, 5, 5);
    machine->stopAimRoll(2, 2, 2);
    ASSERT_GE(runUntilStill(15), 0);
    const int cellTag = SlotMachineLayer::kFirstCellTag + 1 + 2;
    engine::Node* before = reel(0)->getChildByTag(cellTag);
    machine->playef();
    step(0.03f, 5);
    EXPECT_EQ(reel(0)->getChildByTag(cellTag), before);
    step(0.03f);
    EXPECT_NE(reel(0)->getChildByTag(cellTag), before) << "the sixth step swaps the cell";
    EXPECT_TRUE(reel(0)->isFlashLit());
    machine->stopef();
    step(0.03f, 19);
    EXPECT_TRUE(reel(0)->isFlashLit());
    step(0.03f, 2);
    EXPECT_FALSE(reel(0)->isFlashLit()) << "reset 0.6 s after the stop";
}

// A reel shows five cells around its index, the one before it to three after it; the extra copy of the
// last symbol below the strip only at index 0.
TEST_F(SlotMachineRootLayerTest, AReelShowsTheCellsFromTheOneBeforeItsIndexToThreeAfter) {
    SlotMachineLayer* one = reel(0);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        one->updateVisible(k);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(one->getChildByTag(98743 + i)->isVisible(), i >= k - 1 && i <= k + 3) << "cell " << i;
        EXPECT_EQ(one->getChildByTag(246810)->isVisible(), k == 0);
    }
}
