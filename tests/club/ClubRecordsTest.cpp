// Furniture, club, mini-game result and song records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/Building.h"
#include "club/DefendMessage.h"
#include "club/Music.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {

// Checks the club's data records on their own, without a scene or a server. Each test builds a
// record directly or from a reply dictionary and compares its fields, which pins down the
// defaults, the way missing keys are read and the exact entries written into requests.
class ClubRecordsTest : public EngineTest {
protected:
    void TearDown() override {
        // The base address is static and would reach later tests, so it is put back after every
        // test.
        Music::setSongServerBase("http://127.0.0.1/song/partySong");
        EngineTest::TearDown();
    }
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// Keeps the dictionary's own order, so comparisons below check the order of the entries as well as
// their values. The cast is unchecked: every value must be an engine::String.
Entries entriesOf(const engine::Dictionary* d) {
    Entries out;
    for (const auto& e : *d) out.emplace_back(e.getStrKey(), static_cast<engine::String*>(e.getObject())->getString());
    return out;
}

}  // namespace

TEST_F(ClubRecordsTest, BuildingStartsNewAndWritesBothRequestForms) {
    Building b;
    EXPECT_EQ(b.id, 0);
    EXPECT_EQ(b.partyNum, -1);
    EXPECT_EQ(b.destroyerId, -1);
    EXPECT_EQ(b.tmpID + b.pack + b.oldPack + b.del + b.x + b.y + b.dire + b.broken + b.repairable, 0);
    EXPECT_EQ(b.code, "");

    b.id = 901;
    b.tmpID = 3;
    b.pack = 1;
    b.oldPack = 0;
    b.x = 12;
    b.y = -2;
    b.dire = 1;
    b.code = "sf1";
    engine::Dictionary* add = b.toAddJson();
    // The add form names the piece by tmpID and has neither id nor oldPack. The save form further
    // down has those two and leaves tmpID out.
    EXPECT_EQ(entriesOf(add), (Entries{{"x", "12"},
                                       {"y", "-2"},
                                       {"tmpID", "3"},
                                       {"code", "sf1"},
                                       {"dire", "1"},
                                       {"pack", "1"},
                                       {"del", "0"},
                                       {"partyNum", "-1"}}));
    EXPECT_EQ(add->retainCount(), 1u);  // the caller's
    add->release();
    // As with the add form, the caller owns the result and has to release it.
    engine::Dictionary* save = b.toSaveJson();
    EXPECT_EQ(entriesOf(save), (Entries{{"id", "901"},
                                        {"x", "12"},
                                        {"y", "-2"},
                                        {"dire", "1"},
                                        {"pack", "1"},
                                        {"oldPack", "0"},
                                        {"del", "0"},
                                        {"code", "sf1"},
                                        {"partyNum", "-1"}}));
    save->release();
}

TEST_F(ClubRecordsTest, BarStartsEmpty) {
    Bar bar;
    EXPECT_EQ(bar.col, 0);
    EXPECT_EQ(bar.row, 0);
    EXPECT_EQ(bar.sceneLevel, 0);
    // The list of furniture exists from the start and is merely empty, whereas floor, door and
    // wall are null until they are set. Code may walk builds without a check but not use the other
    // three.
    ASSERT_TRUE(bar.builds);
    EXPECT_EQ(bar.builds->count(), 0u);
    EXPECT_FALSE(bar.floor);
    EXPECT_FALSE(bar.door);
    EXPECT_FALSE(bar.wall);
}

TEST_F(ClubRecordsTest, MiniGameResultFromItsReply) {
    DefendMessage* blank = DefendMessage::create();
    EXPECT_EQ(blank->coins, 0);
    EXPECT_EQ(blank->experience, 0);
    EXPECT_EQ(blank->itemPicture, "");
    EXPECT_EQ(blank->itemName, "");
    EXPECT_FALSE(blank->won);

    // A missing key reads as 0, and a null dictionary gives the same blank result as an empty one.
    // Winning is not tied to "1": a win of "2" counts too.
    struct Case {
        engine::Dictionary* p;
        int coins;
        int xp;
        bool won;
    } cases[] = {
        {replyDict({{"coins", "2000"}, {"xp", "10"}, {"win", "1"}}), 2000, 10, true},
        {replyDict({{"coins", "0"}, {"xp", "3"}, {"win", "0"}}), 0, 3, false},
        {replyDict({{"win", "2"}}), 0, 0, true},
        {replyDict({}), 0, 0, false},
        {nullptr, 0, 0, false},
    };
    for (const Case& c : cases) {
        DefendMessage* m = DefendMessage::create(c.p);
        EXPECT_EQ(m->coins, c.coins);
        EXPECT_EQ(m->experience, c.xp);
        EXPECT_EQ(m->won, c.won);
    }
}

TEST_F(ClubRecordsTest, SongsFromTheTableAndFromTheLocalList) {
    // The base has no slash at its end. The song's address is the base, a slash, the code and
    // ".mp3", so gmusic1 ends up as .../partySong/gmusic1.mp3.
    Music::setSongServerBase("http://songs.example.net/song/partySong");
    Music* table = Music::createMusicDict(
        replyDict({{"name", "夜色"}, {"author", "DJ K"}, {"code", "gmusic1"}, {"time", "168"}, {"cash", "5"}}));
    EXPECT_EQ(table->name, "夜色");
    EXPECT_EQ(table->author, "DJ K");
    EXPECT_EQ(table->code, "gmusic1");
    EXPECT_EQ(table->source, "http://songs.example.net/song/partySong/gmusic1.mp3");
    EXPECT_EQ(table->playTime, 168);
    EXPECT_EQ(table->price, 5);
    EXPECT_EQ(table->number, 0);
    EXPECT_EQ(table->extraText, "");
    EXPECT_EQ(table->flag, 0);

    // A local song takes its source as given and doesn't build it from the code. Keys that are
    // absent leave empty texts and a price of 0.
    Music* local = Music::createMusicBendiDict(
        replyDict({{"code", "bg_Main"}, {"time", "168"}, {"source", "/data/music/bg_Main.mp3"}}));
    EXPECT_EQ(local->source, "/data/music/bg_Main.mp3");
    EXPECT_EQ(local->name, "");
    EXPECT_EQ(local->author, "");
    EXPECT_EQ(local->price, 0);

    local->setSource("http://x/y.mp3");
    // Setting the code leaves the source alone, so whoever changes one must set the other as well.
    local->setCode("y");
    EXPECT_EQ(local->source, "http://x/y.mp3");
    EXPECT_EQ(local->code, "y");
}
