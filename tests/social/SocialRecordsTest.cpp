// Friend, letter, ranking and system-mail records read from reply dictionaries, a letter's parameters, and the friend sort orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"
#include "social/Rank.h"
#include "social/SystemMsg.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {

// Feeds string dictionaries to the create functions of Neighbor, NeighborRequest, Rank and
// SystemMsg, then compares the resulting fields with what the text should parse to. Full, partial,
// empty and null input are covered, because the record types differ in what they fall back to. A
// create or toDict result comes with a reference that the caller must release or adopt, and
// several tests check the retain count for that. The later tests also cover the way back from a
// letter to request parameters, the two friend sort predicates, and ranking lines that went
// through the JSON decoder instead of being built by hand.
class SocialRecordsTest : public EngineTest {};

}  // namespace

// Numbers arrive as text and are parsed into integer fields, while names, places and picture names
// are kept as they came. The dictionary has one entry per key so that a misspelt or dropped key
// shows up as one failing line.
TEST_F(SocialRecordsTest, NeighborReadsEveryKey) {
    engine::RefPtr<Neighbor> n;
    {
        Neighbor* raw = Neighbor::create(replyDict({
            {"id", "5021"},
            {"level", "12"},
            {"degree", "340"},
            {"nickName", "阿杰"},
            {"icon", "head_5021"},
            {"coins", "88000"},
            {"employerID", "77"},
            {"hiredTime", "1700000000"},
            {"gender", "1"},
            {"city", "杭州"},
            {"province", "浙江"},
            {"attire", "n3"},
            {"loginTime", "1699999000"},
            {"dis", "350"},
            {"vip", "2"},
            {"visited", "1"},
            {"signText", "hi"},
        }));
        n = raw;
        // The smart pointer took its own reference on assignment, so the one from create has to
        // go. Afterwards the count is 1, which the next check confirms; without the release the
        // record would outlive the test.
        raw->release();  // the caller's reference
    }
    EXPECT_EQ(n->retainCount(), 1u);
    EXPECT_EQ(n->id, 5021);
    EXPECT_EQ(n->level, 12);
    EXPECT_EQ(n->degree, 340);
    EXPECT_EQ(n->nickName, "阿杰");
    EXPECT_EQ(n->icon, "head_5021");
    // The dictionary has no key of its own for headIcon: the one "icon" entry fills both fields.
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
    // No entry is named after this field, so it stays at 0 even though its neighbour "dis" was
    // read.
    EXPECT_EQ(n->origin, 0);
    EXPECT_EQ(n->vip, 2);
    EXPECT_EQ(n->visited, 1);
    EXPECT_EQ(n->signText, "hi");
}

