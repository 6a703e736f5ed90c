// The party records: a listed party, a room guest and the player's announcement, read from dictionaries of texts.
#include <gtest/gtest.h>

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"
#include "party/JoinPartyObject.h"
#include "party/Party.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"
#include "support/ReplyDict.h"

namespace {

// Checks how the party records turn dictionaries of texts into typed fields and back. Each test
// builds a record from JSON text or from replyDict pairs and compares its fields. For the two
// records that are also sent out, it looks at the dictionary they produce, either key by key or
// serialised next to an expected one. The hub is shared by the whole process, so it is reset after
// every test.
class PartyRecordsTest : public EngineTest {
protected:
    // The configuration reader reaches the hub for its folder.
    void TearDown() override {
        EngineTest::TearDown();
        // Without this, the next test would find the hub, and whatever was loaded into it, left
        // over from this one.
        Singletons::resetAll();
    }
};

// Lets a test write a record as JSON, which is needed for nested lists such as the drinks.
engine::Dictionary* json(const char* text) { return JsonDictCodec::deserializeObject(text); }

// A missing key, or a value that is not a String, gives "<absent>", so it cannot pass for a text
// that is present but empty.
std::string textAt(const engine::Dictionary* d, const char* key) {
    const auto* s = dynamic_cast<const engine::String*>(d->objectForKey(key));
    return s ? s->getString() : "<absent>";
}

}  // namespace

