// The notice queue: one band and one text notice at a time, the repeat arithmetic, scene changes, no club scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "club/GameScene.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/boxes/TextNoticeLayer.h"
#include "shell/widgets/UIColorLayer.h"
#include "social/ShowNoticeLayer.h"
#include "social/SystemNocie.h"
#include "support/ClubScene.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

// 120 characters scroll for 12 whole seconds across the 1024 window.
const std::string kLongText(120, 'x');

// Builds a record the way it is read from data, with every field as text. The end is compared with
// the hub's serverTime, and diff is the pause in seconds before the notice may show again.
RefPtr<SystemNocie> notice(const std::string& msg, int end, int diff) {
    Dictionary* d = Dictionary::create();
    d->setObject(engine::String::create("7"), "id");
    d->setObject(engine::String::create(msg), "msg");
    d->setObject(engine::String::create("0xFFDF00"), "color");
    d->setObject(engine::String::createWithFormat("%d", end), "time");
    d->setObject(engine::String::createWithFormat("%d", diff), "diff");
    SystemNocie* record = SystemNocie::create(d);
    RefPtr<SystemNocie> held(record);
    // create() hands over a reference of its own. The RefPtr has added another, so this one is
    // given back and the RefPtr is left as the holder.
    record->release();
    return held;
}

// The array keeps its items. This matters because callers pass notice(...).get(), whose RefPtr is
// gone at the end of that statement.
Array* listOf(std::initializer_list<Ref*> items) {
    Array* a = Array::create();
    for (Ref* r : items) a->addObject(r);
    return a;
}

// Drives the notice manager with two clocks: frames stepped by hand move the bands and the
// manager's own tick, while serverTime changes only when a test sets it and decides about end
// times and repeats.
class NoticeManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The base for the numbers in the tests: an end of 999 is over, and one of 1000 is just
        // still valid.
        Global::instance()->serverTime = 1000;
    }
    void TearDown() override {
        SceneTest::TearDown();
        m_clubRecord.reset();
    }
    static NoticeManager* manager() { return NoticeManager::shareManager(); }
    // As long as the manager's own interval, so one call gives it one chance to fill its slots or
    // to handle a due record.
    static void tick() { step(0.1f); }
    // The bands and text notices on the running scene, by kind.
    static std::vector<ShowNoticeLayer*> bands() {
        std::vector<ShowNoticeLayer*> out;
        for (Node* n : director()->getRunningScene()->getChildren())
            if (auto* b = dynamic_cast<ShowNoticeLayer*>(n)) out.push_back(b);
        return out;
    }
    static std::vector<TextNoticeLayer*> texts() {
        std::vector<TextNoticeLayer*> out;
        for (Node* n : director()->getRunningScene()->getChildren())
            if (auto* t = dynamic_cast<TextNoticeLayer*>(n)) out.push_back(t);
        return out;
    }
    void clubScene() {
        // The record is made once, but every call makes a new scene, so a second call replaces the
        // running club with another one.
        if (!m_clubRecord) m_clubRecord.emplace();
        director()->replaceScene(testsupport::ClubScene::make());
        // The new scene becomes the running one on this frame, and the old one leaves.
        step(1.0f / 60);
    }
    testsupport::LogCapture m_log;  // the notice picture is not loaded here
    std::optional<testsupport::ClubScene> m_clubRecord;
};

}  // namespace

