// The furniture logic: reading a club's furniture over "getBuilds" into its records, the coverings and the
// candidates a visitor may damage, and the own club shown again without a request.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "club/BuildLogic.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "data/PingLogic.h"
#include "data/SaveUserInfo.h"
#include "guide/NewGuideLogic.h"
#include "support/ClubFixture.h"
#include "support/LogCapture.h"

namespace {

// BuildLogic::create() hands every caller the same logic, so records read in one test would still
// be there in the next. The fixture therefore marks the club unread before each test. A test then
// scripts or borrows the "getBuilds" reply, calls load with an owner id, lets the reply arrive
// through settle, and reads the records back from the logic, the bar and the item layer.
class BuildLogicTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        // With loaded left true, a load of the own club would be served from memory and the
        // scripted reply would never be asked for.
        BuildLogic::create()->loaded = false;
    }
};

// One row for each path through the reader: three coverings in use (1 to 3), a stored wall (4), a
// sound chair (5), a chair damaged by the viewer 10001 (6), one damaged by someone else (7) and a
// stored chair (8). A "p" of 1 means stored, "n" of 1 damaged, and "di" names who did it, -1 for
// nobody.
constexpr const char* kClub = R"({"ret":"0","p":[
 {"i":"1","c":"fl_a","p":"0","x":"0","y":"0","d":"0","n":"0","di":"-1"},
 {"i":"2","c":"wa_a","p":"0","x":"0","y":"0","d":"0","n":"0","di":"-1"},
 {"i":"3","c":"do_a","p":"0","x":"0","y":"0","d":"0","n":"0","di":"-1"},
 {"i":"4","c":"wa_b","p":"1","x":"0","y":"0","d":"0","n":"0","di":"-1"},
 {"i":"5","c":"ch_a","p":"0","x":"4","y":"5","d":"1","n":"0","di":"-1"},
 {"i":"6","c":"ch_a","p":"0","x":"6","y":"5","d":"0","n":"1","di":"10001"},
 {"i":"7","c":"ch_a","p":"0","x":"7","y":"5","d":"0","n":"1","di":"30003"},
 {"i":"8","c":"ch_a","p":"1","x":"0","y":"0","d":"0","n":"0","di":"-1"}]})";

}  // namespace

TEST_F(BuildLogicTest, ReadingTheOwnClubFillsRecordsCoveringsAndCandidates) {
    BuildLogic* logic = BuildLogic::create();
    server.script("getBuilds", kClub);
    logic->load(std::to_string(kOwnId));
    ASSERT_TRUE(settle(1));
    const auto sent = server.requestsNamed("getBuilds");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params(), nlohmann::ordered_json({{"id", "10001"}}));

    EXPECT_TRUE(logic->loaded);
    // The own count takes in everything, coverings and stored items included, while
    // getFrientBuildByID below finds no covering.
    EXPECT_EQ(logic->ownCount(), 8);
    Bar* bar = MapLogic::create()->getMyBar();
    ASSERT_TRUE(bar->floor && bar->wall && bar->door);
    EXPECT_EQ(bar->floor->id, 1);
    EXPECT_EQ(bar->wall->id, 2);
    EXPECT_EQ(bar->door->id, 3);
    // A stored wall is an item, not the covering.
    ASSERT_NE(logic->getFrientBuildByID(4), nullptr);
    EXPECT_EQ(logic->getFrientBuildByID(1), nullptr);
    Building* chair = logic->getFrientBuildByID(5);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->config.type, "chair");
    EXPECT_EQ(chair->x, 4);
    EXPECT_EQ(chair->y, 5);
    EXPECT_EQ(chair->dire, 1);
    // Damaged items count once each and are no candidates; the viewer's own damage is not repairable.
    EXPECT_EQ(logic->getBrokenCount(), 2);
    // Chair 5 is the one candidate: 6 and 7 are damaged already, 4 and 8 are stored, and 1 to 3
    // are coverings.
    EXPECT_EQ(logic->candidateCount(), 1);
    EXPECT_EQ(logic->getFrientBuildByID(6)->repairable, 0);
    EXPECT_EQ(logic->getFrientBuildByID(7)->repairable, 1);
    EXPECT_EQ(logic->getFrientBuildByID(7)->destroyerId, 30003);

    // Shown again: no request, records from memory with oldPack reset.
    logic->getBuildByID(5)->pack = 1;
    // The pack set to 1 above differs from the "p" of 0 in the reply, so an oldPack of 1 proves
    // that the kept record was used and its present pack copied over.
    logic->load(std::to_string(kOwnId));
    ASSERT_TRUE(settle(0));
    EXPECT_EQ(server.requestsNamed("getBuilds").size(), 1u);
    EXPECT_EQ(logic->getBuildByID(5)->oldPack, 1);
}

