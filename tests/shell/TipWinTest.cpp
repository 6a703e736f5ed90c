// Every tip's touches: modal at priority 1, a touch that begins outside closes it when it ends, and only once.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/ui/InputDriver.h"
#include "shell/boxes/TipWin.h"
#include "support/InputTest.h"
#include "support/TouchCatcher.h"
#include "support/TouchRegistration.h"

namespace {

// A 50 x 40 tip at (100, 100) that records what the base asks of it.
class RecordingTip : public TipWin {
public:
    static RecordingTip* create() {
        auto* tip = engine::createAutoreleased<RecordingTip>();
        tip->setContentSize(engine::Size(50, 40));
        tip->setPosition(engine::Point(100, 100));
        return tip;
    }
    int inside = 0;
    int closings = 0;

protected:
    void touchInside(engine::Touch*) override { ++inside; }
    void closing() override {
        ++closings;
        EXPECT_NE(getParent(), nullptr);  // what it undoes may still reach its parent
    }
};

class TipWinTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        m_beneath = testsupport::TouchCatcher::create(2);  // after the tip
        scene()->addChild(m_beneath.get());
        m_tip = RecordingTip::create();
        scene()->addChild(m_tip.get());
        step(1.0f / 60);
    }
    engine::RefPtr<testsupport::TouchCatcher> m_beneath;
    engine::RefPtr<RecordingTip> m_tip;
};

}  // namespace

TEST_F(TipWinTest, IsModalAtPriorityOne) { testsupport::expectRegistration(m_tip.get(), 1, true); }

TEST_F(TipWinTest, TouchInsideKeepsTheTipAndReachesNothingBeneath) {
    engine::InputDriver::tap(110, 110);
    EXPECT_EQ(m_tip->inside, 1);
    EXPECT_FALSE(m_tip->isClosing());
    EXPECT_EQ(m_tip->getParent(), scene());
    EXPECT_EQ(m_beneath->began, 0);
}

TEST_F(TipWinTest, TouchBeganOutsideClosesTheTipWhenItEndsOrIsCancelled) {
    m_tip->removeFromParentAndCleanup(true);
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        engine::RefPtr<RecordingTip> tip(RecordingTip::create());
        scene()->addChild(tip.get());
        step(1.0f / 60);
        // Just outside the right edge: the tip stays for the whole touch, so nothing beneath sees it.
        engine::InputDriver::touchBegan(0, 151, 110);
        EXPECT_EQ(tip->getParent(), scene());
        EXPECT_TRUE(tip->isClosing());
        EXPECT_FALSE(tip->isClosed());
        if (cancelled) engine::InputDriver::touchCancelled(0, 151, 110);
        else engine::InputDriver::touchEnded(0, 151, 110);
        EXPECT_TRUE(tip->isClosed());
        EXPECT_EQ(tip->getParent(), nullptr);
        EXPECT_EQ(tip->closings, 1);
        EXPECT_EQ(tip->inside, 0);
        EXPECT_EQ(m_beneath->began, 0);
        step(1.0f / 60);
        // Gone from the dispatcher: the next touch reaches the screen beneath.
        engine::InputDriver::tap(110, 110);
        EXPECT_EQ(m_beneath->began, 1);
        m_beneath->began = 0;
    }
}

TEST_F(TipWinTest, ClosingTwiceUndoesOnce) {
    m_tip->close();
    m_tip->close();
    EXPECT_EQ(m_tip->closings, 1);
    EXPECT_EQ(m_tip->getParent(), nullptr);
}