TEST_F(NoticeManagerTest, NoticesShowOneAfterAnotherInArrayOrder) {
    RefPtr<SystemNocie> a = notice("a", 5000, 600), b = notice("b", 5000, 600), c = notice("c", 5000, 600);
    // The string in the middle is not a notice and is passed over, so three of the four entries
    // are queued.
    manager()->loadWaitNotice(listOf({a.get(), engine::String::create("not a notice"), b.get(), c.get()}));
    EXPECT_EQ(manager()->getWaitList()->count(), 3u);
    std::string order;
    // Negative until the first band appears, so that the wait before it is not measured as a gap.
    float sinceLeft = -1;
    // At most 800 frames of 0.025 s, which is 20 s, as a bound; the loop ends as soon as the third
    // notice has been seen.
    for (int frame = 0; frame < 20 * 40 && order.size() < 3; ++frame) {
        std::vector<ShowNoticeLayer*> shown = bands();
        ASSERT_LE(shown.size(), 1u);
        if (shown.empty() && sinceLeft >= 0) sinceLeft += 0.025f;
        if (!shown.empty()) {
            EXPECT_EQ(shown[0]->getZOrder(), NoticeManager::kNoticeZOrder);
            std::string msg = shown[0]->getNotice()->msg;
            // A new first letter means a new band, which works because the three messages are one
            // letter long and differ.
            if (order.empty() || order.back() != msg[0]) {
                if (!order.empty()) {
                    EXPECT_LE(sinceLeft, 0.1f + 1e-3f);  // the next tick after the last left
                }
                order += msg;
            }
            // Measured from the last frame with a band on screen; only empty frames add to it.
            sinceLeft = 0;
        }
        step(0.025f);
    }
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(manager()->getRepeatList()->count(), 3u);  // one record per showing
}

// A notice whose end lies before the server time is refused, and one that ends exactly now is
// taken: at 1000 the end 999 is dropped and the end 1000 queued.
TEST_F(NoticeManagerTest, EndTimeDecidesWhetherANoticeIsQueued) {
    manager()->loadWaitNotice(listOf({notice("late", 999, 0).get()}));
    EXPECT_EQ(manager()->getWaitList()->count(), 0u);
    manager()->toShowLayerWait(notice("now", 1000, 0).get());
    // Passing something that is not a notice has no effect, so the count below stays 1.
    manager()->toShowLayerWait(engine::String::create("now"));
    EXPECT_EQ(manager()->getWaitList()->count(), 1u);
    tick();
    ASSERT_EQ(bands().size(), 1u);
    bands()[0]->removeFromParent();
    // The notice was shown at 1000, which left a repeat record. At 1100 that record is due, but
    // its end of 1000 has passed, so it is deleted and not queued again.
    Global::instance()->serverTime = 1100;  // long past the pause: its end time has passed too
    tick();
    tick();
    EXPECT_TRUE(bands().empty());
    EXPECT_EQ(manager()->getRepeatList()->count(), 0u);
}

// A shown notice is due again at showing time + run time + pause, here 1000 + 12 + 30 = 1042.
// Before that its record waits. From then on the record is removed, and the notice is queued again
// if its end has not passed.
TEST_F(NoticeManagerTest, ShownNoticeComesBackAfterRunTimeAndPauseWhileItsEndHasNotPassed) {
    struct Case {
        int end, now;
        bool queued, recordKept;
    } cases[] = {
        {5000, 1041, false, true},  // shown at 1000, 12 s run, 30 s pause: due at 1042
        {5000, 1042, true, false},  {5000, 1200, true, false},
        {1042, 1042, true, false},   // an end time equal to the server time still shows
        {1041, 1042, false, false},  // due, but over: the record is dropped
    };
    for (const Case& c : cases) {
        // Starts every case with a new manager, so that the list counts do not include what the
        // case before left behind.
        NoticeManager::purgeManager();
        Global::instance()->serverTime = 1000;
        manager()->loadWaitNotice(listOf({notice(kLongText, c.end, 30).get()}));
        tick();
        ASSERT_EQ(bands().size(), 1u);
        // The record is written when the band goes on screen, not when it leaves.
        ASSERT_EQ(manager()->getRepeatList()->count(), 1u);
        auto* record = static_cast<Dictionary*>(manager()->getRepeatList()->objectAtIndex(0));
        EXPECT_EQ(record->valueForKey("time")->getString(), "1000");
        // The run time follows from the length of the text: the 120 characters give 12 whole
        // seconds.
        EXPECT_EQ(record->valueForKey("dt")->getString(), "12");
        EXPECT_NE(record->objectForKey("obj"), bands()[0]->getNotice());  // a copy
        // Taking the band off early does not bring the repeat forward, because the due time comes
        // from the record's "time" and "dt".
        bands()[0]->removeFromParent();
        EXPECT_FALSE(manager()->isSystemNoticeShowing());

        Global::instance()->serverTime = c.now;
        tick();
        // One tick moves the due notice into the queue but does not show it yet; that takes the
        // next tick.
        EXPECT_EQ(manager()->getWaitList()->count(), c.queued ? 1u : 0u) << c.end << " at " << c.now;
        EXPECT_EQ(manager()->getRepeatList()->count(), c.recordKept ? 1u : 0u) << c.end << " at " << c.now;
    }
}