TEST_F(SocialRecordsTest, NeighborWithMissingKeys) {
    // Only the keys the server always sends; the optional ones read as 0 and empty.
    Neighbor* n = Neighbor::create(replyDict({{"id", "9"},
                                              {"level", "3x"},
                                              {"degree", ""},
                                              {"nickName", "N"},
                                              {"icon", "i"},
                                              {"coins", "-5"},
                                              {"employerID", "-1"},
                                              {"hiredTime", "0"}}));
    // Parsing stops at the first character that is not part of a number, so "3x" gives 3. A key
    // that is present but empty gives 0 and not an error.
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
        // An empty dictionary and a null pointer both yield a usable record, so callers get an
        // object to release either way. Level 1 and the two -1 ids come from the constructor.
        // Compare the letter below, where missing ids are overwritten with 0.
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

// The predicates take engine::Ref pointers, so the list holds base pointers and every check casts
// back. The vip order is descending and the level order ascending.
TEST_F(SocialRecordsTest, SortOrders) {
    struct Shape {
        int vip;
        int level;
    };
    // The sorted list holds bare pointers, so these smart pointers are what keeps the records
    // alive once the loop has released its own reference. Dropping this vector would leave the
    // list dangling.
    std::vector<engine::RefPtr<Neighbor>> keep;
    std::vector<engine::Ref*> list;
    // The values make both sorts do real work. By vip the order becomes 2, 1, 0, which leaves the
    // levels at 1, 9, 5, so the level sort still has to move the last two.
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

    // An array is a Ref but not a Neighbor. The predicates must answer false for such an object,
    // and it is passed once as the left and once as the right operand.
    engine::Ref* other = engine::Array::create();
    EXPECT_FALSE(Neighbor::equalNeighborVip(other, list[0]));
    EXPECT_FALSE(Neighbor::equalNeighborLevel(list[0], other));
}

// The attachment list arrives as JSON inside a string, and that text is kept unchanged in
// itemsText. The dictionary has no entries for del and origin, so both stay at 0.
TEST_F(SocialRecordsTest, LetterReadsItsKeys) {
    NeighborRequest* r = NeighborRequest::create(replyDict({
        {"id", "31"},
        {"sender", "5021"},
        {"senderName", "阿杰"},
        {"senderHead", "head_5021"},
        {"receiver", "1024"},
        {"type", "1"},
        {"msg", "送你的"},
        {"createTime", "1700000100"},
        {"items", R"([{"code":"item11","type":"1"}])"},
        {"giftReturn", "1"},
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
    // A letter made without a reply has -1 for its ids and already owns an empty item array. Code
    // that counts or serialises the items can therefore do so before anything was read.
    NeighborRequest fresh;
    EXPECT_EQ(fresh.id, -1);
    EXPECT_EQ(fresh.sender, -1);
    EXPECT_EQ(fresh.receiver, -1);
    ASSERT_TRUE(fresh.items);
    EXPECT_EQ(fresh.items->count(), 0u);

    // Reading a reply replaces the constructor's ids: a missing id or sender becomes 0, not -1.
    // Code that tests for an unset letter has to allow for both values.
    NeighborRequest* r = NeighborRequest::create(replyDict({{"items", ""}, {"type", "2"}}));
    // Empty item text is turned into "[]", so the field holds valid JSON afterwards. The null
    // reply further down gives the same text.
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

// The text and the array differ on purpose here: itemsText keeps all three entries, while items
// holds one dictionary made from the first, item11. A count taken from items says nothing about
// how many were sent.
TEST_F(SocialRecordsTest, LetterKeepsOnlyTheFirstListedItem) {
    const char* listed = R"([{"code":"item11","type":"1"},{"code":"item12","type":"1"},{"code":"item21","type":"1"}])";
    NeighborRequest* r = NeighborRequest::create(replyDict({{"id", "40"}, {"items", listed}}));
    EXPECT_EQ(r->itemsText, listed);
    ASSERT_EQ(r->items->count(), 1u);
    // The array hands out base pointers, so the cast both checks that the entry was parsed into a
    // dictionary and gives access to its keys. The assertion after it stops the test before a null
    // is used.
    const auto* first = dynamic_cast<const engine::Dictionary*>(r->items->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->valueForKey("code")->getString(), "item11");
    EXPECT_EQ(first->valueForKey("type")->getString(), "1");
    r->release();
}

TEST_F(SocialRecordsTest, LetterParametersAreTextsOfItsFields) {
    // Collects the texts in a fixed key order, so the comparison below does not depend on how the
    // dictionary orders its entries.
    auto textsOf = [](const engine::Dictionary* d) {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const char* key : {"id", "sender", "receiver", "type", "msg", "items", "giftReturn", "del"})
            texts.emplace_back(key, d->valueForKey(key)->getString());
        return texts;
    };
    NeighborRequest fresh;
    // The caller owns what toDict returns. Adopting takes over that reference without adding one,
    // hence the count of 1.
    engine::RefPtr<engine::Dictionary> empty = engine::adopt(fresh.toDict());
    EXPECT_EQ(empty->retainCount(), 1u);
    EXPECT_EQ(empty->count(), 8u);  // name, head, time, item text and origin stay home
    // The expected item text comes from the same serialiser, so this list does not fix its
    // spacing. The parse that follows makes sure that the text really is an empty JSON array.
    const std::vector<std::pair<std::string, std::string>> freshTexts = {
        {"id", "-1"},        {"sender", "-1"}, {"receiver", "-1"},
        {"type", "0"},       {"msg", ""},      {"items", JsonDictCodec::serializeDictionary(engine::Array::create())},
        {"giftReturn", "0"}, {"del", "0"}};
    EXPECT_EQ(textsOf(empty.get()), freshTexts);
    EXPECT_EQ(nlohmann::ordered_json::parse(empty->valueForKey("items")->getString()), nlohmann::ordered_json::array());

    NeighborRequest* read =
        NeighborRequest::create(replyDict({{"id", "31"},
                                           {"sender", "5021"},
                                           {"senderName", "阿杰"},
                                           {"receiver", "1024"},
                                           {"type", "1"},
                                           {"msg", "送你的"},
                                           {"items", R"([{"code":"item11","type":"1"},{"code":"item12","type":"1"}])"},
                                           {"giftReturn", "0"},
                                           {"createTime", "1700000100"}}));
    // Both fields are set by hand because the reply has no entries for them. Only del turns up in
    // the parameters; the count stays at 8 with origin set.
    read->del = 1;
    read->origin = 3;
    engine::RefPtr<engine::Dictionary> params = engine::adopt(read->toDict());
    EXPECT_EQ(params->count(), 8u);
    EXPECT_EQ(params->valueForKey("id")->getString(), "31");
    EXPECT_EQ(params->valueForKey("sender")->getString(), "5021");
    EXPECT_EQ(params->valueForKey("receiver")->getString(), "1024");
    EXPECT_EQ(params->valueForKey("type")->getString(), "1");
    EXPECT_EQ(params->valueForKey("msg")->getString(), "送你的");
    EXPECT_EQ(params->valueForKey("giftReturn")->getString(), "0");
    EXPECT_EQ(params->valueForKey("del")->getString(), "1");
    // Only the letter's one item goes back.
    EXPECT_EQ(nlohmann::ordered_json::parse(params->valueForKey("items")->getString()),
              nlohmann::ordered_json::parse(R"([{"code":"item11","type":"1"}])"));
    read->release();
}

TEST_F(SocialRecordsTest, RankLineReadsItsKeysAndOwnsItsPlayer) {
    auto* nei = replyDict({{"id", "30001"},
                           {"level", "40"},
                           {"degree", "98000"},
                           {"nickName", "夜王"},
                           {"icon", "head_30001_5.png"},
                           {"coins", "900000"},
                           {"employerID", "-1"},
                           {"hiredTime", "0"}});
    auto* line = replyDict({{"id", "30001"},
                            {"nickName", "夜王"},
                            {"head", "head_30001_5.png"},
                            {"attire", "n006"},
                            {"num", "12.9"},
                            {"no", "1"}});
    // The player is a dictionary nested in the line, so it is added as an object after the plain
    // text entries.
    line->setObject(nei, "nei");
    engine::RefPtr<Rank> rank = engine::adopt(Rank::create(line));
    EXPECT_EQ(rank->retainCount(), 1u);
    EXPECT_EQ(rank->id, 30001);
    EXPECT_EQ(rank->nickName, "夜王");
    EXPECT_EQ(rank->head, "head_30001_5.png");
    EXPECT_EQ(rank->attire, "n006");
    EXPECT_EQ(rank->num, 12);
    EXPECT_EQ(rank->no, 1);
    ASSERT_TRUE(rank->nei);
    EXPECT_EQ(rank->nei->retainCount(), 1u);  // the line's own
    EXPECT_EQ(rank->nei->level, 40);
    EXPECT_EQ(rank->nei->headIcon, "head_30001_5.png");

    // The ranked value as the server writes it: a whole part only, never wrapped.
    struct Case {
        const char* num;
        int expected;
    };
    // The fraction is cut towards zero, so "-4.5" gives -4 and not -5. Exponents are understood,
    // and 1e12 is held at the largest 32-bit integer instead of overflowing. These lines carry no
    // "nei" entry, which also shows that a missing player is replaced by a default one.
    for (const Case& c :
         {Case{"30", 30}, Case{"98000.7", 98000}, Case{"-4.5", -4}, Case{"", 0}, Case{"1e12", 2147483647}}) {
        engine::RefPtr<Rank> r = engine::adopt(Rank::create(replyDict({{"num", c.num}})));
        EXPECT_EQ(r->num, c.expected) << c.num;
        ASSERT_TRUE(r->nei) << "a line without its player still holds one";
        EXPECT_EQ(r->nei->id, -1);
    }
}

// The attachment stays as raw text at this stage: icon and num remain empty and 0 although the
// text names a count of 2.
TEST_F(SocialRecordsTest, SystemMailReadsItsKeys) {
    engine::RefPtr<SystemMsg> mail =
        engine::adopt(SystemMsg::create(replyDict({{"id", "611"},
                                                   {"msg", "系统补偿"},
                                                   {"fujian", R"({"code":"item21","type":"3","num":"2"})"},
                                                   {"createTime", "4102444800"},
                                                   {"type", "1"}})));
    EXPECT_EQ(mail->retainCount(), 1u);
    EXPECT_EQ(mail->id, 611);
    EXPECT_EQ(mail->msg, "系统补偿");
    EXPECT_EQ(mail->fujian, R"({"code":"item21","type":"3","num":"2"})");
    // The value exceeds 2147483647, so a signed 32-bit field could not hold it.
    EXPECT_EQ(mail->createTime, 4102444800);  // past 2038
    EXPECT_EQ(mail->type, 1);
    EXPECT_EQ(mail->icon, "");
    EXPECT_EQ(mail->num, 0);

    // With no reply the id reads 0, unlike a Neighbor, which would give -1.
    engine::RefPtr<SystemMsg> bare = engine::adopt(SystemMsg::create(nullptr));
    EXPECT_EQ(bare->id, 0);
    EXPECT_EQ(bare->type, 0);
    EXPECT_EQ(bare->fujian, "");
}

// Ranking lines read from a parsed reply, keys in any order, as the ranking request hands its list on.
TEST_F(SocialRecordsTest, RankLinesFromAReplyReadEveryField) {
    // The rows go from regular to broken: the first is complete, the second has its keys in
    // reverse order, and the third has an object where the id belongs and a string where the
    // player belongs. The reply is held for the whole test while its rows are read.
    engine::RefPtr<engine::Dictionary> reply(JsonDictCodec::deserializeObject(R"({"list":[
        {"id":"30001","nickName":"夜王","head":"head101.png","attire":"n002","num":"98000.7","no":"1",
         "nei":{"id":"30001","level":"40","degree":"98000","nickName":"夜王","icon":"head_30001_5.png","coins":"900000",
                "employerID":"77","hiredTime":"1700000000","gender":"1","city":"杭州","province":"浙江","attire":"n3",
                "loginTime":"1699999000","dis":"350","vip":"2","visited":"1","signText":"hi"}},
        {"no":"2","nei":{"nickName":"p2","id":"30002"},"num":"-4.5","attire":"","head":"h2","nickName":"p2","id":"30002"},
        {"id":{"x":"1"},"nickName":"p3","nei":"30003","no":"3x","num":"1e12"}]})"));
    ASSERT_TRUE(reply);
    const engine::Array* list = ReplyValues::arrayIn(reply.get(), "list");
    ASSERT_NE(list, nullptr);
    std::vector<engine::RefPtr<Rank>> lines;
    for (engine::Ref* row : *list) lines.push_back(engine::adopt(Rank::create(dynamic_cast<engine::Dictionary*>(row))));
    // Guards the fixed indexes 0 to 2 used from here on.
    ASSERT_EQ(lines.size(), 3u);

    struct Expected {
        int id;
        const char* nickName;
        const char* head;
        const char* attire;
        int num;
        int no;
    };
    // In the third row the id is an object and reads as 0, the absent head and attire read as
    // empty, "3x" gives 3, and 1e12 stops at the integer limit.
    const Expected expected[] = {{30001, "夜王", "head101.png", "n002", 98000, 1},
                                 {30002, "p2", "h2", "", -4, 2},
                                 {0, "p3", "", "", 2147483647, 3}};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->id, expected[i].id);
        EXPECT_EQ(lines[i]->nickName, expected[i].nickName);
        EXPECT_EQ(lines[i]->head, expected[i].head);
        EXPECT_EQ(lines[i]->attire, expected[i].attire);
        EXPECT_EQ(lines[i]->num, expected[i].num);
        EXPECT_EQ(lines[i]->no, expected[i].no);
        ASSERT_TRUE(lines[i]->nei);
    }
    const Neighbor& full = *lines[0]->nei;
    EXPECT_EQ(full.id, 30001);
    EXPECT_EQ(full.level, 40);
    EXPECT_EQ(full.degree, 98000);
    EXPECT_EQ(full.nickName, "夜王");
    EXPECT_EQ(full.icon, "head_30001_5.png");
    EXPECT_EQ(full.headIcon, "head_30001_5.png");
    EXPECT_EQ(full.coins, 900000);
    EXPECT_EQ(full.employerID, 77);
    EXPECT_EQ(full.hiredTime, 1700000000);
    EXPECT_EQ(full.gender, 1);
    EXPECT_EQ(full.city, "杭州");
    EXPECT_EQ(full.province, "浙江");
    EXPECT_EQ(full.attire, "n3");
    EXPECT_EQ(full.loginTime, 1699999000);
    EXPECT_EQ(full.dis, 350);
    EXPECT_EQ(full.vip, 2);
    EXPECT_EQ(full.visited, 1);
    EXPECT_EQ(full.signText, "hi");
    // A short player record keeps the made values of what it lacks; a player that is not a record is an empty one.
    EXPECT_EQ(lines[1]->nei->id, 30002);
    EXPECT_EQ(lines[1]->nei->nickName, "p2");
    EXPECT_EQ(lines[1]->nei->level, 1);
    EXPECT_EQ(lines[1]->nei->employerID, -1);
    // The string "30003" is not taken as the player's id; the record keeps its default of -1.
    EXPECT_EQ(lines[2]->nei->id, -1);
    EXPECT_EQ(lines[2]->nei->nickName, "");
}
