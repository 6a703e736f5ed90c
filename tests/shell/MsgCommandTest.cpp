// The shared command names: what each one opens or posts, the visit reward and the start-up creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameServer.h"
#include "club/GameScene.h"
#include "club/MapCommand.h"
#include "club/MapLogic.h"
#include "club/Mediator.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "login/LoadingWaitWin.h"
#include "login/ProgressBarScene.h"
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/nav/InitCommand.h"
#include "shell/nav/MsgCommand.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/ViewRecharge.h"
#include "staff/UIEmployLayer.h"
#include "support/ClubScene.h"
#include "support/HubTest.h"
#include "support/Pump.h"

using engine::Node;
using engine::RefPtr;

namespace {

// The result is autoreleased, so a caller that clears the pool or runs a frame has to hold it in a
// RefPtr first, as the parameterized test below does.
engine::Dictionary* dict(std::initializer_list<std::pair<const char*, const char*>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    // setObject takes the value first and the key second, the reverse of the pairs passed in.
    for (auto [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}

// Runs the command against a live local server and a club scene on the director. A test posts a
// name through the NotificationCenter, then reads the outcome from the scene's children, the hub's
// state or the requests the server recorded.
class MsgCommandFixture : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        loadConfiguration();
        // The observers live and die with the command instance, so it has to exist before a test
        // posts a name; a post without it would reach nothing.
        MsgCommand::create();
        // The commands that send a request send it here.
        ASSERT_GT(server.start(), 0);
        // Taken after start() has succeeded, so the hub points at a server that is already
        // listening.
        Global::instance()->gameServerUrl = server.gameUrl();
        // The record is in place before the scene is made and is reset in TearDown only after the
        // base class has dealt with the director.
        clubRecord.emplace();
        club = testsupport::ClubScene::make();
        director()->replaceScene(club);
        // replaceScene takes effect with the next frame. Without this step getRunningScene(),
        // which boxes() reads, would not be the club yet.
        step(1.0f / 60);
    }
    void TearDown() override {
        HubTest::TearDown();  // the director's reset drops the HTTP client before the server goes
        server.stop();
        clubRecord.reset();
    }

    // The shipped tables with an "exp" item, whose icon the visit reward shows.
    void loadConfiguration() {
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/files/json/all.json");
        std::stringstream text;
        text << in.rdbuf();
        // Drops an instance an earlier step may have filled, so that create() below starts with
        // empty tables.
        ConfigLogic::destroyInstance();
        nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(text.str());
        // A copy of a real row, so the new item has the same columns as the shipped ones; then
        // just its code and icon are changed.
        nlohmann::ordered_json exp = bundle["item"][0];
        exp["code"] = "exp";
        exp["icon"] = "ic_exp";
        bundle["item"].push_back(exp);
        // The altered bundle goes into this test's own writable folder, which leaves the shipped
        // file as it is.
        Global::instance()->writablePath = files.writable();
        ASSERT_TRUE(
            engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json", bundle.dump()));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
    }

public:
    // Looks on the running scene and not on club, so the result follows a scene change.
    std::vector<MsgBoxWin*> boxes() const { return childrenOf<MsgBoxWin>(director()->getRunningScene()); }
    // Null means none open as well as two or more, so a non-null result also proves that there is
    // exactly one. A test that opens two boxes has to collect them itself.
    UIMallDjBuyLayer* purchaseBox() const {
        auto found = childrenOf<UIMallDjBuyLayer>(club);
        return found.size() == 1 ? found[0] : nullptr;
    }

    // Optional, so that SetUp and TearDown decide when the record is built and destroyed, not the
    // fixture's constructor and destructor.
    std::optional<testsupport::ClubScene> clubRecord;
    // The request of that name once it has arrived and its reply has been handled.
    bool requestArrived(const char* name) {
        // The club may send requests of its own, so one arrival does not settle which came in.
        // Pumping until the client has nothing pending covers the others and their replies, and
        // the last line then asks for exactly one request of the wanted name.
        const bool arrived = server.waitForRequests(1) &&
                             pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }, 10, 0);
        return arrived && server.requestsNamed(name).size() == 1;
    }

    // Not owned: the director holds the scene. Checks that follow a scene change therefore go
    // through the director.
    GameScene* club = nullptr;
    GameServer server;
};

