// The hub: initial values, construction steps, session reads and the registry rule.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/ShellSettings.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"

namespace {

// Fixture for the tests of the hub object. Set-up clears the settings and the recorded platform
// messages after the base set-up, so a Global built in a test body starts from default settings
// and its messages can be counted from zero. Tear-down undoes this in the opposite order, with the
// base class last.
class GlobalTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ShellSettings::reset();
        platform::clearSentMessages();
    }
    void TearDown() override {
        ShellSettings::reset();
        platform::clearSentMessages();
        // InstanceIsBuiltOnceOnFirstUse counts the message sent while the shared hub is
        // constructed. An instance surviving from an earlier test would send nothing there, and
        // the count would be 0 instead of 1.
        Singletons::resetAll();
        EngineTest::TearDown();
    }
};

// Turns a value into text so that fields of different types fit into one table. Pointers are
// reduced to "set" or "null" because an address differs between runs, and booleans print as words,
// which keeps false apart from the number 0.
template <class T>
std::string show(const T& v) {
    std::ostringstream out;
    // The choice has to be made at compile time: a plain if would also compile the pointer branch
    // for std::string, which cannot be tested as a condition.
    if constexpr (std::is_pointer_v<T>) out << (v ? "set" : "null");
    else out << std::boolalpha << v;
    return out.str();
}

// One row of the defaults table. The actual value is already text when the row is built, and the
// name serves to identify the row in a failure message.
struct Field {
    const char* name;
    std::string actual;
    std::string expected;
};

}  // namespace

