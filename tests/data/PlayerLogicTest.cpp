// The player logic core: resource deltas, caps, level-ups with their rewards and posts, who is told, and the friend count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/PlayerResoureChange.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "shell/hub/Global.h"
#include "shell/nav/MsgBoxLevelUp.h"
#include "social/Neighbor.h"
#include "support/RecordFields.h"
#include "support/ReplyDict.h"
#include "support/SessionTest.h"

namespace {

// The "reward" values are text that is itself a JSON array, hence the escaped quotes. The tests
// lean on the gaps here: levels 10 and 11 have a reward row, level 12 has a player row but no
// reward, and level 17 has neither. Only item11 has an item row, so ch01 in the level 10 reward
// has no match there.
constexpr const char* kBundle = R"JSON({
  "player": [
    {"level": "9", "xp": "900", "cp": "40", "friends": "20"},
    {"level": "10", "xp": "1000", "cp": "45", "friends": "25"},
    {"level": "11", "xp": "1100", "cp": "50", "friends": "25"},
    {"level": "12", "xp": "1200", "cp": "55", "friends": "30"}
  ],
  "lvReward": [
    {"lv": "10", "reward": "[{\"type\":\"6\",\"code\":\"\",\"num\":\"500\"},{\"type\":\"2\",\"code\":\"item11\",\"num\":\"2\"},{\"type\":\"5\",\"code\":\"\",\"num\":\"7\"},{\"type\":\"4\",\"code\":\"\",\"num\":\"3\"},{\"type\":\"3\",\"code\":\"ch01\",\"num\":\"1\"}]"},
    {"lv": "11", "reward": "[{\"type\":\"2\",\"code\":\"item11\",\"num\":\"1\"}]"}
  ],
  "item": [{"code": "item11", "type": "3", "price": "10"}]
})JSON";

// Counts direct callbacks, so a test can tell them apart from the posts that go through the
// notification center.
class Listener : public PlayerResoureChange {
public:
    void playerResoureChangeCallBack() override { ++calls; }
    int calls = 0;
};

// Runs deltas against the small bundle above and records five kinds of post by name in order of
// arrival. Tests can therefore compare a whole sequence, or clear the list and look at one change
// alone.
class PlayerLogicTest : public SessionTest {
protected:
    // The bundle is loaded after the base set-up and before any change, because level-ups read
    // their rows from it. The lambda copies the name pointer, which stays valid since it points to
    // a string literal.
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(loadConfig(kBundle));
        for (const char* name : {"CHANGE_VIP_LEVEL", "OPEN_ACTIVE", "OPEN_FIRST_RECHARGE", "PLAYER_RESOURE_CHANGE",
                                 "rootwin_resource_auto_update"})
            engine::NotificationCenter::getInstance()->addObserver(
                nullptr, name, [this, name](engine::Ref*) { posts.emplace_back(name); });
    }

    // Applies a delta built from a reply's "r".
    void change(std::initializer_list<std::pair<const char*, const char*>> r) {
        // The tests rely on create() handing back one shared logic: a listener set through one
        // call is reached by a change made through another.
        PlayerLogic* logic = PlayerLogic::create();
        // The delta belongs to the temporary that dict2Res returns, which lives until the end of
        // this statement. Nothing may keep the raw pointer beyond that.
        logic->resourceChange(logic->dict2Res(replyDict(r)).get());
    }

    // Returns a reference into the shared player, so assigning through it sets the state that the
    // next change starts from.
    PlayerRes& own() { return Global::instance()->ownPlayer.res; }

    std::vector<std::string> posts;
};

}  // namespace

// The numbers are nearly all different, so a value read from the wrong key shows up in the joined
// text. A null reply has to give a delta of zeros instead of failing.
TEST_F(PlayerLogicTest, DeltaFromReplyReadsItsThirteenKeys) {
    auto delta = PlayerLogic::create()->dict2Res(replyDict({{"level", "1"},
                                                            {"coins", "-20"},
                                                            {"cash", "3"},
                                                            {"degree", "4"},
                                                            {"partyPoint", "5"},
                                                            {"hp", "6"},
                                                            {"xp", "7"},
                                                            {"hot", "8"},
                                                            {"vipjf", "9"},
                                                            {"vip", "1"},
                                                            {"addCash", "11"},
                                                            {"useCash", "12"},
                                                            {"starlight", "13"},
                                                            {"good", "99"},
                                                            {"charm", "99"}}));
    EXPECT_EQ(joined({delta->level, delta->coins, delta->cash, delta->degree, delta->partyPoint, delta->hp, delta->xp,
                      delta->hot, delta->vipjf, delta->vip, delta->addCash, delta->useCash, delta->starlight}),
              "1,-20,3,4,5,6,7,8,9,1,11,12,13");
    // The reply carried 99 for this key and the next, so zero shows that they are ignored, not
    // merely absent.
    EXPECT_EQ(delta->good, 0);
    EXPECT_EQ(delta->charm, 0);
    // No key in the reply sets this, so 1000 is the value a new delta starts with. The limit that
    // hot meets when a change is applied is 500.
    EXPECT_EQ(delta->hotMax, 1000);
    auto empty = PlayerLogic::create()->dict2Res(nullptr);
    EXPECT_EQ(joined({empty->level, empty->coins, empty->vip, empty->starlight}), "0,0,0,0");
}