// One row of the table: which name is posted, with what object, and what must hold once
// postNotification has returned.
struct Case {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* label;
    // May occur in several rows, as MsgCommand_NO_ITEM does; code that needs the distinct names
    // has to remove the repeats.
    const char* name;
    // A factory and not an object, because the table is built during static initialization, before
    // a fixture has set up the engine. The object is made inside the running test.
    std::function<engine::Ref*()> object;  // null: posted without one
    // What must have happened; null while the logic it calls is still to come (the observation alone
    // is checked then).
    std::function<void(MsgCommandFixture&, engine::Ref* object)> check;
};

// The item logic's offer to buy an item the player does not own: the purchase is one OK away.
void expectBuyOffer(MsgCommandFixture& t, const char* code) {
    // A failed ASSERT leaves just the function it stands in, which must return void. The helpers
    // here are therefore the last call in the checks that use them.
    auto boxes = t.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getOkName(), "MsgCommand_NO_ITEM");
    // The OK button carries the same name and kind of object as the NoItem row posts. Using item25
    // without owning it offers MsgCommand_NO_ITEM with "item25", and the NoItem row shows that
    // this pair opens the purchase box.
    const auto* offered = dynamic_cast<const engine::String*>(boxes[0]->getOkObject());
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->getString(), code);
    // Nothing is bought yet (the club on screen only asked for its garbage).
    for (const RecordedRequest& r : t.server.requests()) EXPECT_EQ(r.name, "getGarbages");
}

void expectGateScene() {
    // The command has only asked for the new scene; the director swaps it in on the next frame.
    // Without the step the club would still be the running scene.
    engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(HubTest::childrenOf<ProgressBarScene>(engine::Director::getInstance()->getRunningScene()).size(), 1u);
}

// Checks a plain notice: the given text and an empty OK name, so that closing it triggers no
// further command.
void expectNoticeBox(const char* text) {
    auto boxes = HubTest::childrenOf<MsgBoxWin>(engine::Director::getInstance()->getRunningScene());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getMode(), 0);
    EXPECT_EQ(boxes[0]->getOkName(), "");
    EXPECT_EQ(boxes[0]->getMessageLabel()->getString(), text);
    EXPECT_EQ(boxes[0]->getZOrder(), 1000000);
    // The test opened a wait window before posting, so null here means the command closed it.
    EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);
}