// Checks a fresh hub against a table of its initial values. Settings are cleared by the fixture,
// so the account fields are expected empty and both addresses carry the default host. A changed
// default in the hub needs its row changed here.
TEST_F(GlobalTest, EveryFieldStartsAtItsDefault) {
    Global g;
    // The rows are evaluated while the array is built. Tables reached through an arrow, such as
    // employeeTable and movedItems, must therefore exist as soon as the hub is constructed; the
    // rows ask for their count, not for null. Smart pointers are passed as get() so that show
    // takes its pointer branch.
    const Field fields[] = {
        {"fitmentBuyWin", show(g.fitmentBuyWin), "null"},
        {"fitmentRootWin", show(g.fitmentRootWin), "null"},
        {"rootWin", show(g.rootWin), "null"},
        {"fitmentStorageWin", show(g.fitmentStorageWin), "null"},
        {"viewMain", show(g.viewMain), "null"},
        {"viewPhoto", show(g.viewPhoto), "null"},
        {"selfInformationLayer", show(g.selfInformationLayer), "null"},
        {"gameScene", show(g.gameScene), "null"},
        {"mapRootLayer", show(g.mapRootLayer), "null"},
        {"gameMap", show(g.gameMap), "null"},
        {"door", show(g.door), "null"},
        {"itemObjectLayer", show(g.itemObjectLayer), "null"},
        {"mapControlLayer", show(g.mapControlLayer), "null"},
        {"mainGameMenuLayer", show(g.mainGameMenuLayer), "null"},
        {"storageLayer", show(g.storageLayer), "null"},
        {"buyLayer", show(g.buyLayer), "null"},
        {"fitmentRootLayer", show(g.fitmentRootLayer), "null"},
        {"fitmentBuyLayer", show(g.fitmentBuyLayer), "null"},
        {"dressUpLayer", show(g.dressUpLayer), "null"},
        {"itemObjectManager", show(g.itemObjectManager), "null"},
        {"shopItemRootLayer", show(g.shopItemRootLayer), "null"},
        {"addDrinkLayer", show(g.addDrinkLayer), "null"},
        {"drinksLayer", show(g.drinksLayer), "null"},
        {"messageBoxLayer", show(g.messageBoxLayer), "null"},
        {"secondActiveRootLayer", show(g.secondActiveRootLayer), "null"},
        {"clubStage", show(g.clubStage), "null"},
        {"mainScreen", show(g.mainScreen), "null"},
        {"decorationDesk", show(g.decorationDesk), "null"},
        {"mapRoot", show(g.mapRoot), "null"},
        {"clubFloor", show(g.clubFloor), "null"},
        {"decorationChanges", show(g.decorationChanges), "null"},
        {"clubMode", show(g.clubMode), "0"},
        {"mapTileWidth", show(g.mapTileWidth), "0"},
        {"mapTileHeight", show(g.mapTileHeight), "0"},
        {"mapColumns", show(g.mapColumns), "0"},
        {"mapRows", show(g.mapRows), "0"},
        {"displayMode", show(g.displayMode), "0"},
        {"itemMenuShown", show(g.itemMenuShown), "false"},
        {"ownPlayer.id", show(g.ownPlayer.id), "0"},
        {"shownPlayer.events", show(g.shownPlayer.events), "[]"},
        {"employeeTable", show(g.employeeTable->count()), "0"},
        {"superCustomerTable", show(g.superCustomerTable->count()), "0"},
        {"ownUserId", show(g.ownUserId), ""},
        {"shownOwnerId", show(g.shownOwnerId), "0"},
        {"loginValue", show(g.loginValue), "0"},
        {"sessionText", show(g.sessionText), ""},
        {"resourceVersion", show(g.resourceVersion), "0.0.0"},
        {"gameServerUrl", show(g.gameServerUrl), ""},
        {"uploadUrl", show(g.uploadUrl), ""},
        {"photoUrl", show(g.photoUrl), ""},
        {"configUrl", show(g.configUrl), ""},
        {"updateUrl", show(g.updateUrl), ""},
        {"assetUrl", show(g.assetUrl), ""},
        {"gateUrl", show(g.gateUrl), "http://127.0.0.1:9393/gate/"},
        {"versionCheckUrl", show(g.versionCheckUrl),
         "http://127.0.0.1:9905/check_version?server_id=1&client_code_ver=10"},
        {"serverState", show(g.serverState), "0"},
        {"channelId", show(g.channelId), "2"},
        {"serverId", show(g.serverId), "0"},
        {"startWithConfigDownload", show(g.startWithConfigDownload), "false"},
        {"writablePath", show(g.writablePath), ""},
        {"inParty", show(g.inParty), "false"},
        {"serverTime", show(g.serverTime), "0"},
        {"firstBuildLoad", show(g.firstBuildLoad), "true"},
        {"hooliganCount", show(g.hooliganCount), "0"},
        {"starGuestCount", show(g.starGuestCount), "0"},
        {"openWindows", show(g.openWindows.count()), "0"},
        {"resourcePacks", show(g.resourcePacks.size()), "0"},
        {"highDefinition", show(g.highDefinition), "false"},
        {"partyFriendRequests", show(g.partyFriendRequests->count()), "0"},
        {"movedItems", show(g.movedItems->count()), "0"},
        {"mainMenuShown", show(g.mainMenuShown), "false"},
        {"soundEffectsOn", show(g.soundEffectsOn), "true"},
        {"friendHomePage", show(g.friendHomePage), "0"},
        {"itemTouched", show(g.itemTouched), "false"},
        {"inGuide", show(g.inGuide), "false"},
        {"customerState", show(g.customerState), "4"},
        {"menuEnabled", show(g.menuEnabled), "true"},
        {"visitRecord", show(g.visitRecord.get()), "null"},
        {"ownPartyId", show(g.ownPartyId), "0"},
        {"loginRewardsOpen", show(g.loginRewardsOpen), "false"},
        {"resolutionChoice", show(g.resolutionChoice), "1"},
        {"fitmentBuyShown", show(g.fitmentBuyShown), "false"},
        {"tipGameWon", show(g.tipGameWon), "false"},
        {"serverName", show(g.serverName), ""},
        {"guestInterval", show(g.guestInterval), "2"},
        {"awaitingFirstReply", show(g.awaitingFirstReply), "false"},
        {"firstReplyValue", show(g.firstReplyValue), "-1"},
        {"partyDataReady", show(g.partyDataReady), "false"},
        {"partyConnected", show(g.partyConnected), "false"},
        {"sceneLevelUpPending", show(g.sceneLevelUpPending), "false"},
        {"onceStarClick", show(g.onceStarClick), "false"},
        {"onceLevelUp", show(g.onceLevelUp), "false"},
        {"onceClubSceneEntry", show(g.onceClubSceneEntry), "false"},
        {"onceLandLevelUp", show(g.onceLandLevelUp), "false"},
        {"onceDrinkLevelUp", show(g.onceDrinkLevelUp), "false"},
        {"onceItemUse", show(g.onceItemUse), "false"},
        {"onceStaffReward", show(g.onceStaffReward), "false"},
        {"systemVersion", show(g.systemVersion), "-1"},
        {"broadcastOpen", show(g.broadcastOpen), "false"},
        {"loginDays", show(g.loginDays), "0"},
        {"shopDiscountOn", show(g.shopDiscountOn), "false"},
        {"accountName", show(g.accountName), ""},
        {"accountPassword", show(g.accountPassword), ""},
        {"scrollOffset[0]", show(g.scrollOffset[0].x + g.scrollOffset[0].y), "0"},
        {"scrollOffset[1]", show(g.scrollOffset[1].x + g.scrollOffset[1].y), "0"},
        {"waitWindow", show(g.waitWindow.get()), "null"},
        {"inMiniGame", show(g.inMiniGame), "false"},
        {"addFriendHand", show(Global::addFriendHand), "false"},
    };
    // A non-fatal check lets the loop go on after a mismatch, so one run reports the wrong fields
    // together.
    for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
}

