// Event titles and the activity-point counters read from their replies.
#include <gtest/gtest.h>

#include "events/Active.h"
#include "events/EventTitle.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {
// These tests build EventTitle and Active records from reply dictionaries whose values are all
// strings and check the typed fields that come out. EventTitle composes its period text from the
// open and close times, while Active reads numbered counters. The ownership test joins the two
// types, with a title holding an Active as its info.
class EventRecordsTest : public EngineTest {};
}  // namespace

TEST_F(EventRecordsTest, TitlePeriodFollowsTheCloseTime) {
    struct Case {
        engine::Dictionary* entry;
        // A missing close time and an empty one differ: the first gives the permanent text, the
        // second keeps the open time with nothing after the joining word.
        const char* period;
    } cases[] = {
        {replyDict({{"openTimeStr", "5月1日"}, {"closeTimeStr", "5月7日"}}), "5月1日至5月7日"},
        {replyDict({{"openTimeStr", "5月1日"}}), "永久"},
        {replyDict({{"openTimeStr", "5月1日"}, {"closeTimeStr", ""}}), "5月1日至"},
        {replyDict({}), "永久"},
    };
    for (const Case& c : cases) EXPECT_EQ(EventTitle::create(c.entry)->period, c.period);

    EventTitle* t = EventTitle::create(replyDict({{"countValue", "7"}, {"name", "狂欢"}, {"describe", "每日"}}));
    EXPECT_EQ(t->countValue, 7);
    EXPECT_EQ(t->name, "狂欢");
    EXPECT_EQ(t->describe, "每日");
    EXPECT_FALSE(t->info);

    EventTitle* blank = EventTitle::create();
    EXPECT_EQ(blank->countValue, 0);
    EXPECT_EQ(blank->period, "");
}

TEST_F(EventRecordsTest, TitleHoldsItsDetails) {
    engine::RefPtr<EventTitle> t = EventTitle::create();
    Active* a = Active::create(replyDict({}));
    t->info = a;
    // The pool drops its reference to both objects, so the title survives through the RefPtr and
    // the record through info.
    engine::AutoreleasePool::getInstance()->clear();  // only the title holds the record now
    EXPECT_EQ(t->info.get(), a);
    EXPECT_EQ(static_cast<Active*>(t->info.get())->k1, 0);
}

TEST_F(EventRecordsTest, ActiveReadsTwentyCounters) {
    Active* a = Active::create(
        replyDict({{"k1", "3"}, {"k9", "-1"}, {"k15", "40"}, {"t1", "1"}, {"t5", "1"}, {"k16", "99"}, {"t0", "7"}}));
    // Absent keys must read 0, and the k16 and t0 entries must not shift or fill a neighbour.
    const std::pair<int, int> ks[] = {{a->k1, 3},  {a->k2, 0},  {a->k3, 0},  {a->k4, 0},  {a->k5, 0},
                                      {a->k6, 0},  {a->k7, 0},  {a->k8, 0},  {a->k9, -1}, {a->k10, 0},
                                      {a->k11, 0}, {a->k12, 0}, {a->k13, 0}, {a->k14, 0}, {a->k15, 40}};
    for (std::size_t i = 0; i < std::size(ks); ++i) EXPECT_EQ(ks[i].first, ks[i].second) << "k" << i + 1;
    const std::pair<int, int> ts[] = {{a->t1, 1}, {a->t2, 0}, {a->t3, 0}, {a->t4, 0}, {a->t5, 1}};
    for (std::size_t i = 0; i < std::size(ts); ++i) EXPECT_EQ(ts[i].first, ts[i].second) << "t" << i + 1;

    Active* none = Active::create(nullptr);
    EXPECT_EQ(none->k15 + none->t5, 0);
}