TEST_F(NoticeManagerTest, OneDueRecordIsHandledPerTick) {
    manager()->loadWaitNotice(listOf({notice("a", 9000, 0).get(), notice("b", 9000, 0).get()}));
    tick();
    // Taking "a" off by hand frees the slot for "b", and "b" goes the same way, which leaves two
    // records and nothing on screen.
    bands()[0]->removeFromParent();
    tick();
    bands()[0]->removeFromParent();
    ASSERT_EQ(manager()->getRepeatList()->count(), 2u);
    // Both records are long due at this time, so a queue of one after the next tick shows that
    // they are handled one by one.
    Global::instance()->serverTime = 2000;
    tick();
    ASSERT_EQ(manager()->getWaitList()->count(), 1u);
    // The queue holds finished ShowNoticeLayer objects and not bare records, hence the cast and
    // the way through getNotice().
    EXPECT_EQ(static_cast<ShowNoticeLayer*>(manager()->getWaitList()->objectAtIndex(0))->getNotice()->msg, "a");
    tick();  // "a" goes on screen (with a new record) and "b" is queued behind it
    // A band stays at the head of the queue while it is on screen, so the count includes the
    // visible "a" as well as the waiting "b".
    ASSERT_EQ(manager()->getWaitList()->count(), 2u);
    EXPECT_EQ(static_cast<ShowNoticeLayer*>(manager()->getWaitList()->objectAtIndex(1))->getNotice()->msg, "b");
    ASSERT_EQ(bands().size(), 1u);
    EXPECT_EQ(bands()[0]->getNotice()->msg, "a");
}

// Bands and text notices have separate slots: one tick fills both, while the second text waits
// until the first has gone.
TEST_F(NoticeManagerTest, TextNoticeShowsBesideABandAndTheNextWaitsItsFiveSeconds) {
    // Text notices need the club scene; without one they are dropped, as a later test shows.
    clubScene();
    manager()->addTextNotice("一号");
    manager()->addTextNotice("二号");
    manager()->loadWaitNotice(listOf({notice(kLongText, 9000, 60).get()}));
    tick();
    EXPECT_EQ(bands().size(), 1u);
    ASSERT_EQ(texts().size(), 1u);
    TextNoticeLayer* first = texts()[0];
    EXPECT_EQ(first->getZOrder(), NoticeManager::kNoticeZOrder);
    auto* label = dynamic_cast<LabelTTF*>(first->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "一号");
    // Half of the 1024 width, and 0.855 of the 768 height, which is about 656.6.
    EXPECT_EQ(label->getPosition(), Point(512, 768 * 0.855f));
    EXPECT_TRUE(label->getColor() == Color3B(255, 191, 0));
    EXPECT_FLOAT_EQ(label->getFontSize(), 18);

    // Keeps the layer alive after it has left the scene, since the loop condition and the check
    // after it still use the pointer.
    RefPtr<TextNoticeLayer> held(first);
    int ticks = 0;
    // The bound of 100 ticks, or 10 s, keeps the loop from running on if the notice does not
    // leave.
    while (first->getParent() && ticks < 100) {
        ASSERT_EQ(texts().size(), 1u);
        tick();
        ++ticks;
    }
    // The removal is seen in whole ticks of 0.1 s, so the tolerance is one tick and a little
    // rounding.
    EXPECT_NEAR(ticks * 0.1f, 5.0f, 0.11f);
    EXPECT_FALSE(manager()->getTextList()->containsObject(first));
    tick();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(static_cast<LabelTTF*>(texts()[0]->getChildren()[0])->getString(), "二号");
    // As with the bands, the text on screen is still counted in its list.
    EXPECT_EQ(manager()->getTextList()->count(), 1u);
}