// The factors follow from a base size of 1024 x 768: 1280 / 1024 = 1.25 and 720 / 768 = 0.9375.
// The overall scale equals the width factor for this window.
TEST_F(GlobalTest, ConstructionTakesScalesFromTheWindowAndAsksThePlatformVersion) {
    // The window size has to be set before the hub is built, because the constructor computes the
    // factors.
    engine::GLView::shared()->setFrameSize(1280, 720);
    // This flag is static and outlives an instance. Setting it to true first shows that
    // construction puts it back to false.
    Global::addFriendHand = true;
    Global g;
    EXPECT_FLOAT_EQ(Global::wScale, 1.25f);
    EXPECT_FLOAT_EQ(Global::hScale, 0.9375f);
    EXPECT_FLOAT_EQ(Global::scale, 1.25f);
    EXPECT_FALSE(Global::addFriendHand);
    // Comparing the whole list also fails on a second or unexpected message, not just on a missing
    // one.
    EXPECT_EQ(platform::sentMessages(), (std::vector<platform::PlatformMessage>{{"getSystemVersion", "", false}}));
}

// Both settings are made before construction, which is when the hub copies them into its fields.
// The single account setting fills the name and the password alike, and the host replaces the
// default one in both addresses while ports and paths stay the same.
TEST_F(GlobalTest, DevelopmentAccountAndServerHostComeFromSettings) {
    ShellSettings::setTestAccount("demo318");
    ShellSettings::setServerHost("gate.example.net");
    Global g;
    EXPECT_EQ(g.accountName, "demo318");
    EXPECT_EQ(g.accountPassword, "demo318");
    EXPECT_EQ(g.gateUrl, "http://gate.example.net:9393/gate/");
    EXPECT_EQ(g.versionCheckUrl, "http://gate.example.net:9905/check_version?server_id=1&client_code_ver=10");
}

// The text id is read as a number up to the first character that does not fit: " 42x" gives 42 and
// an empty id gives 0. A new hub has an empty id and owner 0, so it counts as home. The id "-1",
// which toLogin leaves behind, matches neither 1024 nor 0.
TEST_F(GlobalTest, IsHomeComparesTheIntegerValueOfTheOwnId) {
    struct Case {
        const char* ownUserId;
        int shownOwnerId;
        bool home;
    } cases[] = {
        {"1024", 1024, true}, {"1024", 77, false}, {"-1", 1024, false},
        {"-1", 0, false},     {" 42x", 42, true},  {"", 0, true},
    };
    Global g;
    for (const Case& c : cases) {
        g.ownUserId = c.ownUserId;
        g.shownOwnerId = c.shownOwnerId;
        EXPECT_EQ(g.isHome(), c.home) << '"' << c.ownUserId << "\" vs " << c.shownOwnerId;
    }
}

