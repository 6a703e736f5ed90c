// Login rewards, gift codes, activity rewards, the treasure bowl and the hooligan game over the test game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/DefendMessage.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/LoginRewardConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "events/Active.h"
#include "events/EventTitle.h"
#include "net/JsonDictCodec.h"
#include "shell/hub/Global.h"
#include "shell/nav/MsgBoxDefend.h"
#include "support/PlayerSession.h"

namespace {

// Starts each test with a logged-in player whose own club is loaded, and records chosen posts with
// their objects. Expected amounts are mostly taken relative to what that player already owns, so
// the tests do not depend on the starting stock.
class PlayerRewardTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // The observers are added after the login, so posts sent while logging in and loading are
        // not recorded. They are registered under m_listener so that one call can remove them
        // together.
        for (const char* name : {"GET_REWARD", "QUICK_HIT_ROGUE", "itemobject_click_drop"})
            engine::NotificationCenter::getInstance()->addObserver(&m_listener, name,
                                                                   [this, name](engine::Ref* object) {
                                                                       seen.push_back({name, object});
                                                                   });
    }
    // The observers go first because their lambdas write into this fixture. The recorded objects
    // are then released while the base session still stands, before its own tear-down.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_listener);
        seen.clear();
        PlayerSessionTest::TearDown();
    }
    // Tells two empty states apart: -1 means that there is no record for the code, 0 that the
    // record exists with nothing left in it.
    static int owned(const std::string& code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // Removes the box after reading it, so a later call cannot return the same text again and pass
    // by mistake.
    static std::string shown() {
        MsgBoxWin* box = lastBox();
        std::string text = boxText(box);
        if (box) box->removeFromParent();
        return text;
    }
    std::size_t seenNamed(const std::string& name) const {
        std::size_t n = 0;
        for (const Seen& s : seen) n += s.name == name;
        return n;
    }

    struct Seen {
        std::string name;
        // A counted hold keeps the posted object alive after the post has returned, since the
        // tests inspect it later.
        engine::RefPtr<engine::Ref> object;
    };
    std::vector<Seen> seen;
    // Has no behaviour; its address alone identifies the observers of this fixture.
    struct Listener : engine::Ref {
    } m_listener;
};

}  // namespace

// The refused reply comes first and must leave the stock and takeLogin alone. The granted one
// mixes "r" amounts with a list: two items, three building ids and an attire. In the text cash
// comes before coins, and the building is named once for each id.
TEST_F(PlayerRewardTest, LoginRewardListsAndCredits) {
    Player& own = Global::instance()->ownPlayer;
    // The player wears something other than the granted n004, so it can be seen that this reward
    // is added to the wardrobe without being put on.
    own.attire = "n001";
    own.takeLogin = 0;
    const int cakes = owned("item11");
    server.script("takeLoginReward", R"({"ret":"1"})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->takeLoginReward(); }));
    EXPECT_EQ(owned("item11"), cakes);
    EXPECT_EQ(own.takeLogin, 0);

    server.script("takeLoginReward", R"({"ret":"0","r":{"coins":"100","cash":"5"},"p":[
        {"type":"2","code":"item11","num":"2"},
        {"type":"3","code":"W9","wos":["81","82","83"]},
        {"type":"7","attire":"n004"}]})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->takeLoginReward(); }));
    EXPECT_EQ(shown(), "获得物品: 金币 * 5 钞票 * 100 体力药水 * 2 W9 * 1 W9 * 1 W9 * 1 男款水晶外套 * 1 ");
    EXPECT_EQ(owned("item11"), cakes + 2);
    for (int id : {81, 82, 83}) {
        // The ids in "wos" become separate buildings, and pack 1 on each is the state they arrive
        // in.
        const Building* piece = BuildLogic::create()->getBuildByID(id);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->pack, 1);
    }
    EXPECT_EQ(own.attire, "n001");
    // Codes in this text end with a comma. Searching with it keeps a longer code that merely
    // starts with n004 from matching.
    EXPECT_NE(own.attires.find("n004,"), std::string::npos);
    EXPECT_EQ(own.takeLogin, 1);
}