// Every row runs as a test of its own with a fresh fixture, from the state that the test body
// sets: channel 2, the player in their own club, a land level-up pending and the wait window open.
// The last test in this file also uses the table as the list of names the command must observe.
const Case kCases[] = {
    {"ExitOnChannel2", "EXIT_GAME", nullptr,
     [](MsgCommandFixture&, engine::Ref*) {
         // The list was cleared just before the post, so whatever is in it comes from this
         // command.
         ASSERT_FALSE(platform::sentMessages().empty());
         EXPECT_EQ(platform::sentMessages().back().name, "exitDreskSdk");
         EXPECT_TRUE(engine::Director::getInstance()->isEnded());
     }},
    {"LogOut", "MsgCommand_LOGINOUT", nullptr, [](MsgCommandFixture&, engine::Ref*) { expectGateScene(); }},
    {"LoadOverAtHome", "loadingwin_loadover", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) {
         // The extra child is the wait window. The own id "5" equals the shown owner 5, so the
         // player is at home and no reward box is added.
         EXPECT_EQ(t.club->getChildrenCount(), testsupport::ClubScene::kOwnChildren + 1);
     }},
    {"SystemError", "MsgCommand_SYSTEM_ERROR", nullptr, [](MsgCommandFixture&, engine::Ref*) { expectGateScene(); }},
    {"CoinsNotEnough", "MsgCommand_COINS_NOTENOUGH", nullptr,
     [](MsgCommandFixture&, engine::Ref*) {
         // The test set this flag to true before the post, so false shows that running out of
         // coins also calls off the pending land level-up.
         EXPECT_FALSE(MapLogic::create()->landLevelUpPending);
         expectNoticeBox("钞票不足");
     }},
    {"PartyPointsNotEnough", "MsgCommand_PARTYPOINT_NOTENOUGH", nullptr,
     [](MsgCommandFixture&, engine::Ref*) { expectNoticeBox("Tamsel币不足"); }},
    {"CashNotEnough", "MsgCommand_CASH_NOTENOUGH", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) {
         auto boxes = t.boxes();
         ASSERT_EQ(boxes.size(), 1u);
         // This box asks a question, so it has a mode of its own, unlike the notices with mode 0.
         // OK posts MsgCommand_TOCASH, which opens the recharge window, and the empty cancel name
         // means that Cancel just closes.
         EXPECT_EQ(boxes[0]->getMode(), 2);
         EXPECT_EQ(boxes[0]->getMessageLabel()->getString(), "金币不足,是否立即充值？");
         EXPECT_EQ(boxes[0]->getOkName(), "MsgCommand_TOCASH");
         EXPECT_EQ(boxes[0]->getCancelName(), "");
         EXPECT_EQ(boxes[0]->getOkObject(), nullptr);
         EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);
     }},
    {"NoStamina", "MsgCommand_NO_HP", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) {
         UIMallDjBuyLayer* box = t.purchaseBox();
         ASSERT_NE(box, nullptr);
         EXPECT_EQ(box->getTag(), 1002);
         EXPECT_EQ(box->getItem(), ConfigLogic::create()->getItemConfig("item11"));
         EXPECT_EQ(box->getCount(), 1);
         EXPECT_EQ(box->getUseFlag(), 1);
         // No employee is attached: this purchase is for the player. The NoHireCard row is the
         // case where one is.
         EXPECT_EQ(box->getEmployee(), nullptr);
         EXPECT_EQ(box->getBuyType(), 1);
     }},
    {"UseItem11", "MsgCommand_USE_ITEM11", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) { expectBuyOffer(t, "item11"); }},
    {"UseItem10", "MsgCommand_USE_ITEM10", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) { expectBuyOffer(t, "item10"); }},
    {"UseItem35", "MsgCommand_USE_ITEM35", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) { expectBuyOffer(t, "item35"); }},
    {"UseItem25", "MsgCommand_USE_ITEM25", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) { expectBuyOffer(t, "item25"); }},
    {"Cancel", "MsgCommand_CANCEL", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) {
         EXPECT_EQ(t.club->getChildrenCount(), testsupport::ClubScene::kOwnChildren + 1);  // and the wait window
         // Cancel leaves the wait window open, while the not-enough commands above close it.
         EXPECT_NE(Global::instance()->waitWindow.get(), nullptr);
     }},
    {"OpenHiring", "OPEN_GUYONG", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) { EXPECT_EQ(HubTest::childrenOf<UIEmployLayer>(t.club).size(), 1u); }},
    {"Fire", "MsgCommand_FIRE",
     [] {
         return dict({{"friendID", "12"}, {"job", "2"}, {"level", "3"}});
     },
     [](MsgCommandFixture&, engine::Ref* object) {
         // The dismissal box keeps its object: the command must not give up a reference of its own.
         EXPECT_EQ(object->retainCount(), 1u);
     }},
    {"ToRecharge", "MsgCommand_TOCASH", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) { EXPECT_EQ(HubTest::childrenOf<ViewRecharge>(t.club).size(), 1u); }},
    {"NoItem", "MsgCommand_NO_ITEM", [] { return engine::String::create("item25"); },
     [](MsgCommandFixture& t, engine::Ref*) {
         // The posted string is the item code and is looked up in the loaded tables. The two rows
         // below post a code without an entry and no object at all; both must end without a box.
         ASSERT_NE(t.purchaseBox(), nullptr);
         EXPECT_EQ(t.purchaseBox()->getItem(), ConfigLogic::create()->getItemConfig("item25"));
         EXPECT_EQ(t.purchaseBox()->getEmployee(), nullptr);
         EXPECT_EQ(t.purchaseBox()->getUseFlag(), 1);
     }},
    {"NoItemOfAnUnknownCode", "MsgCommand_NO_ITEM", [] { return engine::String::create("item99"); },
     [](MsgCommandFixture& t, engine::Ref*) { EXPECT_EQ(t.purchaseBox(), nullptr); }},
    {"NoItemWithoutACode", "MsgCommand_NO_ITEM", nullptr,
     [](MsgCommandFixture& t, engine::Ref*) { EXPECT_EQ(t.purchaseBox(), nullptr); }},
    {"NoHireCard", "MsgCommand_NO_GUYONG",
     [] {
         return dict({{"code", "item41"}, {"friendID", "12"}});
     },
     [](MsgCommandFixture& t, engine::Ref* object) {
         ASSERT_NE(t.purchaseBox(), nullptr);
         EXPECT_EQ(t.purchaseBox()->getItem(), ConfigLogic::create()->getItemConfig("item41"));
         // The posted dictionary itself, not a copy, travels on as the employee, while its "code"
         // entry picks the item to buy.
         EXPECT_EQ(t.purchaseBox()->getEmployee(), object);
         EXPECT_EQ(t.purchaseBox()->getUseFlag(), 1);
     }},
    {"BuyOutfit", "BUY_ATTIRE_START", [] { return engine::String::create("n001"); },
     [](MsgCommandFixture& t, engine::Ref*) {
         ASSERT_TRUE(t.requestArrived("buyAttire"));
         // The posted object held just the outfit code n001; the type "1" is added on the way to
         // the request.
         EXPECT_EQ(t.server.requestsNamed("buyAttire")[0].params(),
                   nlohmann::ordered_json::parse(R"({"attire":"n001","type":"1"})"));
     }},
    // The drink logic's level-up request is still to come.
    {"DrinkUp", "MsgCommand_DRINK_UP",
     [] {
         return dict({{"code", "beer"}, {"id", "3"}});
     },
     nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

// TEST_P needs a fixture with a parameter interface; the flow tests further down use
// MsgCommandFixture without one.
class MsgCommandTest : public MsgCommandFixture, public testing::WithParamInterface<Case> {};

}  // namespace