// A reply can report success in "ret" and still lack the "p" list. It must not count as an empty
// club: loaded stays false, so the next load asks the server again instead of showing no
// furniture.
TEST_F(BuildLogicTest, AReplyWithoutTheListLeavesTheClubUnread) {
    BuildLogic* logic = BuildLogic::create();
    server.script("getBuilds", R"({"ret":"0"})");
    logic->load(std::to_string(kOwnId));
    ASSERT_TRUE(settle(1));
    EXPECT_FALSE(logic->loaded);
    EXPECT_EQ(logic->ownCount(), 0);
    EXPECT_EQ(logic->candidateCount(), 0);
}

// No reply is scripted here, so the counts are those of the bundled data and change with it.
TEST_F(BuildLogicTest, TheBundledReplyHoldsTheReturningPlayersClub) {
    BuildLogic* logic = BuildLogic::create();
    logic->load(std::to_string(kOwnId));
    ASSERT_TRUE(settle(1));
    EXPECT_TRUE(logic->loaded);
    EXPECT_EQ(logic->ownCount(), 19);
    EXPECT_EQ(logic->getBrokenCount(), 1);
}

TEST_F(BuildLogicTest, TheOwnClubShowsItsFurnitureOnTheItemLayer) {
    testsupport::LogCapture log;
    server.script("getBuilds", kClub);
    showClub();
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(server.requestsNamed("getBuilds").size(), 1u);
    // Three chairs stand in the club: the stored wall and chair stay in the depot, the coverings go to the club.
    EXPECT_TRUE(log.contains("item layer: 3 items placed"));
    // Chairs 5, 6 and 7 make the three: damage does not take an item off the floor. Counting the
    // layer's children checks the logged number against the nodes really added.
    EXPECT_EQ(childrenOf<ItemObject>(Global::instance()->itemObjectLayer).size(), 3u);
}

TEST_F(BuildLogicTest, TheBundledServerAnswersAFriendsClubByItsId) {
    std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/files/json/all.json");
    std::ostringstream bundle;
    bundle << in.rdbuf();
    ASSERT_TRUE(loadConfig(bundle.str()));
    BuildLogic* logic = BuildLogic::create();
    // The own club is read first so that there are own records which the friend's reply could
    // wrongly overwrite.
    logic->load(std::to_string(kOwnId));
    ASSERT_TRUE(settle(1));
    visitFriend();
    logic->load(std::to_string(kFriendId));
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(server.requestsNamed("getBuilds")[1].params(), nlohmann::ordered_json({{"id", "20001"}}));
    // The friend's club: seven items stand, one of them damaged by the viewer; the own records stay.
    EXPECT_EQ(logic->candidateCount(), 6);
    EXPECT_EQ(logic->getBrokenCount(), 1);
    ASSERT_NE(logic->getFrientBuildByID(9108), nullptr);
    EXPECT_EQ(logic->getFrientBuildByID(9108)->repairable, 0);
    EXPECT_EQ(logic->ownCount(), 19);
    EXPECT_EQ(MapLogic::create()->getMyBar()->floor->code, "fl03");
}