TEST_F(NoticeManagerTest, ReplacingTheSceneFreesBothSlotsForTheNextNotices) {
    clubScene();
    manager()->addTextNotice("一号");
    manager()->addTextNotice("二号");
    manager()->loadWaitNotice(listOf({notice("a", 9000, 60).get(), notice("b", 9000, 60).get()}));
    tick();
    ASSERT_EQ(bands().size(), 1u);
    ASSERT_EQ(texts().size(), 1u);
    clubScene();
    // No tick has run since the scene change apart from its one short frame: the slots are freed
    // by the layers leaving, not by the manager looking again.
    EXPECT_FALSE(manager()->isSystemNoticeShowing());
    EXPECT_FALSE(manager()->isTextNoticeShowing());
    // "a" went with the old scene and is not put back in the queue, so just "b" is left for the
    // next tick.
    EXPECT_EQ(manager()->getWaitList()->count(), 1u);
    EXPECT_EQ(manager()->getTextList()->count(), 1u);
    tick();
    ASSERT_EQ(bands().size(), 1u);
    EXPECT_EQ(bands()[0]->getNotice()->msg, "b");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(static_cast<LabelTTF*>(texts()[0]->getChildren()[0])->getString(), "二号");
}

TEST_F(NoticeManagerTest, TextNoticeWithoutTheClubSceneIsDropped) {
    ASSERT_EQ(Global::instance()->gameScene, nullptr);  // a party or the login: no club scene
    manager()->addTextNotice("派对中");
    // Without a club scene there is no layer to create, and addTextNotice above must cope with
    // this null and queue nothing.
    EXPECT_EQ(TextNoticeLayer::createWithText("派对中"), nullptr);
    EXPECT_EQ(manager()->getTextList()->count(), 0u);
    tick();
    EXPECT_TRUE(texts().empty());
    // A dropped text is not saved up, but the manager goes on working once a club scene is there.
    clubScene();
    manager()->addTextNotice("回来了");
    tick();
    EXPECT_EQ(texts().size(), 1u);
}

TEST_F(NoticeManagerTest, ColourMarqueeDropsEndedRecordsAndGoesWhenNoneRemain) {
    RefPtr<SystemNocie> soon = notice("soon", 1010, 5), later = notice("later", 1030, 5);
    // The RefPtr keeps the marquee readable after it has removed itself from the scene at the end
    // of this test.
    RefPtr<UIColorLayer> marquee(UIColorLayer::create());
    EXPECT_EQ(UIColorLayer::static_pUIColorLayer, marquee.get());
    RefPtr<Array> given(listOf({soon.get(), later.get()}));
    marquee->setInfo(given.get());
    scene()->addChild(marquee.get());
    // The top edge of the marquee lies on the top edge of the 768 high window.
    EXPECT_EQ(marquee->getPositionY() + marquee->getContentSize().height, 768);
    marquee->startMove();
    EXPECT_EQ(marquee->getLabel()->getString(), "soon");
    // The text "0xFFDF00" of the record is split into its red, green and blue bytes.
    EXPECT_TRUE(marquee->getLabel()->getColor() == Color3B(0xFF, 0xDF, 0x00));
    Global::instance()->serverTime = 1020;
    // 201 ticks are 20.1 s, enough for a pass to finish. With the server time at 1020, the end
    // 1010 of "soon" has passed and 1030 of "later" has not.
    for (int i = 0; i < 201; ++i) tick();
    ASSERT_EQ(marquee->getInfo()->count(), 1u);  // "soon" ended
    EXPECT_EQ(marquee->getLabel()->getString(), "later");
    Global::instance()->serverTime = 1040;
    // At 1040 the last record is over too. With nothing left to show, the marquee leaves its
    // parent and clears the static pointer.
    for (int i = 0; i < 201; ++i) tick();
    EXPECT_EQ(marquee->getParent(), nullptr);
    EXPECT_EQ(UIColorLayer::static_pUIColorLayer, nullptr);
    EXPECT_EQ(given->count(), 2u);  // the caller's list is left as it was
}