TEST_F(PartyRecordsTest, PartyReadsEveryKeyAndItsDrinksAsLines) {
    // Has to stand before the party is created, because the drink names are looked up by code
    // while the record is read.
    testsupport::LoadedConfig config(
        R"({"lang": [{"code": "beer1", "name": "啤酒"}, {"code": "rum2", "name": "朗姆"}]})");
    engine::RefPtr<Party> p = engine::adopt(Party::create(json(R"({
        "objID": "7301", "name": "周末派对", "createTime": "1700000000", "password": "abc", "city": "武汉市",
        "theme": "2", "style": "3", "playerName": "夜店老板", "durationBySeconds": "7200",
        "objIDByPlayer": "10001", "maxPlayerNumber": "50", "curNum": "12", "serverIP": "10.0.0.5",
        "serverPort": "9100", "col": "20", "row": "18", "sceneLevel": "4", "isFree": "1", "system": "true",
        "lhj": "1", "dcj": "0", "icon": "head_10001_2.png", "vip": "3",
        "drinks": [{"code": "beer1", "level": "3"}, {"code": "rum2", "level": "1"}]})")));
    // create() hands its reference to the caller; once adopted it is the only one, so the record
    // goes when p does.
    EXPECT_EQ(p->retainCount(), 1u);
    // Every value arrives as text, numbers included, and is converted on reading.
    EXPECT_EQ(p->objID, 7301);
    EXPECT_EQ(p->name, "周末派对");
    EXPECT_EQ(p->createTime, 1700000000);
    EXPECT_EQ(p->password, "abc");
    EXPECT_EQ(p->city, "武汉市");
    EXPECT_EQ(p->theme, 2);
    EXPECT_EQ(p->style, 3);
    EXPECT_EQ(p->playerName, "夜店老板");
    EXPECT_EQ(p->durationBySeconds, 7200);
    EXPECT_EQ(p->objIDByPlayer, 10001);
    EXPECT_EQ(p->maxPlayerNumber, 50);
    EXPECT_EQ(p->curNum, 12);
    EXPECT_EQ(p->serverIP, "10.0.0.5");
    EXPECT_EQ(p->serverPort, 9100);
    EXPECT_EQ(p->col, 20);
    EXPECT_EQ(p->row, 18);
    EXPECT_EQ(p->sceneLevel, 4);
    EXPECT_EQ(p->isFree, 1);
    // This flag is written as the word "true", while isFree beside it is a number.
    EXPECT_TRUE(p->system);
    EXPECT_EQ(p->lhj, 1);
    EXPECT_EQ(p->dcj, 0);
    EXPECT_EQ(p->icon, "head_10001_2.png");
    EXPECT_EQ(p->vip, 3);
    // Each drink becomes a line with its number from 1, the configured name and its level in
    // stars. Line breaks stand only between the lines, with none at the end.
    EXPECT_EQ(p->drinks, "1、啤酒(3星)\n2、朗姆(1星)");

    // Absent keys: numbers 0, texts empty, no drink lines, and "system" read as false.
    engine::RefPtr<Party> bare = engine::adopt(Party::create(json(R"({"objID": "9"})")));
    EXPECT_EQ(bare->objID, 9);
    EXPECT_EQ(bare->vip, 0);
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(bare->name + bare->serverIP + bare->drinks, "");
    EXPECT_FALSE(bare->system);
    // A record without an "objID" is read as well. A single drink gives one line without a line
    // break.
    engine::RefPtr<Party> one = engine::adopt(Party::create(json(R"({"drinks": [{"code": "gin", "level": "2"}]})")));
    EXPECT_EQ(one->drinks, "1、gin(2星)") << "an unknown code shows as itself";
}

TEST_F(PartyRecordsTest, AnEmptyPartyGivesTheCreateParameters) {
    Party made;
    EXPECT_TRUE(made.system) << "true until read";
    // The caller owns the dictionary it gets from toSaveJson(), so it has to be adopted.
    engine::RefPtr<engine::Dictionary> params = engine::adopt(made.toSaveJson());
    // Both sides go through the same serialiser, so a surplus or missing key fails the test just
    // as a wrong value does. Here "ds" carries durationBySeconds and "max" carries
    // maxPlayerNumber, with numbers written as texts.
    EXPECT_EQ(JsonDictCodec::serializeDictionary(params.get()),
              JsonDictCodec::serializeDictionary(replyDict({{"ds", "0"},
                                                            {"name", ""},
                                                            {"theme", "0"},
                                                            {"style", "0"},
                                                            {"max", "0"},
                                                            {"password", ""},
                                                            {"city", ""}})));
    made.name = "夜猫";
    made.durationBySeconds = 3600;
    made.maxPlayerNumber = 30;
    made.password = "k9";
    made.city = "上海市";
    made.theme = 1;
    made.style = 2;
    // Saving the same object a second time must show the fields as they are now, not the first
    // result.
    params = engine::adopt(made.toSaveJson());
    EXPECT_EQ(JsonDictCodec::serializeDictionary(params.get()),
              JsonDictCodec::serializeDictionary(replyDict({{"ds", "3600"},
                                                            {"name", "夜猫"},
                                                            {"theme", "1"},
                                                            {"style", "2"},
                                                            {"max", "30"},
                                                            {"password", "k9"},
                                                            {"city", "上海市"}})));
}

// The record is given a seat in every round, and "op" decides whether it is kept.
TEST_F(PartyRecordsTest, AGuestHoldsASeatOnlyWhenSeated) {
    // "op" is the input; it and pl are the values expected in the record afterwards.
    struct Case {
        const char* op;
        int it, pl;
    };
    // The dictionary below says "it" 7 and "pl" 2 each time. Only "op" 12 keeps them; 11 and an
    // empty text both leave 0 and 0.
    for (const Case& c : {Case{"11", 0, 0}, Case{"12", 7, 2}, Case{"", 0, 0}}) {
        SCOPED_TRACE(c.op);
        // Used as a plain pointer without adopting it, unlike the result of Party::create().
        PartyPlayerObject* guest = PartyPlayerObject::create(replyDict({{"attire", "n005"},
                                                                        {"name", "小夜"},
                                                                        {"icon", "head101.png"},
                                                                        {"uid", "20001"},
                                                                        {"lvl", "21"},
                                                                        {"x", "5"},
                                                                        {"y", "9"},
                                                                        {"it", "7"},
                                                                        {"pl", "2"},
                                                                        {"op", c.op},
                                                                        {"vip", "1"},
                                                                        {"cl", "4"}}));
        EXPECT_EQ(guest->it, c.it);
        EXPECT_EQ(guest->pl, c.pl);
        // From here on the values are the same in each round: "op" affects the seat and none of
        // these fields.
        EXPECT_EQ(guest->attire, "n005");
        EXPECT_EQ(guest->name, "小夜");
        EXPECT_EQ(guest->icon, "head101.png");
        EXPECT_EQ(guest->uid, 20001);
        EXPECT_EQ(guest->lvl, 21);
        // The texts "x" and "y" end up together in one position of floating-point numbers.
        EXPECT_FLOAT_EQ(guest->position.x, 5.0f);
        EXPECT_FLOAT_EQ(guest->position.y, 9.0f);
        EXPECT_EQ(guest->vip, 1);
        EXPECT_EQ(guest->cl, 4);
    }
}

TEST_F(PartyRecordsTest, TheAnnouncementCarriesItsThreeTexts) {
    // A null dictionary is accepted and gives a record whose texts are empty.
    engine::Dictionary* empty = JoinPartyObject::createWith(nullptr)->commitData();
    // Two bare bars mean that all three keys are written even when empty; a key left out would
    // show as "<absent>".
    EXPECT_EQ(textAt(empty, "pid") + "|" + textAt(empty, "uid") + "|" + textAt(empty, "uname"), "||");

    JoinPartyObject* join =
        JoinPartyObject::createWith(replyDict({{"pid", "7301"}, {"uid", "10001"}, {"uname", "夜店老板"}}));
    engine::Dictionary* sent = join->commitData();
    // The texts come out under the same keys they were read from.
    EXPECT_EQ(textAt(sent, "pid") + "|" + textAt(sent, "uid") + "|" + textAt(sent, "uname"), "7301|10001|夜店老板");
    // Changed after a first commitData(), to show that a later call picks up the new values.
    join->setUname("新名字");
    join->setPid("8");
    // The name comes first in the joined text, then the new pid "8".
    EXPECT_EQ(textAt(join->commitData(), "uname") + textAt(join->commitData(), "pid"), "新名字8");
}