// Sets the starting state first, then posts, then runs the row's check. The values set here are
// the ones the checks in kCases count on, so changing one of them means going through the table.
TEST_P(MsgCommandTest, EachSharedNameDoesWhatItStandsFor) {
    const Case& c = GetParam();
    EXPECT_TRUE(engine::NotificationCenter::getInstance()->observerExisted(MsgCommand::create(), c.name));
    Global* hub = Global::instance();
    hub->channelId = 2;
    // The own id is a string and the shown owner's id a number; equal values mean that the player
    // is at home.
    hub->ownUserId = "5";
    hub->shownOwnerId = 5;
    MapLogic::create()->landLevelUpPending = true;
    // Some rows require this window to be closed afterwards and others require it to stay, so it
    // has to be open for every post.
    Global::openWaitWin("waiting");
    platform::clearSentMessages();
    // Holds the object across the pool clear on the next line, which would otherwise free what the
    // factory returned.
    RefPtr<engine::Ref> object(c.object ? c.object() : nullptr);
    // Drops the pool's references, so the RefPtr is the one holder left and the retain count in
    // the Fire row is exact.
    engine::AutoreleasePool::getInstance()->clear();

    engine::NotificationCenter::getInstance()->postNotification(c.name, object.get());
    if (c.check) c.check(*this, object.get());
}

// The label completes the name, as in
// AllNames/MsgCommandTest.EachSharedNameDoesWhatItStandsFor/LogOut, so a single row can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(AllNames, MsgCommandTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

class MsgCommandFlowTest : public MsgCommandFixture {};

// The counterpart of the ExitOnChannel2 row: on channel 7 the director ends as well, but no
// platform message goes out.
TEST_F(MsgCommandFlowTest, ExitOnAnotherChannelOnlyEnds) {
    Global::instance()->channelId = 7;
    platform::clearSentMessages();
    engine::NotificationCenter::getInstance()->postNotification("EXIT_GAME");
    EXPECT_TRUE(platform::sentMessages().empty());
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(MsgCommandFlowTest, GoldBoxLeadsToTheRechargeWindowOrOnlyCloses) {
    // The order matters. The first pass presses OK and opens the recharge window; the second
    // presses Cancel and must leave the count at that one window.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        engine::NotificationCenter::getInstance()->postNotification("MsgCommand_CASH_NOTENOUGH");
        auto found = childrenOf<MsgBoxWin>(club);
        // One box in the second pass as well shows that the first pass did not leave its own
        // behind.
        ASSERT_EQ(found.size(), 1u);
        if (ok) found[0]->on_ok_click(nullptr, 32);
        else found[0]->on_back_click(nullptr, 32);
        EXPECT_TRUE(childrenOf<MsgBoxWin>(club).empty());
        EXPECT_EQ(childrenOf<ViewRecharge>(club).size(), 1u);  // the one OK opened, not a second
    }
}

TEST_F(MsgCommandFlowTest, TwoPurchaseBoxesInARowBothCarryTheirTag) {
    engine::NotificationCenter::getInstance()->postNotification("MsgCommand_NO_HP");
    engine::NotificationCenter::getInstance()->postNotification("MsgCommand_NO_ITEM", engine::String::create("item25"));
    auto found = childrenOf<UIMallDjBuyLayer>(club);
    // Neither box replaces the other. purchaseBox() would answer null for two, so the list is read
    // directly.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->getTag(), 1002);
    EXPECT_EQ(found[1]->getTag(), 1002);
}