// The upper bounds belong to the lower level: up to 30 is level 1, up to 75 level 2, up to 150
// level 3, up to 250 level 4, and 251 starts level 5. The rows sit on both sides of each bound, so
// an off-by-one comparison shows.
TEST_F(GlobalTest, SuperLevelBracketsTheOwnHotValue) {
    const std::pair<int, int> cases[] = {{0, 1},   {30, 1},  {31, 2},  {75, 2},  {76, 3},
                                         {150, 3}, {151, 4}, {250, 4}, {251, 5}, {500, 5}};
    Global g;
    for (auto [hot, level] : cases) {
        // The level is worked out from the current hot value at the call, so one hub can serve the
        // whole table.
        g.ownPlayer.res.hot = hot;
        EXPECT_EQ(g.calSuperLv(), level) << "hot " << hot;
    }
}

// Kind 0 yields an item record and kind 1 a build record, while the other kinds tried here yield
// null, which callers must be ready for.
TEST_F(GlobalTest, GetDataHandsOutPlaceholderRecordsByKind) {
    Global g;
    engine::Dictionary* item = g.getData(0);
    ASSERT_NE(item, nullptr);
    // Ten entries are imagePath plus the nine keys in the loop below, so an added key fails here
    // even though the loop would not notice it.
    EXPECT_EQ(item->count(), 10u);
    EXPECT_EQ(item->valueForKey("imagePath")->getString(), "i_0022.png");
    for (const char* key : {"price", "luxuriousValue", "itemName", "bTimeLimitSales", "timeToMarket", "bLock",
                            "lockString", "bLimitNum", "limitNumString"})
        EXPECT_EQ(item->valueForKey(key)->getString(), "0") << key;

    engine::Dictionary* build = g.getData(1);
    ASSERT_NE(build, nullptr);
    // Numbers and booleans are stored as text too, for example "2" and "false", so readers of the
    // record have to convert them.
    const std::pair<const char*, const char*> expected[] = {
        {"code", "sf1"}, {"dire", "0"}, {"objIDofPlayer", "2"}, {"pack", "false"}, {"type", "build"},
        {"x", "0"},      {"y", "0"}};
    EXPECT_EQ(build->count(), 7u);
    for (auto [key, value] : expected) EXPECT_EQ(build->valueForKey(key)->getString(), value) << key;

    EXPECT_EQ(g.getData(2), nullptr);
    EXPECT_EQ(g.getData(-1), nullptr);
}

// A window that goes away clears its slot through clearEntry, which compares the slot with the
// leaving window first. Without that comparison, a late goodbye from the older window would wipe
// out the newer one.
TEST_F(GlobalTest, AnOlderInstanceDoesNotClearANewerRegistration) {
    // Two static buffers supply distinct non-null addresses without building real windows. The
    // pointers serve as identities and must not be dereferenced.
    alignas(8) static char older[8], newer[8];
    auto* olderWin = reinterpret_cast<RootWin*>(older);
    auto* newerWin = reinterpret_cast<RootWin*>(newer);
    Global g;
    g.rootWin = olderWin;
    g.rootWin = newerWin;  // a second frame registered before the first one went
    // The slot already holds newerWin, so the older window finds no match and the entry stays.
    Global::clearEntry(g.rootWin, olderWin);
    EXPECT_EQ(g.rootWin, newerWin);
    Global::clearEntry(g.rootWin, newerWin);
    EXPECT_EQ(g.rootWin, nullptr);
}

// The same address twice shows that the instance is shared, and the single message shows that the
// constructor ran once, since one construction sends one message.
TEST_F(GlobalTest, InstanceIsBuiltOnceOnFirstUse) {
    Global* first = Singleton<Global>::instance();
    EXPECT_EQ(Singleton<Global>::instance(), first);
    EXPECT_EQ(platform::sentMessages().size(), 1u);
}