// A refusal must show its text and credit nothing. Here coins and points stand beside "p" in the
// reply, not in an "r" object as with the other rewards, and the text opens with the gift's name.
TEST_F(PlayerRewardTest, GiftCodes) {
    struct Refusal {
        const char* ret;
        const char* box;
    };
    const Refusal refusals[] = {{"300", "激活码不存在！"},
                                {"301", "激活码已经失效！"},
                                {"302", "激活码已经过期！"},
                                {"303", "您已经使用过同类型的激活码"},
                                {"12", "系统错误(错误码12)"}};
    const int cakes = owned("item11");
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.ret);
        // The refused replies still list an item, so an unchanged stock proves that the code is
        // checked before the payload is credited.
        server.script("exchange",
                      std::string(R"({"ret":")") + r.ret + R"(","p":{"items":[{"code":"item11","num":"1"}]}})");
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->exchange("GIFT1"); }));
        EXPECT_EQ(shown(), r.box);
        EXPECT_EQ(owned("item11"), cakes);
    }
    EXPECT_EQ(server.requestsNamed("exchange").back().params(), nlohmann::ordered_json({{"code", "GIFT1"}}));

    server.script("exchange", R"({"ret":"0","coins":"7","point":"3","p":{"name":"Spring",
        "items":[{"code":"item11","num":"1"}],"builds":[{"id":"91","code":"W9"}],"attires":["v002"]}})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->exchange("GIFT1"); }));
    EXPECT_EQ(shown(), "兑换 Spring 获得物品: 钞票 * 7 Tamsel币 * 3 体力药水 * 1 W9 * 1 女款复古帽子 * 1 ");
    EXPECT_EQ(owned("item11"), cakes + 1);
    EXPECT_NE(BuildLogic::create()->getBuildByID(91), nullptr);
    // A gift attire is put on at once, in contrast to the one from the login reward.
    EXPECT_EQ(Global::instance()->ownPlayer.attire, "v002");
}

// Two codes have their own text and 5 gets the general one, although its reply lists four items.
// The number 40 travels as the text "40". GET_REWARD may be posted only for a granted reward, so
// its count is still 0 after the refusals and 1 at the end.
TEST_F(PlayerRewardTest, ActivityRewards) {
    const int cakes = owned("item11");
    for (auto [reply, box] : {std::pair{R"({"ret":"145"})", "活跃度不足，无法兑换奖励"},
                              std::pair{R"({"ret":"146"})", "该奖励已经兑换,请明天再来!"},
                              std::pair{R"({"ret":"5","p":[{"code":"item11","num":"4"}]})", "系统错误(错误码5)"}}) {
        SCOPED_TRACE(reply);
        server.script("takeActive", reply);
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->takeActive(40); }));
        EXPECT_EQ(shown(), box);
    }
    EXPECT_EQ(seenNamed("GET_REWARD"), 0u);
    server.script("takeActive", R"({"ret":"0","r":{"partyPoint":"9"},"p":[{"code":"item11","num":"4"}]})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->takeActive(40); }));
    EXPECT_EQ(server.requestsNamed("takeActive").back().params(), nlohmann::ordered_json({{"value", "40"}}));
    EXPECT_EQ(shown(), "获得物品: Tamsel币 * 9 体力药水 * 4 ");
    EXPECT_EQ(owned("item11"), cakes + 4);
    EXPECT_EQ(seenNamed("GET_REWARD"), 1u);
}

// Each click is counted, but a drop is posted only while one is pending. The first click just
// raises the counter to 1. The second raises it to 2, posts the drop and clears the flag, so the
// same drop is not handed out twice.
TEST_F(PlayerRewardTest, TreasureBowl) {
    Player& own = Global::instance()->ownPlayer;
    own.tbClicks = 0;
    own.tbDropPending = false;
    PlayerLogic::create()->treasureBowlClick();
    EXPECT_EQ(own.tbClicks, 1);
    EXPECT_EQ(seenNamed("itemobject_click_drop"), 0u);

    own.tbCount = 4;
    own.tbDrop = JsonDictCodec::deserializeObject(R"({"coins":"100"})");
    own.tbDropPending = true;
    PlayerLogic::create()->treasureBowlClick();
    EXPECT_EQ(own.tbClicks, 2);
    EXPECT_FALSE(own.tbDropPending);
    ASSERT_EQ(seenNamed("itemobject_click_drop"), 1u);
    const auto* posted = dynamic_cast<engine::Dictionary*>(seen.back().object.get());
    ASSERT_NE(posted, nullptr);
    // The post holds tbCount as the text "4" and just the keys of the drop; the amount of 100
    // coins is not passed on.
    EXPECT_EQ(nlohmann::ordered_json::parse(JsonDictCodec::serializeDictionary(posted)),
              nlohmann::ordered_json::parse(R"({"count":"4","items":["coins"]})"));
}