// Calls visitReward directly. An "xp" of "5" wins over the item and gives ic_exp with count 5; an
// "xp" of "0" falls through to the item, ic_item25 with count 1; without an item code there is no
// reward and the result is null.
TEST_F(MsgCommandFlowTest, VisitRewardShowsExperienceBeforeAnItem) {
    struct Row {
        const char* label;
        // A plain pointer to an autoreleased dictionary. It stays valid because the test neither
        // runs a frame nor clears the pool before its last use.
        engine::Dictionary* visit;
        const char* path;  // null: no reward
        const char* count;
    };
    const Row rows[] = {
        {"experience wins", dict({{"xp", "5"}, {"itemCode", "item25"}}), "ic_exp", "5"},
        {"an item", dict({{"xp", "0"}, {"itemCode", "item25"}}), "ic_item25", "1"},
        {"nothing", dict({{"xp", "0"}}), nullptr, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        engine::Dictionary* reward = MsgCommand::visitReward(r.visit);
        if (!r.path) {
            EXPECT_EQ(reward, nullptr);
            continue;
        }
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->valueForKey("path")->getString(), r.path);
        EXPECT_EQ(reward->valueForKey("count")->getString(), r.count);
    }
}

TEST_F(MsgCommandFlowTest, LoadOverInAFriendsClubShowsTheVisitReward) {
    Global* hub = Global::instance();
    hub->ownUserId = "10001";
    // Differs from the own id, so this is a friend's club. The LoadOverAtHome row posts the same
    // name with equal ids and gets no reward box.
    hub->shownOwnerId = 20001;
    hub->visitRecord = dict({{"xp", "5"}});
    engine::NotificationCenter::getInstance()->postNotification("loadingwin_loadover");
    EXPECT_EQ(HubTest::childrenOf<MsgBoxGoFriendHomeRewards>(club).size(), 1u);
}

TEST_F(MsgCommandFlowTest, TheHubCreatesTheObserversOnceItIsInPlace) {
    // SetUp has already created the hub and the command. Both are dropped here along with the
    // registered observers, so that what follows shows who creates them.
    Singletons::resetAll();
    engine::NotificationCenter::getInstance()->reset();
    {
        // A Global on the stack is not the shared instance. It goes out of scope before instance()
        // is called, so the two do not overlap.
        Global plain;  // construction alone reaches for no instance
        EXPECT_FALSE(MsgCommand::exists());
    }
    // The first call for the shared hub is what brings the command objects into being, and with
    // them their observers.
    Global::instance();
    ASSERT_TRUE(MsgCommand::exists());
    auto* centre = engine::NotificationCenter::getInstance();
    EXPECT_TRUE(centre->observerExisted(MsgCommand::create(), "EXIT_GAME"));
    EXPECT_TRUE(centre->observerExisted(MapCommand::create(), "MapCommand_LOADBUILD_OVER"));
    EXPECT_TRUE(centre->observerExisted(Mediator::create(), "LOAD_GARBAGE_SUCCESS"));
    EXPECT_EQ(InitCommand::create(), InitCommand::create());

    // Every shared name of the command table, each observed once by the one command object.
    std::vector<std::string> names;
    // Keeps the first use of each name: the 22 rows hold MsgCommand_NO_ITEM three times, which
    // leaves 20 names. With the repeats the difference in the observer count below would be wrong.
    for (const Case& c : kCases)
        if (std::find(names.begin(), names.end(), c.name) == names.end()) names.emplace_back(c.name);
    const MsgCommand* command = MsgCommand::create();
    for (const std::string& name : names) EXPECT_TRUE(centre->observerExisted(command, name)) << name;
    // Counts the observers of every object, so the drop after destroyInstance must be exactly the
    // command's own 20 and leave those of MapCommand and Mediator in place.
    const std::size_t observers = centre->observerCount();
    MsgCommand::destroyInstance();
    // The destroyed command leaves every one of those names and nothing else.
    EXPECT_EQ(centre->observerCount(), observers - names.size());
    // By now the pointer serves just as the key of the lookup; the command behind it is gone.
    for (const std::string& name : names) EXPECT_FALSE(centre->observerExisted(command, name)) << name;
}