// The cap is applied to the sum, not to the value before it. 90 + 20 = 110 is cut to 100, and 498
// + 5 = 503 to 500, while 503 - 5 gives 498; cutting 503 to 500 first would have given 495. The
// star light cap comes from the record, so a cap of 0 keeps the total at 0.
TEST_F(PlayerLogicTest, CountersAddUpWithTheirCaps) {
    struct Case {
        const char* name;
        int starlight, starlightMax, hot;  // before
        const char* starlightDelta;
        const char* hotDelta;
        int starlightAfter, hotAfter;
    };
    const Case cases[] = {
        {"star light up to the cap", 90, 100, 0, "20", "0", 100, 0},
        {"no cap received yet", 0, 0, 0, "20", "0", 0, 0},
        {"hot stops at 500", 0, 0, 498, "0", "5", 0, 500},
        {"hot falls from above 500", 0, 0, 503, "0", "-5", 0, 498},
        {"a loss of star light", 50, 100, 10, "-30", "0", 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own().starlight = c.starlight;
        own().starlightMax = c.starlightMax;
        own().hot = c.hot;
        change({{"starlight", c.starlightDelta}, {"hot", c.hotDelta}});
        EXPECT_EQ(own().starlight, c.starlightAfter);
        EXPECT_EQ(own().hot, c.hotAfter);
    }

    Player& player = Global::instance()->ownPlayer;
    // A fresh record drops what the cases left behind, so the totals below equal the deltas.
    own() = PlayerRes();
    // Coins go from 0 to -7, so a loss is not stopped at zero. The vip value is credited to the
    // player itself and not to the resource record, and "good" is not credited at all.
    change({{"hp", "2"},
            {"coins", "-7"},
            {"cash", "3"},
            {"degree", "4"},
            {"xp", "5"},
            {"partyPoint", "6"},
            {"addCash", "8"},
            {"vipjf", "9"},
            {"useCash", "10"},
            {"vip", "1"},
            {"good", "50"}});
    EXPECT_EQ(joined({own().hp, own().coins, own().cash, own().degree, own().xp, own().partyPoint, own().addCash,
                      own().vipjf, own().useCash, player.vip, own().good}),
              "2,-7,3,4,5,6,8,9,10,1,0");
}

// Neither a delta without the vip key nor one with a zero counts as a rise. The posts are counted
// by name because a change can send other posts too.
TEST_F(PlayerLogicTest, VipRiseIsPostedOnlyWhenItRose) {
    change({{"coins", "1"}});
    change({{"vip", "0"}});
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "CHANGE_VIP_LEVEL"), 0);
    change({{"vip", "2"}});
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "CHANGE_VIP_LEVEL"), 1);
    EXPECT_EQ(Global::instance()->ownPlayer.vip, 2);
}

// The level is put back to 9 in each round so that the step to 10 happens twice. The whole list is
// compared, which also fixes the order: the activity post first, the recharge request next while
// billed is 0, and the resource update last. The player's config must follow to row 10, whose cp
// is 45.
TEST_F(PlayerLogicTest, LevelTenOpensActivitiesAndAsksForAFirstRechargeUntilBilled) {
    for (int billed : {0, 1}) {
        SCOPED_TRACE(billed);
        posts.clear();
        Global::instance()->ownPlayer.billed = billed;
        own().level = 9;
        change({{"level", "1"}});
        std::vector<std::string> expected = {"OPEN_ACTIVE", "rootwin_resource_auto_update"};
        if (billed == 0) expected.insert(expected.begin() + 1, "OPEN_FIRST_RECHARGE");
        EXPECT_EQ(posts, expected);
        EXPECT_EQ(Global::instance()->ownPlayer.config.level, 10);
        EXPECT_EQ(Global::instance()->ownPlayer.config.cp, 45);
    }
}

