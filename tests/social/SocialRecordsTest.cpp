// Friend and letter records read from reply dictionaries, and the friend sort orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {

class SocialRecordsTest : public EngineTest {};

}  // namespace

TEST_F(SocialRecordsTest, NeighborReadsEveryKey) {
    engine::RefPtr<Neighbor> n;
    {
        Neighbor* raw = Neighbor::create(replyDict({
            {"id", "5021"}, {"level", "12"}, {"degree", "340"}, {"nickName", "阿杰"}, {"icon", "head_5021"},
            {"coins", "88000"}, {"employerID", "77"}, {"hiredTime", "1700000000"}, {"gender", "1"},
            {"city", "杭州"}, {"province", "浙江"}, {"attire", "n3"}, {"loginTime", "1699999000"},
            {"dis", "350"}, {"vip", "2"}, {"visited", "1"}, {"signText", "hi"},
        }));
        n = raw;
        raw->release();  // the caller's reference
    }
    EXPECT_EQ(n->retainCount(), 1u);
    EXPECT_EQ(n->id, 5021);
    EXPECT_EQ(n->level, 12);
    EXPECT_EQ(n->degree, 340);
    EXPECT_EQ(n->nickName, "阿杰");
    EXPECT_EQ(n->icon, "head_5021");
    EXPECT_EQ(n->headIcon, "head_5021");
    EXPECT_EQ(n->coins, 88000);
    EXPECT_EQ(n->employerID, 77);
    EXPECT_EQ(n->hiredTime, 1700000000);
    EXPECT_EQ(n->gender, 1);
    EXPECT_EQ(n->city, "杭州");
    EXPECT_EQ(n->province, "浙江");
    EXPECT_EQ(n->attire, "n3");
    EXPECT_EQ(n->loginTime, 1699999000);
    EXPECT_EQ(n->dis, 350);
    EXPECT_EQ(n->origin, 0);
    EXPECT_EQ(n->vip, 2);
    EXPECT_EQ(n->visited, 1);
    EXPECT_EQ(n->signText, "hi");
}

TEST_F(SocialRecordsTest, NeighborWithMissingKeys) {
    // Only the keys the server always sends; the optional ones read as 0 and empty.
    Neighbor* n = Neighbor::create(replyDict({{"id", "9"}, {"level", "3x"}, {"degree", ""}, {"nickName", "N"},
                                              {"icon", "i"}, {"coins", "-5"}, {"employerID", "-1"},
                                              {"hiredTime", "0"}}));
    EXPECT_EQ(n->level, 3);
    EXPECT_EQ(n->degree, 0);
    EXPECT_EQ(n->coins, -5);
    EXPECT_EQ(n->attire, "");
    EXPECT_EQ(n->vip, 0);
    EXPECT_EQ(n->visited, 0);
    EXPECT_EQ(n->dis, 0);
    EXPECT_EQ(n->gender, 0);
    EXPECT_EQ(n->loginTime, 0);
    EXPECT_EQ(n->city, "");
    EXPECT_EQ(n->province, "");
    EXPECT_EQ(n->signText, "");
    n->release();

    // A reply short of the always-sent keys keeps the constructor's values (no employer 0).
    for (const engine::Dictionary* d : {replyDict({}), static_cast<engine::Dictionary*>(nullptr)}) {
        Neighbor* empty = Neighbor::create(d);
        EXPECT_EQ(empty->id, -1);
        EXPECT_EQ(empty->level, 1);
        EXPECT_EQ(empty->employerID, -1);
        EXPECT_EQ(empty->hiredTime, 0);
        EXPECT_EQ(empty->nickName, "");
        EXPECT_EQ(empty->headIcon, "");
        empty->release();
    }
}

TEST_F(SocialRecordsTest, SortOrders) {
    struct Shape {
        int vip;
        int level;
    };
    std::vector<engine::RefPtr<Neighbor>> keep;
    std::vector<engine::Ref*> list;
    for (Shape s : {Shape{0, 5}, Shape{2, 1}, Shape{1, 9}}) {
        auto* n = new Neighbor();
        n->vip = s.vip;
        n->level = s.level;
        keep.emplace_back(n);
        n->release();
        list.push_back(n);
    }
    std::sort(list.begin(), list.end(), Neighbor::equalNeighborVip);
    EXPECT_EQ(static_cast<Neighbor*>(list[0])->vip, 2);
    EXPECT_EQ(static_cast<Neighbor*>(list[1])->vip, 1);
    EXPECT_EQ(static_cast<Neighbor*>(list[2])->vip, 0);
    std::sort(list.begin(), list.end(), Neighbor::equalNeighborLevel);
    EXPECT_EQ(static_cast<Neighbor*>(list[0])->level, 1);
    EXPECT_EQ(static_cast<Neighbor*>(list[2])->level, 9);

    engine::Ref* other = engine::Array::create();
    EXPECT_FALSE(Neighbor::equalNeighborVip(other, list[0]));
    EXPECT_FALSE(Neighbor::equalNeighborLevel(list[0], other));
}

TEST_F(SocialRecordsTest, LetterReadsItsKeys) {
    NeighborRequest* r = NeighborRequest::create(replyDict({
        {"id", "31"}, {"sender", "5021"}, {"senderName", "阿杰"}, {"senderHead", "head_5021"},
        {"receiver", "1024"}, {"type", "1"}, {"msg", "送你的"}, {"createTime", "1700000100"},
        {"items", R"([{"code":"item11","type":"1"}])"}, {"giftReturn", "1"},
    }));
    EXPECT_EQ(r->id, 31);
    EXPECT_EQ(r->sender, 5021);
    EXPECT_EQ(r->senderName, "阿杰");
    EXPECT_EQ(r->senderHead, "head_5021");
    EXPECT_EQ(r->receiver, 1024);
    EXPECT_EQ(r->type, 1);
    EXPECT_EQ(r->msg, "送你的");
    EXPECT_EQ(r->createTime, 1700000100);
    EXPECT_EQ(r->itemsText, R"([{"code":"item11","type":"1"}])");
    EXPECT_EQ(r->giftReturn, 1);
    EXPECT_EQ(r->del, 0);
    EXPECT_EQ(r->origin, 0);
    r->release();
}

TEST_F(SocialRecordsTest, LetterWithMissingAndEmptyKeys) {
    NeighborRequest fresh;
    EXPECT_EQ(fresh.id, -1);
    EXPECT_EQ(fresh.sender, -1);
    EXPECT_EQ(fresh.receiver, -1);
    ASSERT_TRUE(fresh.items);
    EXPECT_EQ(fresh.items->count(), 0u);

    NeighborRequest* r = NeighborRequest::create(replyDict({{"items", ""}, {"type", "2"}}));
    EXPECT_EQ(r->itemsText, "[]");
    EXPECT_EQ(r->items->count(), 0u);
    EXPECT_EQ(r->type, 2);
    EXPECT_EQ(r->id, 0);
    EXPECT_EQ(r->sender, 0);
    EXPECT_EQ(r->senderName, "");
    EXPECT_EQ(r->msg, "");
    r->release();

    NeighborRequest* none = NeighborRequest::create(nullptr);
    EXPECT_EQ(none->itemsText, "[]");
    none->release();
}
