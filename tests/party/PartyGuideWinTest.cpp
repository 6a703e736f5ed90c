// One step of the party guide: the dark frame around its target, a tap going on, the skip button ending it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/InputDriver.h"
#include "party/PartyGuideWin.h"
#include "shell/hub/Global.h"
#include "support/HubTest.h"

namespace {

// The tests share one fixture, so the player id, the way the window is opened and the reading of
// its dark layers stay the same in both.
class PartyGuideWinTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The id ends the key of the finished mark, so 10001 here and "isGuide_10001" in the tap
        // test must change together.
        Global::instance()->ownPlayer.id = 10001;
    }
    // Gives null when the opener returns nothing or a window of another class, which is why
    // callers assert the result before using it.
    static PartyGuideWin* open() {
        return dynamic_cast<PartyGuideWin*>(Global::openSubUI(PartyGuideWin::kLayoutFile, PartyGuideWin::kClassName,
                                                              PartyGuideWinLoader::loader(),
                                                              director()->getRunningScene()));
    }
    struct Band {
        engine::Size size;
        engine::Point at;
    };
    // Picks the LayerColor children at z order -1 in child order. The frame test indexes the
    // result, so the order in which the window adds its bands matters. The opacity of 200 is
    // checked here for each band found.
    static std::vector<Band> bands(PartyGuideWin* guide) {
        std::vector<Band> out;
        for (engine::Node* child : guide->getChildren())
            if (auto* dark = dynamic_cast<engine::LayerColor*>(child); dark && child->getZOrder() == -1) {
                EXPECT_EQ(dark->getOpacity(), 200);
                out.push_back({dark->getContentSize(), dark->getPosition()});
            }
        return out;
    }
};

}  // namespace

TEST_F(PartyGuideWinTest, FourDarkBandsFrameTheTargetAndOneAtTheEdgeIsEmpty) {
    const engine::Size win = director()->getWinSize();
    struct Case {
        engine::Point at;  // the target's lower-left corner (anchor 0.5, 0.5 of a 100 x 50 node)
    } cases[] = {{{300, 200}}, {{0, 0}}};
    for (const Case& c : cases) {
        PartyGuideWin* guide = open();
        ASSERT_NE(guide, nullptr);
        engine::Node* holder = engine::Node::create();
        // The target fills its holder from (0, 0) to (100, 50), so moving the holder moves the
        // target's corner to the case's point. The window has to take the parent's position into
        // account to find it.
        holder->setPosition(engine::Point(c.at.x, c.at.y));
        director()->getRunningScene()->addChild(holder);
        engine::Node* target = engine::Node::create();
        target->setContentSize(engine::Size(100, 50));
        target->setAnchorPoint(engine::Point(0.5f, 0.5f));
        target->setPosition(engine::Point(50, 25));
        holder->addChild(target);
        guide->setGuideInfo("第一步", target);
        const std::vector<Band> got = bands(guide);
        ASSERT_EQ(got.size(), 4u);
        const float x = c.at.x, y = c.at.y;
        // The bands come in the order above, below, left, right. With the corner at (300, 200) the
        // upper one starts at y 250, the left one is 300 wide and the right one starts at x 400.
        // With (0, 0) the lower band has no height and the left one no width, yet four are still
        // expected.
        EXPECT_EQ(got[0].size, engine::Size(win.width, win.height - y - 50));
        EXPECT_EQ(got[0].at, engine::Point(0, y + 50));
        EXPECT_EQ(got[1].size, engine::Size(win.width, y));
        EXPECT_EQ(got[2].size, engine::Size(x, 50));
        EXPECT_EQ(got[2].at, engine::Point(0, y));
        EXPECT_EQ(got[3].size, engine::Size(win.width - x - 100, 50));
        EXPECT_EQ(got[3].at, engine::Point(x + 100, y));
        EXPECT_EQ(guide->getMessage()->getString(), "第一步");
        guide->removeFromParentAndCleanup(true);
    }
}

TEST_F(PartyGuideWinTest, ATapGoesOnAndOnlyTheSkipButtonStoresTheFinishedMark) {
    watch("party_guide_goto_next");
    PartyGuideWin* guide = open();
    ASSERT_NE(guide, nullptr);
    // With a null target there is nothing to frame, and the step must still take a tap.
    guide->setGuideInfo("第二步", nullptr);
    engine::InputDriver::touchBegan(0, 500, 300);
    engine::InputDriver::touchEnded(0, 500, 300);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isGuide_10001"));

    // The tap took the first window off its parent, so the skip button needs a newly opened one.
    guide = open();
    ASSERT_NE(guide, nullptr);
    guide->on_btn_Jump();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isGuide_10001"));
    // Still the one post from the tap: skipping stores the mark without asking for the next step.
    EXPECT_EQ(posts().size(), 1u);
}