// The two effects depend on different things. A visit sets the guest interval to 3.0, and the task
// post needs both the own club and level 1: the second row fails on the level, the third on the
// visit.
TEST_F(BuildLogicTest, AReadSetsTheGuestPaceOfAVisitAndTellsOfTheFirstTask) {
    BuildLogic* logic = BuildLogic::create();
    Global* hub = Global::instance();
    hub->clubMode = 1;
    watch("SHOW_NEW_TASK");
    const struct {
        bool visit;
        int level;
        const char* owner;
        float interval;  // 2.0 untouched
        bool newTask;
    } cases[] = {
        {false, 1, "10001", 2.0f, true},
        {false, 2, "10001", 2.0f, false},
        {true, 1, "20001", 3.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.owner) + " at level " + std::to_string(c.level));
        hub->shownOwnerId = c.visit ? kFriendId : kOwnId;
        hub->ownPlayer.res.level = c.level;
        // No row expects a load to set 2.0, so finding it afterwards means the interval was not
        // written.
        hub->guestInterval = 2.0f;
        forgetPosts();
        // The first row leaves the own club loaded, and without this reset the second would send
        // no request and the wait below would fail.
        logic->loaded = false;
        // Requests add up over the rows, so the count is taken before load and the wait ends once
        // it has grown.
        const std::size_t before = server.requestsNamed("getBuilds").size();
        server.script("getBuilds", kClub);
        logic->load(c.owner);
        ASSERT_TRUE(deliverUntil([&] { return server.requestsNamed("getBuilds").size() > before; }));
        ASSERT_TRUE(settle(0));
        EXPECT_EQ(server.requestsNamed("getBuilds").back().params(), nlohmann::ordered_json({{"id", c.owner}}));
        EXPECT_FLOAT_EQ(hub->guestInterval, c.interval);
        EXPECT_EQ(posts().size(), c.newTask ? 1u : 0u);
    }
}

// Hooligans outweigh the boost: 300 s of boost alone gives 1.0, but with two hooligans the
// interval is 6.0, the same as without boost. With neither it is 3.0.
TEST_F(BuildLogicTest, BackHomeTheGuestsTakeTheirPaceAndAtMostThreeHooligansComeBack) {
    server.script("getBuilds", kClub);
    showClub();
    ASSERT_TRUE(settle(1));
    Global* hub = Global::instance();
    hub->clubMode = 1;
    const struct {
        int boost, hooligans;
        float interval;
        int back;
    } cases[] = {{0, 0, 3.0f, 0}, {300, 0, 1.0f, 0}, {0, 5, 6.0f, 3}, {300, 2, 6.0f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.boost) + " s of boost, " + std::to_string(c.hooligans) + " hooligans");
        PingLogic::create()->crowdBoost = c.boost;
        hub->hooliganCount = c.hooligans;
        hub->guestInterval = 2.0f;
        // The own club is shown again from the kept records, as on the way home from a visit.
        BuildLogic::create()->load(std::to_string(kOwnId));
        ASSERT_TRUE(settle(0));
        EXPECT_EQ(server.requestsNamed("getBuilds").size(), 1u);
        EXPECT_FLOAT_EQ(hub->guestInterval, c.interval);
        // The cap is written back to the hub: 5 hooligans become 3, and the two over the limit are
        // forgotten.
        EXPECT_EQ(hub->hooliganCount, c.back);
        // The last row expects two after the row before it placed three, so a reload must clear
        // the old hooligans instead of adding to them.
        EXPECT_EQ(childrenOf<HoodlumNPC>(hub->itemObjectLayer).size(), static_cast<std::size_t>(c.back));
    }
    // During the guide nobody comes back, no garbage is asked for, and the guide goes on from its step.
    ASSERT_TRUE(SaveUserInfo::saveGuideIndex(7));
    hub->inGuide = true;
    // Outside the guide a count of 2 brings two hooligans back, as the last row showed, so an
    // empty layer here is the guide's doing.
    hub->hooliganCount = 2;
    // Taken just before the load, so garbage requests made by the rows above do not count.
    const std::size_t garbage = server.requestsNamed("getGarbages").size();
    BuildLogic::create()->load(std::to_string(kOwnId));
    ASSERT_TRUE(settle(0));
    EXPECT_TRUE(childrenOf<HoodlumNPC>(hub->itemObjectLayer).empty());
    EXPECT_EQ(server.requestsNamed("getGarbages").size(), garbage);
    EXPECT_EQ(NewGuideLogic::create()->getStep(), 7);
    EXPECT_EQ(NewGuideLogic::create()->getSubStep(), 701);
}