// Covers three ways through playGame: the guide, which opens its box without the server; a card
// game, which needs item26 in stock; and a refused result. The arguments are sent as jifen, win
// and uc, in that order.
TEST_F(PlayerRewardTest, HooliganGame) {
    Global* hub = Global::instance();
    // The guide's game is scripted and sends nothing.
    hub->inGuide = true;
    const std::size_t before = server.requestCount();
    PlayerLogic::create()->playGame(10, 0, 0);
    EXPECT_EQ(server.requestCount(), before);
    // Its result box shows the fixed win: 2000 coins and 10 experience.
    MsgBoxDefend* box = nullptr;
    // Each round overwrites box, so it ends as null when no child is a result box, and the
    // assertion below catches that.
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if ((box = dynamic_cast<MsgBoxDefend*>(child))) break;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMoneyLabel()->getString(), "2000");
    EXPECT_EQ(box->getExpLabel()->getString(), "10");
    hub->inGuide = false;

    // A card game needs the card.
    if (ItemObj* card = PlayerLogic::create()->getItemByCode("item26")) card->num = 0;
    PlayerLogic::create()->playGame(0, 1, 1);
    // The card count was set to 0, so the call must stop before a request is even queued.
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);

    // The pointer is used again further down to refill the card, and owned() must see that change,
    // so putItem has to store this very object.
    ItemObj* card = ItemObj::createForCode("item26", hub->ownPlayer.id);
    card->num = 1;
    PlayerLogic::create()->putItem(card);
    // Both values are moved away from their resting state, so that the granted game can be seen to
    // bring the count from 1 to 0 and the guest interval from 6 back to 3.
    hub->hooliganCount = 1;
    hub->guestInterval = 6.0f;
    const int hits = hub->ownPlayer.res.hitTimes;
    server.script("playGame", R"({"ret":"0","p":{"xp":"3","coins":"50","win":"1","uc":"1"}})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->playGame(0, 1, 1); }));
    EXPECT_EQ(server.requestsNamed("playGame").back().params(),
              nlohmann::ordered_json({{"jifen", "0"}, {"win", "1"}, {"uc", "1"}}));
    // The card is spent only now, after the granted reply: 1 - 1 leaves a record with 0, not a
    // missing one.
    EXPECT_EQ(owned("item26"), 0);
    EXPECT_EQ(hub->hooliganCount, 0);
    EXPECT_FLOAT_EQ(hub->guestInterval, 3.0f);
    EXPECT_EQ(hub->ownPlayer.res.hitTimes, hits + 1);
    ASSERT_EQ(seenNamed("QUICK_HIT_ROGUE"), 1u);
    const auto* result = dynamic_cast<DefendMessage*>(seen.back().object.get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->coins, 50);
    EXPECT_TRUE(result->won);

    // A refused result spends nothing and counts nothing.
    card->num = 1;
    // The payload equals the granted one and only the code differs, so any change in the stock or
    // the hit count would mean that the code was ignored.
    server.script("playGame", R"({"ret":"8","p":{"xp":"3","coins":"50","win":"1","uc":"1"}})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->playGame(0, 1, 1); }));
    EXPECT_EQ(owned("item26"), 1);
    EXPECT_EQ(hub->ownPlayer.res.hitTimes, hits + 1);
    EXPECT_EQ(shown(), "系统错误(错误码8)");
}

// The calendar holds at most 15 days. For the reward types named in the loop, the icon or name
// must fit the type, whichever days the list contains.
TEST_F(PlayerRewardTest, LoginCalendarAndMenuStates) {
    // The gender decides which attire names are expected: with 1, the code gets the prefix "n"
    // before its name is looked up.
    Global::instance()->ownPlayer.gender = 1;
    engine::Array* days = PlayerLogic::create()->getLogins();
    EXPECT_LE(days->count(), 15u);
    for (engine::Ref* object : *days) {
        const auto* day = dynamic_cast<LoginRewardConfig*>(object);
        ASSERT_NE(day, nullptr);
        if (day->type == 6) {
            EXPECT_EQ(day->icon, "i_0030");
        }
        if (day->type == 4) {
            EXPECT_EQ(day->name, "金币");
        }
        if (day->type == 7) {
            EXPECT_EQ(day->name, ConfigLogic::create()->getLangByCode("n" + day->code)->name);
        }
    }
    // The caller owns the returned array and has to release it; the same goes for the states
    // below.
    days->release();
    engine::Array* states = PlayerLogic::create()->getUIs();
    EXPECT_EQ(states->count(), 9u);
    states->release();
}

// A refused reply shows its error and must not open the page. A granted one posts an EventTitle
// whose info is an Active, with the reply's text "3" turned into the number 3.
TEST_F(PlayerRewardTest, ActivityPageOnlyOnSuccess) {
    // Registered under m_listener like the others, so the tear-down removes it too. It is recorded
    // under the short name "page".
    engine::NotificationCenter::getInstance()->addObserver(&m_listener, "stc_event_select_event_callback",
                                                           [this](engine::Ref* object) {
                                                               seen.push_back({"page", object});
                                                           });
    server.script("getActive", R"({"ret":"4"})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->getActive(); }));
    EXPECT_EQ(seenNamed("page"), 0u);
    EXPECT_EQ(shown(), "系统错误(错误码4)");
    server.script("getActive", R"({"ret":"0","p":{"k1":"3"}})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->getActive(); }));
    ASSERT_EQ(seenNamed("page"), 1u);
    const auto* page = dynamic_cast<EventTitle*>(seen.back().object.get());
    ASSERT_NE(page, nullptr);
    const auto* active = dynamic_cast<Active*>(page->info.get());
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->k1, 3);
}