// The delta holds nothing but the level, so the credits come from reward row 10: type 6 gives 500
// coins, type 5 gives 7 party points, type 4 gives 3 cash and type 2 gives two item11. The owner
// id is set first because the new item record takes it over.
TEST_F(PlayerLogicTest, LevelRewardsAreCreditedAndTheShareTextGoesOutOnce) {
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    hub->ownPlayer.id = 321;
    own().level = 9;
    change({{"level", "1"}});
    EXPECT_EQ(own().coins, 500);
    EXPECT_EQ(own().partyPoint, 7);
    EXPECT_EQ(own().cash, 3);
    ItemObj* cake = logic->getItemByCode("item11");
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->num, 2);
    EXPECT_EQ(cake->ownerId, 321);
    EXPECT_EQ(cake->config.price, 10);
    // This reward has type 3 and makes no item record, which is also why the table holds one entry
    // at the end.
    EXPECT_EQ(logic->getItemByCode("ch01"), nullptr);
    EXPECT_TRUE(hub->onceLevelUp);
    step(0);
    EXPECT_NE(findLabel(scene(), "升级奖励已经放入包裹，请查收"), nullptr);

    // The second rewarded level adds to the same record and hands no share text over again.
    change({{"level", "1"}});
    EXPECT_EQ(logic->getItemByCode("item11"), cake);
    EXPECT_EQ(cake->num, 3);
    EXPECT_EQ(logic->itemTable.count(), 1u);
}

// Going from 11 to 12 finds a player row but no reward row, so the box opens without items or
// share text. The resource root and search path are set for the layout of that box.
TEST_F(PlayerLogicTest, LevelWithoutRewardRowOnlyRaisesTheLevel) {
    engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    own().level = 11;
    change({{"level", "1"}});
    EXPECT_EQ(own().level, 12);
    EXPECT_EQ(childrenOf<MsgBoxLevelUp>(scene()).size(), 1u);  // the level-up box alone
    EXPECT_EQ(Global::instance()->ownPlayer.config.level, 12);
    EXPECT_EQ(PlayerLogic::create()->itemTable.count(), 0u);
    EXPECT_FALSE(Global::instance()->onceLevelUp);
    step(0);
    EXPECT_EQ(findLabel(scene(), "升级奖励已经放入包裹，请查收"), nullptr);
    // A level the table does not know leaves no stale row behind.
    change({{"level", "5"}});
    // 12 + 5 = 17 has no row, so the config falls back to level 0 instead of keeping row 12.
    EXPECT_EQ(Global::instance()->ownPlayer.config.level, 0);
}

// The party room is decided first: with inParty set, the shown owner makes no difference. Outside
// it, home means that the shown owner equals the own id, and only there does the listener get its
// call. A change made while another club is shown stays silent.
TEST_F(PlayerLogicTest, PartyRoomHomeAndOtherClubsAreToldDifferently) {
    struct Case {
        const char* name;
        bool inParty;
        int shownOwner;  // the own id is 5
        std::vector<std::string> posts;
        int listenerCalls;
    };
    const Case cases[] = {
        {"party room", true, 5, {"PLAYER_RESOURE_CHANGE"}, 0},
        {"party room while visiting", true, 8, {"PLAYER_RESOURE_CHANGE"}, 0},
        {"home", false, 5, {"rootwin_resource_auto_update"}, 1},
        {"another club", false, 8, {}, 0},
    };
    Listener listener;
    PlayerLogic::create()->setPlayerResoureChange(&listener);
    Global* hub = Global::instance();
    hub->ownUserId = "5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posts.clear();
        listener.calls = 0;
        hub->inParty = c.inParty;
        hub->shownOwnerId = c.shownOwner;
        change({{"coins", "1"}});
        EXPECT_EQ(posts, c.posts);
        EXPECT_EQ(listener.calls, c.listenerCalls);
    }
    // The listener is a local object, so the shared logic must let go of it before the test ends.
    // The change that follows is made at home, where the callback would be due, and so also shows
    // that a null listener is accepted.
    PlayerLogic::create()->setPlayerResoureChange(nullptr);
    hub->inParty = false;
    hub->shownOwnerId = 5;
    change({{"coins", "1"}});
    EXPECT_EQ(listener.calls, 0);
}

// The assistants sit in the same table as friends under the ids -2, -3 and -4. With those three
// and two real friends the count is 2, not 5.
TEST_F(PlayerLogicTest, FriendCountLeavesOutTheAssistants) {
    PlayerLogic* logic = PlayerLogic::create();
    EXPECT_EQ(logic->getNeighborNum(), 0);
    for (int id : {-2, -4, -3}) {
        auto* assistant = new Neighbor();
        logic->friendTable.setObject(assistant, id);
        // Gives back the reference that new started with, so the record depends on the table's
        // hold from here on.
        assistant->release();
    }
    EXPECT_EQ(logic->getNeighborNum(), 0);
    for (int id : {2005, 2001}) {
        auto* friendRecord = new Neighbor();
        logic->friendTable.setObject(friendRecord, id);
        friendRecord->release();
    }
    EXPECT_EQ(logic->getNeighborNum(), 2);
}

// Two steps up and one down from 0 leave 1.
TEST_F(PlayerLogicTest, BadCountMovesByOne) {
    PlayerLogic* logic = PlayerLogic::create();
    EXPECT_EQ(logic->getBadCount(), 0);
    logic->addBadCount();
    logic->addBadCount();
    logic->reduceBadCount();
    EXPECT_EQ(logic->getBadCount(), 1);
}
