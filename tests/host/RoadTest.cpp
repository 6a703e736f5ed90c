// The road from start-up into the club, played through the host library with the host's own scripts and bundled server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameServer.h"
#include "HostSession.h"
#include "HostTrace.h"
#include "club/ItemObjectLayer.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkButton.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "mail/SecretaryLogic.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartySceneLayer.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/ShellSettings.h"
#include "shell/hub/Singleton.h"
#include "social/FriendsWindowsEntry.h"
#include "social/ScrollLabelCommand.h"
#include "social/ScrollLabelTTF.h"
#include "social/SelfInformationLayer.h"
#include "support/EngineTest.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One trace line: its kind ("scene", "window", "request", ...) and its text.
struct TraceLine {
    // Without its padding, so that it can be compared directly with "club" or "info".
    std::string kind;
    std::string text;
};

// Splits by fixed columns: a bracket, nine characters of time, a bracket and a space make 12, the
// kind fills the next 8, and one space brings the text to column 21. A line "[    1.250] club
// hello" gives the kind "club" and the text "hello".
TraceLine parse(const std::string& line) {
    // "[%9.3f] " then the kind padded to eight, a space and the text.
    TraceLine out;
    // A line too short for its header gives an empty kind and text, which match none of the
    // searches; substr() past the end would throw. Exactly 21 characters are enough and give an
    // empty text.
    if (line.size() < 21) return out;
    out.kind = line.substr(12, 8);
    while (!out.kind.empty() && out.kind.back() == ' ') out.kind.pop_back();
    out.text = line.substr(21);
    return out;
}

// The first install's download fetches these packs of the bundled server's gate reply.
const std::vector<std::string> kPacks = {"club_lights", "drink_icons"};

}  // namespace

// Fixture that runs a whole host session, with its bundled server, from start-up on. A test calls
// begin(), then start(), then plays frames with playUntil() or finishScript(), and judges the run
// by the collected trace, the requests the server recorded and the state of the game's singletons.
class RoadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        freshProcess();
        // The sink does two jobs: it collects the parsed lines, and while holdGate is set it
        // answers the opening of a gate scene by letting one reply go. It can be called while
        // there is no session, which is why the pointer is tested before use.
        HostTrace::get().setSink([this](const std::string& line) {
            trace.push_back(parse(line));
            // Each gate-connect scene on stage lets one held gate reply go.
            if (holdGate && session && trace.back().kind == "window" &&
                trace.back().text == "opened ProgressBarScene in ProgressBarScene")
                session->server()->release("check_version");
        });
    }
    void TearDown() override {
        // The session goes while the sink and the singletons are still there, so its closing lines
        // can be traced. unique_ptr clears its pointer before it deletes the object, so the sink
        // finds no session during that time and does not reach into one that is being destroyed.
        session.reset();
        // The sink refers to this fixture and must not stay behind when the fixture is gone.
        HostTrace::get().setSink(nullptr);
        ShellSettings::reset();
        Singletons::resetAll();
        platform::clearSentMessages();
        EngineTest::TearDown();
    }

    // What a new start of the program finds: no singletons, the stores read again from the same disk.
    void freshProcess() {
        // Clears what lives in memory and leaves the files alone. That difference lets a test play
        // a second start on the disk of the first, with the packs and the stored version still in
        // place.
        Singletons::resetAll();
        ShellSettings::reset();
        engine::NotificationCenter::getInstance()->reset();
        testsupport::FreshFiles::restartStores();
        testsupport::FreshCaches::drop();
        // The new FileUtils instance knows nothing of the test's folder, so the writable path has
        // to be set again right after the old instance is destroyed.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(files.writable());
        engine::clearShownMessageBoxes();
        platform::clearSentMessages();
    }

    // A session of the host on a platform channel with the script of app/ (or a path), not started yet.
    HostSession& begin(const std::string& scriptFile, bool newAccount, HostOptions options = {}) {
        // These four options are set here whatever the caller passed; other fields, such as
        // exitAfterScript or dataDir, come through from the caller.
        options.fast = true;
        options.channel = 2;
        options.newAccount = newAccount;
        // A name without a slash is looked up among the host's own scripts. With a slash it is
        // taken as a path as it stands, which is how the tests play scripts they wrote into a
        // temporary folder.
        options.scriptPath = scriptFile.find('/') == std::string::npos
                                 ? std::string(LUMIVANE_HOST_SCRIPTS) + "/" + scriptFile
                                 : scriptFile;
        // The new session is built before the assignment destroys a former one. A test that starts
        // twice therefore calls session.reset() itself first, so that two sessions do not exist
        // side by side.
        session = std::make_unique<HostSession>(options, LUMIVANE_RESOURCES);
        return *session;
    }
    // The gate's replies wait until the gate-connect scene that asked is on stage: one that came in the
    // frame the scene was put in would replace it (or show its box on the scene going) before it is seen.
    void holdGateUntilShown() {
        // Call it after begin(), as it needs the session's server, and before start(), so that the
        // first reply is held already. From then on the sink lets one reply go for each gate scene
        // that opens. The flag outlives a session, while the hold has to be placed anew on the
        // next session's server.
        holdGate = true;
        session->server()->hold("check_version");
    }
    // The status the script ends the run with, once it does.
    std::optional<int> scriptStatus() const {
        // The reason is not passed on; tests that want it read the trace. An empty result means
        // that the script has not ended the run yet.
        std::string why;
        return session->scriptExitStatus(why);
    }
    // An ASSERT leaves just the function it stands in. A failed start is recorded as a failure,
    // but the calling test goes on to its next statement.
    void start() {
        std::string error;
        ASSERT_TRUE(session->start(error)) << error;
    }

    // Plays fast frames until pred() holds or hostSeconds of host time have passed; returns pred().
    template <class Pred>
    bool playUntil(Pred pred, double hostSeconds = 60) {
        // The limit counts from the present host time, so a second call gets its full time again.
        const double end = session->hostTime() + hostSeconds;
        while (session->hostTime() < end) {
            // Tested before a frame is played: a condition that already holds costs no frame, and
            // the state the caller looks at next is the one that satisfied it.
            if (pred()) return true;
            session->stepFast();
        }
        // The last frame may have brought the wanted state, so the condition is asked once more
        // after the time is up.
        return pred();
    }
    // Plays the script to its end (at most 120 s of host time) and checks that no step gave up.
    void finishScript() {
        // A script that gave up counts as finished too, so reaching the end is not enough and the
        // script's lines are searched as well. The ASSERT returns from this function alone;
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop there.
        ASSERT_TRUE(playUntil([&] { return session->script()->finished(); }, 120))
            << "the script did not finish:" << dump();
        for (const TraceLine& line : trace)
            EXPECT_TRUE(line.kind != "script" || line.text.find("gave up") == std::string::npos) << line.text;
    }
    // The first line of kind "club" counts as arrival. Lines stay in the trace until it is
    // cleared, so a test that starts again has to clear it, or the first run's arrival would
    // answer for the second.
    bool inClub() const {
        for (const TraceLine& line : trace)
            if (line.kind == "club") return true;
        return false;
    }
    // Needs the whole text to be equal. Use seenStarting() where the end of a line varies or does
    // not matter.
    bool seen(const std::string& kind, const std::string& text) const {
        for (const TraceLine& line : trace)
            if (line.kind == kind && line.text == text) return true;
        return false;
    }
    // rfind() with position 0 looks at the start of the text alone, so it works as a test for a
    // prefix and does not search the rest.
    bool seenStarting(const std::string& kind, const std::string& start) const {
        for (const TraceLine& line : trace)
            if (line.kind == kind && line.text.rfind(start, 0) == 0) return true;
        return false;
    }

    // The texts of the trace lines of these kinds, in order.
    std::vector<std::string> texts(std::initializer_list<const char*> kinds) const {
        std::vector<std::string> out;
        for (const TraceLine& line : trace)
            for (const char* kind : kinds)
                if (line.kind == kind) out.push_back(std::string(kind) + " " + line.text);
        return out;
    }
    // The wanted lines appear in this order (others may come between).
    static void expectInOrder(const std::vector<std::string>& have, const std::vector<std::string>& want) {
        // Walks through the seen lines once and moves on in the wanted list with each hit. A seen
        // line can satisfy one wanted entry at most: with A, B, A seen, the wish A, A is met,
        // while A, A, A stops at 2 and names the third as missing.
        std::size_t at = 0;
        for (const std::string& line : have)
            if (at < want.size() && line == want[at]) ++at;
        std::string all;
        for (const std::string& line : have) all += "\n  " + line;
        EXPECT_EQ(at, want.size()) << "missing from here on: " << (at < want.size() ? want[at] : "")
                                   << "\nseen:" << all;
    }

    // The game requests' names the server saw, up to and including the first of that name.
    std::vector<std::string> gameRequestsUpTo(const std::string& last) const {
        // Requests of other kinds, such as files and uploads, are left out. The last name is
        // included, and later requests are cut off because their number depends on how long the
        // run goes on. If the name never came, the list holds every game request.
        std::vector<std::string> names;
        for (const RecordedRequest& r : session->server()->requests()) {
            if (r.kind != RecordedRequest::Kind::Game) continue;
            names.push_back(r.name);
            if (r.name == last) break;
        }
        return names;
    }
    // File requests for a path, as "METHOD" or "METHOD range".
    std::vector<std::string> fileRequests(const std::string& path) const {
        // A plain download reads "GET" and a resumed one carries its range, as in "GET bytes=40-".
        // The two can so be told apart in one comparison.
        std::vector<std::string> out;
        for (const RecordedRequest& r : session->server()->requests())
            if (r.path == path) out.push_back(r.method + (r.hasHeader("Range") ? " " + r.header("Range") : ""));
        return out;
    }
    // The pack's name is both the folder and the file: "club_lights" gives
    // "/assets/club_lights/club_lights.zip".
    static std::string packPath(const std::string& pack) { return "/assets/" + pack + "/" + pack + ".zip"; }
    // The whole trace, for a failure's message.
    std::string dump() const {
        // Leaves out the kinds "debug" and "info" to keep a failure readable. The party
        // connection's lines are of kind "info", so they do not appear here.
        std::string all;
        for (const TraceLine& line : trace)
            if (line.kind != "debug" && line.kind != "info") all += "\n  " + line.kind + " " + line.text;
        return all;
    }
    // The path is appended as it is to the fixture's folder. A test that gives the session a
    // dataDir of its own has to look there instead.
    bool onDisk(const std::string& path) const { return fs::exists(files.writable() + path); }

    // The own club is on screen: its map, door, furniture and main screen.
    void expectOwnClub() {
        // Compares two views of the same club: the pointers in the hub and the trace line that
        // counts the furniture. The layer is checked with ASSERT because its items are read next.
        Global* hub = Global::instance();
        ASSERT_NE(hub->gameScene, nullptr);
        EXPECT_NE(hub->gameMap, nullptr);
        EXPECT_NE(hub->door, nullptr);
        EXPECT_NE(hub->viewMain, nullptr);
        ASSERT_NE(hub->itemObjectLayer, nullptr);
        // The number is taken from the running club and then built into the expected start of the
        // line, so this check does not have to change with the furniture the server sends.
        const std::size_t furniture = hub->itemObjectLayer->items().size();
        EXPECT_GT(furniture, 0u);
        bool named = false;
        for (const TraceLine& line : trace)
            if (line.kind == "club" &&
                line.text.rfind("ItemObjectLayer: " + std::to_string(furniture) + " furniture; ", 0) == 0)
                named = true;
        EXPECT_TRUE(named) << "the trace names the item layer with its " << furniture << " furniture";
    }

    // The club line names a bartender, a dancer and a DJ at their furniture.
    void expectWholeClub() const {
        // The three names have to stand in the same club line; one line with the bartender and
        // another with the dancer would not do.
        bool whole = false;
        for (const TraceLine& line : trace)
            if (line.kind == "club")
                whole |= line.text.find("BartenderNPC 1") != std::string::npos &&
                         line.text.find("DancerNPC 1") != std::string::npos &&
                         line.text.find("DjRole 1") != std::string::npos;
        EXPECT_TRUE(whole) << dump();
    }
    // No picture, sheet, frame, file or layout the road needs is missing: the engine says so at kind
    // "error", and some of its wordings come at a lower kind too.
    void expectNothingMissing() const {
        // Looks at each line collected since the trace was last cleared, whatever its kind, so it
        // belongs at the end of a test. A harmless message that happens to use one of these
        // wordings would fail it too.
        for (const TraceLine& line : trace) {
            EXPECT_NE(line.kind, "error") << line.text;
            for (const char* missing : {"not found", "cannot read", "cannot be read", "not read", "not loaded",
                                        "not in the sprite-frame cache"})
                EXPECT_EQ(line.text.find(missing), std::string::npos) << line.kind << " " << line.text;
        }
    }

    // Declared first and so destroyed last, after the session that works in this folder.
    testsupport::FreshFiles files;
    std::vector<TraceLine> trace;
    std::unique_ptr<HostSession> session;
    // Starts out false in each test, because GoogleTest builds a new fixture for every one of
    // them.
    bool holdGate = false;
};

TEST_F(RoadTest, AFirstInstallGetsThePacksCreatesItsRoleAndEntersTheClubThenReturnsStraightIn) {
    begin("new-player.script", true);
    holdGateUntilShown();
    start();
    ASSERT_TRUE(playUntil([&] { return inClub(); })) << "the new player reached no club:" << dump();

    expectInOrder(texts({"scene", "window"}),
                  {"scene entered SwipeScene", "window opened LogoWin (frm_LoginHeader.ccbi) in LogoWin",
                   "window opened ProgressBarScene in ProgressBarScene",
                   "window opened LoginMainWin (frm_LoginMain.ccbi) in LoginMainWin",
                   "window opened DreskLoginLyaer in DreskLoginLyaer",
                   "window opened LoginCreateRoleWin (frm_LoginCreateCharacter.ccbi) in DreskLoginLyaer",
                   "window opened LoadingByScene in LoadingByScene", "scene entered GameScene",
                   "window opened MapRootLayer in GameScene", "window opened ViewMain (frm_MainUI.ccbi) in GameScene"});
    EXPECT_TRUE(seen("script", "line 6: tap-if LoadingForUpdate on_btn_Update"))
        << "the update panel offered the packs";
    // The new player's road has a setInfo after the login, where the role is created. The second
    // run below expects the same list without it.
    EXPECT_EQ(gameRequestsUpTo("getBuilds"),
              (std::vector<std::string>{"check_version", "login", "setInfo", "getSecretary", "queryStarCard",
                                        "getPlayer", "getBuilds"}));
    for (const std::string& pack : kPacks) {
        // HEAD asks for the size that is offered, GET fetches the pack, and each happens once. The
        // second run expects no request at all for the same paths.
        EXPECT_EQ(fileRequests(packPath(pack)), (std::vector<std::string>{"HEAD", "GET"})) << pack;
        EXPECT_FALSE(onDisk(pack + ".zip")) << "an unpacked pack is deleted";
    }
    // The packs lie unpacked in their folders while the archives are gone; these files are what
    // the second start builds on.
    EXPECT_TRUE(onDisk("lights/club_lights.json"));
    EXPECT_TRUE(onDisk("icons/drink_icons.json"));
    // The version is stored on disk after the packs are in. The second run reads it back and sends
    // it to the gate as verRes.
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "1.0.1");
    // The new player's own record, not the returning player's.
    EXPECT_EQ(Global::instance()->ownPlayer.id, 10002);
    EXPECT_FALSE(seenStarting("window", "opened MsgBoxWin")) << "no box on a good day";
    expectOwnClub();

    // The program starts again on the same disk: the packs are there, the account has its role.
    session.reset();
    // Cleared after the session is gone, so that its closing lines do not end up in the second
    // run's trace.
    trace.clear();
    freshProcess();
    begin("returning-player.script", false);
    holdGateUntilShown();
    start();
    ASSERT_TRUE(playUntil([&] { return inClub(); })) << "the returning player reached no club:" << dump();
    expectInOrder(texts({"scene", "window"}),
                  {"scene entered SwipeScene", "window opened LogoWin (frm_LoginHeader.ccbi) in LogoWin",
                   "window opened ProgressBarScene in ProgressBarScene",
                   "window opened LoginMainWin (frm_LoginMain.ccbi) in LoginMainWin",
                   "window opened DreskLoginLyaer in DreskLoginLyaer", "window opened LoadingByScene in LoadingByScene",
                   "scene entered GameScene", "window opened MapRootLayer in GameScene",
                   "window opened ViewMain (frm_MainUI.ccbi) in GameScene"});
    // The negative check matters: the ordered list above allows extra lines in between and would
    // not notice the role window.
    EXPECT_FALSE(seenStarting("window", "opened LoginCreateRoleWin"));
    EXPECT_TRUE(seen("script", "line 24: tap-if LoadingForUpdate on_btn_Update: not shown, skipped"));
    EXPECT_EQ(gameRequestsUpTo("getBuilds"), (std::vector<std::string>{"check_version", "login", "getSecretary",
                                                                       "queryStarCard", "getPlayer", "getBuilds"}));
    // The first gate request already carries the version stored by the first run, which explains
    // why no pack is offered or fetched this time.
    EXPECT_EQ(session->server()->requestsNamed("check_version").front().params()["verRes"], "1.0.1");
    for (const std::string& pack : kPacks) EXPECT_TRUE(fileRequests(packPath(pack)).empty()) << pack;
    EXPECT_EQ(Global::instance()->ownPlayer.id, 10001);
    expectOwnClub();
    // The quest book runs the task after the ones the server lists as finished.
    engine::RefPtr<engine::Array> tasks(TaskLogic::create()->getRuningTask());
    // The count is asserted before the first element is read; exactly one task is expected to be
    // running.
    ASSERT_EQ(tasks->count(), 1u);
    EXPECT_EQ(static_cast<Task*>(tasks->objectAtIndex(0))->code, "task004");
    // The crowd comes in, and the trace counts the guests among the item layer's figures.
    EXPECT_TRUE(playUntil(
        [&] {
            for (const TraceLine& line : trace)
                if (line.kind == "club" && line.text.find("NewRoleNode 1") != std::string::npos) return true;
            return false;
        },
        10))
        << dump();
    // The script taps the secretary's head tip; her panel opens, she is sent sweeping and the sweep is
    // finished at once for gold.
    ASSERT_TRUE(playUntil([&] { return session->script()->finished(); }, 30)) << dump();
    EXPECT_TRUE(seenStarting("window", "opened SecPanelWin")) << dump();
    const auto works = session->server()->requestsNamed("secretaryWork");
    // An ASSERT, since works[0] is read in the next statement and an empty list has no first
    // element.
    ASSERT_EQ(works.size(), 1u) << dump();
    // ordered_json keeps the fields in the order they were sent, so comparisons of this kind also
    // notice fields in another order.
    EXPECT_EQ(works[0].params(), nlohmann::ordered_json::parse(R"({"code":"work1"})"));
    // The box asks whether to spend 60 gold to finish the work at once. Its text is part of the
    // trace line, so a changed price or wording fails here.
    expectInOrder(texts({"window", "request"}),
                  {"window opened MsgBoxWin (msgbox_GuiderOKCancel.ccbi) in GameScene \"是否消耗 60金币 立即完成工作\"",
                   "window closed SecPanelWin (frm_Secertary.ccbi) in GameScene"});
    EXPECT_EQ(session->server()->requestsNamed("finishSecWorkAtOnce").size(), 1u) << dump();
    // The script ends with the tap, before the reply has been handled, so frames are played until
    // the secretary is free. The state is the text "0", and the record may be missing while it is
    // being asked for, hence the test for null.
    EXPECT_TRUE(playUntil(
        [] {
            const Secretary* secretary = SecretaryLogic::create()->getSecretaryInfo();
            return secretary && secretary->working == "0";
        },
        5))
        << "the answer ends her work";
    expectWholeClub();
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerTriesTheDrinksWindowHiresAndBuysAtTheDefaultSize) {
    begin("club-tour.script", false);
    start();
    // Without this wrapper a script that did not finish would leave finishScript() only, and the
    // checks below would report a row of follow-up failures.
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // Windows and script steps are mixed in one list, so it also shows that a step came after the
    // window it needs.
    expectInOrder(texts({"window", "script"}),
                  {"window opened ViewMain (frm_MainUI.ccbi) in GameScene",
                   "script line 19: tap ViewMainMenu on_btn_Wine", "script line 22: tap RootWin on_btn_Close",
                   "script line 23: wait-closed DrinksWin", "script line 39: tap HireFriendCell on_btn_HireFriendCell",
                   "script line 45: wait-closed HireWin", "script line 58: tap FitmentBuyTip on_btn_BuyItem",
                   "script line 59: wait-closed FitmentBuyWin", "script line 65: wait-closed MsgBoxByFitment",
                   "script line 89: tap EmailLettersCellWin on_btn_Operation", "script line 92: wait-closed EmailWin"});
    // The guard dismissed and one hire into the freed post, and the wall bought in the shop saved.
    ASSERT_EQ(session->server()->requestsNamed("fire").size(), 1u);
    // The post freed by the dismissal is filled again: the request names the job "4", the same
    // post as in the hire-card test below.
    const auto hires = session->server()->requestsNamed("hire");
    ASSERT_EQ(hires.size(), 1u);
    EXPECT_EQ(hires[0].params()["job"], "4");
    const auto added = session->server()->requestsNamed("addBuilds");
    ASSERT_EQ(added.size(), 1u) << "the purchase is saved";
    // The furniture travels as text in the form field "json", so the wall's code is searched for
    // in that text instead of being compared as a field.
    EXPECT_NE(added[0].field("json").find("wa01"), std::string::npos) << added[0].field("json");
    // The sign-in window signed in once and showed its reward; the online reward named the next one.
    EXPECT_EQ(session->server()->requestsNamed("signin").size(), 1u);
    // Both boxes use the same layout and differ in their text alone: the first lists 800 banknotes
    // received, the second names the next online reward.
    expectInOrder(texts({"window"}),
                  {"window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"获得物品: 钞票 * 800 \"",
                   "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"下次在线奖励：  体力药水 * 1\""});
    // The mailbox's first letter, a gift, received: the answer went out and the letters were asked again.
    const auto answers = session->server()->requestsNamed("acceptRequset");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].params()["id"], "501");
    EXPECT_EQ(answers[0].params()["type"], "1");
    // The request name is spelled this way on the wire, and the lookup by name needs the same
    // spelling. Two requests: one when the letters were first shown and one after the answer.
    EXPECT_EQ(session->server()->requestsNamed("requsets").size(), 2u);
    expectWholeClub();
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerBuysTheFirstGoodsOfTheOlderStore) {
    begin("store.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    expectInOrder(texts({"window", "request"}),
                  {"window opened ViewMain (frm_MainUI.ccbi) in GameScene",
                   "window opened StoreLayer (frm_Store.ccbi) in RootWin",
                   "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"体力药水 购买成功!\""});
    // One tap on the goods must lead to one purchase; a second request would mean paying twice.
    // The fields are texts, so the amount is compared with "1" and not with a number.
    const auto bought = session->server()->requestsNamed("buyItem");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].params()["code"], "item11");
    EXPECT_EQ(bought[0].params()["num"], "1");
    EXPECT_EQ(bought[0].params()["buyType"], "0");
    // The gift: the friend picker opens in the frame and the letter goes to the first friend.
    EXPECT_TRUE(seen("window", "opened StoreSendToFriendLayer (frm_StoreSendToFriend.ccbi) in RootWin")) << dump();
    const auto gifts = session->server()->requestsNamed("sendRequset");
    // The gift is a request of its own besides the purchase, so one buyItem and one sendRequset
    // are expected from this script.
    ASSERT_EQ(gifts.size(), 1u) << dump();
    EXPECT_EQ(gifts[0].params()["receiver"], "20001");
    EXPECT_TRUE(seen("window", "opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"信息发送成功\""));
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerOpensTheEventWindowAndTheActivityTabs) {
    begin("events.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The two windows hold their pages differently: the event pages open inside
    // EventActionMainWin, the activity tabs inside UISecondActiveRootLayer. The container named at
    // the end of a line keeps them apart.
    expectInOrder(texts({"window"}),
                  {"window opened ViewMain (frm_MainUI.ccbi) in GameScene",
                   "window opened EventActionMainWin (evt_CommonFrame.ccbi) in RootWin",
                   "window opened EventActionStar (evt_ContentComeFromStarWithYou.ccbi) in EventActionMainWin",
                   "window opened EventActionHeartReward (evt_ContentHeartReward.ccbi) in EventActionMainWin",
                   "window closed EventActionMainWin (evt_CommonFrame.ccbi) in RootWin",
                   "window opened UIActiveDegreeLayer (xindong.ccbi) in UISecondActiveRootLayer",
                   "window opened UIGoldCostActiveLayer (huodong2_leijixiaofei.ccbi) in UISecondActiveRootLayer",
                   "window opened UIFlashSaleLayer (huodong2_xianshiqianggou.ccbi) in UISecondActiveRootLayer",
                   "window opened UIOpenVipLayer (huodong2_openvip.ccbi) in UISecondActiveRootLayer",
                   "window opened UICarnivalLayer (huodong2_jianianhua.ccbi) in UISecondActiveRootLayer",
                   "window closed UISecondActiveRootLayer (huodong2_bg.ccbi) in GameScene"});
    const auto details = session->server()->requestsNamed("getActivityInfo");
    // Several event pages are opened, but the details are asked for just once, for the event with
    // the code "3".
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].params()["code"], "3");
    // The heart-reward page and the activity window's points panel each ask for the points.
    EXPECT_EQ(session->server()->requestsNamed("getActive").size(), 2u);
    EXPECT_EQ(session->server()->requestsNamed("getEvent7").size(), 1u);
    expectNothingMissing();
}

TEST_F(RoadTest, AFirstVisitShowsTheTipGuideAndTheQuestBookJumpsIntoTheStoreAtTheGoods) {
    begin("quest-book.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The hint arrow is expected twice, first in the main screen and later in a cell of the store.
    // The second container shows that the jump led to the goods and not just to the store window.
    expectInOrder(
        texts({"window", "script"}),
        {"window opened ViewMain (frm_MainUI.ccbi) in GameScene",
         "window opened Guide (frm_NewPlayerGuide.ccbi) in GameScene", "script line 17: tap Guide on_btn_Jump",
         "window opened HintArrow (hint_Arrow.ccbi) in ViewMain",
         "window closed Guide (frm_NewPlayerGuide.ccbi) in GameScene",
         "window opened TaskRootWin (frm_QuestFrame.ccbi) in RootWin",
         "window opened TaskWin (frm_QuestContent.ccbi) in TaskRootWin", "script line 25: tap TaskWin on_btn_Qucikto",
         "window opened StoreLayer (frm_Store.ccbi) in RootWin",
         "window opened HintArrow (hint_Arrow.ccbi) in CellStoreItemLayer", "script line 28: tap RootWin on_btn_Back",
         "window opened TaskRootWin (frm_QuestFrame.ccbi) in RootWin"});
    // The jump stored the tour as done for this player.
    EXPECT_EQ(SaveUserInfo::getGuideState(10001), 101);
    expectNothingMissing();
}

TEST_F(RoadTest, TheReturnToPartyButtonTakesAReturningPlayerThroughTheOwnPartyRoomAndHome) {
    begin("party.script", false);
    start();
    // The bar counters cool down once the drinks are bought: seen while the room is still up.
    bool coolingDown = false;
    std::string floorEffect;
    // Stops in the middle of the script, at the message for the bought drinks. After
    // finishScript() the player has left the room and the room's nodes could no longer be looked
    // at.
    ASSERT_TRUE(playUntil([&] { return seen("info", "party: received 163"); }, 120)) << "no drinks bought:" << dump();
    // If the room or its map is missing, the flag stays false and the text empty, and the two
    // checks below report it. Nothing is read through a null pointer on the way.
    if (PartySceneLayer* room = PartySceneLayer::getLayer(); room && room->getMapLayer()) {
        // The party's dance floor plays the light show's effects.
        if (auto* floor = dynamic_cast<PartyItemObject*>(room->getMapLayer()->getPartyItemLayer()->getChildByTag(9191)))
            floorEffect = floor->getLastSequence();
        // Goes step by step from the counter to its picture, to the bartender in it and to the
        // drink button, testing for null each time. The bartender and the button are found by the
        // tags that PartyItemObject names.
        auto* counter = dynamic_cast<PartyItemObject*>(room->getMapLayer()->getPartyItemLayer()->getChildByTag(9190));
        engine::Node* bartender = counter && counter->getPicture()
                                      ? counter->getPicture()->getChildByTag(PartyItemObject::kBartenderTag)
                                      : nullptr;
        auto* button = bartender
                           ? dynamic_cast<DrinkButton*>(bartender->getChildByTag(PartyItemObject::kDrinkButtonTag))
                           : nullptr;
        coolingDown = button && button->isCoolingDown();
    }
    EXPECT_TRUE(coolingDown);
    EXPECT_FALSE(floorEffect.empty()) << "the dance floor shows no light effect";
    // Plays the rest of the script from where the look at the room interrupted it, including the
    // way home.
    ASSERT_NO_FATAL_FAILURE(finishScript());
    expectInOrder(
        texts({"scene", "script"}),
        {"scene entered GameScene", "script line 15: tap ViewMain on_btn_ReturnToParty", "scene left GameScene",
         "scene entered LoadingByScene", "scene entered PartySceneLayer",
         "script line 60: tap PartyMainWin on_btn_QuitParty", "scene left PartySceneLayer", "scene entered GameScene"});
    // Checked by its start, since what follows the request's name in the line is covered by the
    // comparison of its parameters further down.
    EXPECT_TRUE(seenStarting("request", "game partyCheck "));
    // The room's first answer puts up the HUD, its guide (skipped) and the map with the host's furniture,
    // the party's bar counter and both avatars; the HUD opens its three windows and the voice animation.
    expectInOrder(texts({"window", "room"}),
                  {"window opened PartyMainWin (frm_PartyMain.ccbi) in PartySceneLayer",
                   "window opened PartyGuideWin (frm_NewPlayerGuide.ccbi) in PartyMainWin",
                   "room PartyItemLayer: 10 furniture; avatars 10001, 20001",
                   "window closed PartyGuideWin (frm_NewPlayerGuide.ccbi) in PartyMainWin",
                   "window opened PartyMsgHistoryWin (frm_PartyMsgHistory.ccbi) in PartyMainWin",
                   "window opened PartyMemberListWin (frm_PartyMemberList.ccbi) in PartyMainWin",
                   "window opened PartyInviteFriendWin (frm_PartyInviteFriend.ccbi) in PartyMainWin",
                   "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in PartySceneLayer \"老板，您已成功发出邀请。\"",
                   "window opened PartyVoiceCell (cell_PartyVoiceAnimation.ccbi) in PartyMainWin",
                   "window opened PartyVoiceChatFrame (cell_PartyVoiceChatFrame.ccbi) in PartyItemLayer",
                   "window opened PartyBuyWine (msgbox_PartyBuyWine.ccbi) in PartySceneLayer"});
    // The room connects to the bundled party server, announces the player, is answered and pings; the chat
    // line, the voice message and the drinks go out and come back; leaving says 104.
    std::vector<std::string> party;
    // The line for the connection ends with a port, which may differ from run to run, so it is
    // shortened to "party: connected" before the comparison. Other party lines are taken as they
    // are.
    for (const TraceLine& line : trace)
        if (line.kind == "info" && line.text.rfind("party: ", 0) == 0)
            party.push_back(line.text.rfind("party: connected to 127.0.0.1:", 0) == 0 ? "party: connected" : line.text);
    // Sent and received messages are checked as one sequence. Messages in between are allowed, so
    // a further ping or a guest's message does not disturb it.
    expectInOrder(
        party, {"party: connected", "party: sent 103", "party: received 103", "party: received 108",
                "party: received 109", "party: sent -1", "party: received -1", "party: sent 152", "party: received 152",
                "party: sent 304", "party: received 178", "party: sent 155", "party: received 163", "party: sent 104"});
    const auto checked = session->server()->requestsNamed("partyCheck");
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0].params(), nlohmann::ordered_json::parse(R"({"pw":"","pid":"7301"})"));
    // Home: the own record is asked for after the room says 104, and the club comes back.
    EXPECT_EQ(session->server()->requestsNamed("getPlayer").size(), 2u);
    // Leaving has to clear the flag as well as the scene; the test that creates a party expects it
    // to be true, because that script ends inside the room.
    EXPECT_FALSE(Global::instance()->inParty);
    expectNothingMissing();
}

// The bundled server's second account: the login name "party-host" loads a level-35 player, who may create
// a party and level every owned drink up.
TEST_F(RoadTest, APartyHostCreatesAPartyFromTheOlderListAndEntersItsRoom) {
    begin("party-create.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    const auto logins = session->server()->requestsNamed("login");
    ASSERT_EQ(logins.size(), 1u);
    // The login name decides which account the bundled server answers with, and the id 10003 below
    // shows that the host's record was loaded and not the usual player's.
    EXPECT_EQ(logins[0].params()["code"], "party-host");
    // Asserted because the first entry is read right after. The number of requests is left open;
    // just the first one is judged.
    ASSERT_FALSE(session->server()->requestsNamed("getPlayer").empty());
    EXPECT_EQ(session->server()->requestsNamed("getPlayer")[0].params()["id"], "10003");
    const auto created = session->server()->requestsNamed("searchIdleServer");
    ASSERT_EQ(created.size(), 1u) << dump();
    const nlohmann::ordered_json party = created[0].params();
    EXPECT_EQ(party["name"], "周末狂欢派对");
    EXPECT_EQ(party["max"], "10");
    // An empty password makes the party open to anyone, and the field is still sent.
    EXPECT_EQ(party["password"], "");
    // A refusal for the player's level would come as a message box, which the ordered list below
    // would let pass as an extra line.
    EXPECT_FALSE(seenStarting("window", "opened MsgBoxWin")) << "no level or refusal box:" << dump();
    // The reply's room (party 7305 on the bundled party server) is entered with the host in it.
    expectInOrder(texts({"scene", "script", "room"}),
                  {"script line 31: tap HintPartyCreateWin on_btn_CreateParty", "scene left GameScene",
                   "scene entered LoadingByScene", "scene entered PartySceneLayer",
                   "room PartyItemLayer: 10 furniture; avatars 10003, 20001"});
    // The script ends inside the room, so the flag is still set here.
    EXPECT_TRUE(Global::instance()->inParty);
    expectNothingMissing();
}

TEST_F(RoadTest, APartyHostAsksAFriendForADrinksLevelUpMaterial) {
    begin("drink-material.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    expectInOrder(
        texts({"window", "script"}),
        {"window opened DrinksWin (frm_Wine.ccbi) in RootWin", "window opened TipDrinkWin (tips_Wine.ccbi) in RootWin",
         "window opened TipDrinkLevelUpWin (tips_WineLevelup.ccbi) in RootWin",
         "window opened WineNeedFromFriendWin (frm_WineNeedFromFriend.ccbi) in RootWin",
         "script line 38: tap WineNeedFromFriendWin on_btn_NeedFromFriend",
         "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"信息发送成功\""});
    // The beer's next level asks for "item21"; type 2 asks for it, the entry's type 1 names a material.
    const auto asks = session->server()->requestsNamed("sendRequset");
    ASSERT_EQ(asks.size(), 1u) << dump();
    EXPECT_EQ(asks[0].params()["receiver"], "20001");
    EXPECT_EQ(asks[0].params()["type"], "2");
    // The items are JSON written into a text field, so that text is parsed a second time. Plain
    // json is used here, which sorts its keys, so the order of the fields does not matter in this
    // comparison.
    EXPECT_EQ(nlohmann::json::parse(asks[0].params()["items"].get<std::string>()),
              nlohmann::json::parse(R"([{"code":"item21","type":"1"}])"));
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerSellsFromTheDepotAndWearsAnOwnedOutfit) {
    begin("depot-wardrobe.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The sale's reply builds the grid again; the wardrobe's save wears the first outfit.
    expectInOrder(texts({"window"}),
                  {"window opened StorageRootWin (frm_Depot.ccbi) in RootWin",
                   "window opened StorageItemTip (tips_DepotItemFunction.ccbi) in GameScene",
                   "window opened StorageSellBoxWin (tips_DepotItemSell.ccbi) in GameScene",
                   "window closed StorageSellBoxWin (tips_DepotItemSell.ccbi) in GameScene",
                   "window closed StorageCellWin (cell_DepotItem.ccbi) in StorageRootWin",
                   "window opened StorageCellWin (cell_DepotItem.ccbi) in StorageRootWin",
                   "window opened ClothingWin (frm_Clothing.ccbi) in RootWin",
                   "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"男款霓虹裤子 换装成功！\""});
    const auto sold = session->server()->requestsNamed("sellItem");
    ASSERT_EQ(sold.size(), 1u);
    // One piece of "item11" is sold. A comparison of the whole object also shows that no further
    // field was sent.
    EXPECT_EQ(sold[0].params(), nlohmann::ordered_json::parse(R"({"code":"item11","num":"1"})"));
    // A drink material given to the first friend from the depot's own friend picker.
    EXPECT_TRUE(seen("window", "opened StorageSendToFriendLayer (frm_DepotSendToFriend.ccbi) in RootWin")) << dump();
    // Then an outfit not owned is asked of the first friend of the wardrobe's friend picker.
    const auto gifts = session->server()->requestsNamed("sendRequset");
    // Gift and request go out under the same name and to the same friend. They are told apart by
    // their order in the script and by their type.
    ASSERT_EQ(gifts.size(), 2u) << dump();
    EXPECT_EQ(gifts[0].params()["receiver"], "20001");
    EXPECT_EQ(gifts[1].params()["receiver"], "20001");
    EXPECT_NE(gifts[0].params()["type"], gifts[1].params()["type"]) << "a gift, then a request";
    EXPECT_TRUE(seen("window", "opened NeedFromFriendWin (frm_ClothingNeedFromFriend.ccbi) in RootWin")) << dump();
    // Wearing an outfit the player already owns also goes out as buyAttire, so this request does
    // not mean that something was paid for.
    const auto worn = session->server()->requestsNamed("buyAttire");
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].params(), nlohmann::ordered_json::parse(R"({"attire":"n001","type":"1"})"));
    expectNothingMissing();
}

TEST_F(RoadTest, TheProfileTakesANewHeadPictureAndOpensTheAlbum) {
    begin("profile.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // Each window has to close before the next one opens, as the list names the closing lines too.
    expectInOrder(texts({"window"}), {"window opened SelfInformationLayer (frm_SelfInformation.ccbi) in GameScene",
                                      "window closed SelfInformationLayer (frm_SelfInformation.ccbi) in GameScene",
                                      "window opened ViewPhoto (frm_SelfPhotoAlbum.ccbi) in GameScene",
                                      "window closed ViewPhoto (frm_SelfPhotoAlbum.ccbi) in GameScene"});
    // The chooser wrote the picture under the new icon name, and that picture went to the server.
    const std::string icon = Global::instance()->ownPlayer.icon;
    // The name carries the player's id, and its rest is made when the picture is chosen, so just
    // the start is compared.
    EXPECT_EQ(icon.rfind("head_10001_", 0), 0u) << icon;
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(files.writable() + icon));
    // Collects the file names from the parts of the upload requests. Parts without a file name are
    // ordinary form fields and are skipped.
    std::vector<std::string> uploaded;
    for (const RecordedRequest& r : session->server()->requests())
        if (r.kind == RecordedRequest::Kind::Upload)
            for (const MultipartPart& part : r.parts)
                if (!part.filename.empty()) uploaded.push_back(part.filename);
    // Equality with a list of one shows two things together: there was a single upload, and it
    // carried the same name as the player's record.
    EXPECT_EQ(uploaded, std::vector<std::string>{icon});
    EXPECT_FALSE(SelfInformationLayer::s_bReplaceIcon);
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerOrdersGoldFromTheClubsFirstRechargeButton) {
    begin("recharge.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The order's reply hands its number, the amount and the product to the channel payment.
    expectInOrder(texts({"window", "platform"}), {"window opened ViewMain (frm_MainUI.ccbi) in GameScene",
                                                  "window opened ViewRecharge (frm_Recharge.ccbi) in GameScene",
                                                  "platform dreskpay \"LV20261227001/100/gold100\"",
                                                  "window closed ViewRecharge (frm_Recharge.ccbi) in GameScene"});
    const auto orders = session->server()->requestsNamed("newBill");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].params()["num"], "100");
    // The same number as the channel that begin() sets for the session.
    EXPECT_EQ(orders[0].params()["cID"], "2");
    expectNothingMissing();
}

TEST_F(RoadTest, AMissingHireCardIsBoughtThroughTheCountBoxAndUsedForTheHire) {
    begin("mall-hire-card.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The box says that there are too few hire cards and asks whether to buy one now. The purchase
    // box follows from it, so the player is not sent through the store window.
    expectInOrder(
        texts({"window", "request"}),
        {"window opened HireFriendOrStarWin (frm_HireFriendOrStar.ccbi) in RootWin",
         "window opened MsgBoxWin (msgbox_GuiderOKCancel.ccbi) in GameScene \"高级雇佣卡数量不足,是否立即购买？\"",
         "window opened UIMallDjBuyLayer (msgbox_BuyItem.ccbi) in GameScene",
         "window closed UIMallDjBuyLayer (msgbox_BuyItem.ccbi) in GameScene"});
    const auto bought = session->server()->requestsNamed("buyItem");
    ASSERT_EQ(bought.size(), 1u) << dump();
    // The type differs from the "0" in the older store's purchase; the code and the amount are
    // those of the single missing card.
    EXPECT_EQ(bought[0].params(), nlohmann::ordered_json::parse(R"({"code":"item14","num":"1","buyType":"1"})"));
    // The card bought to be used at once hires the assistant into the guard's post.
    const auto hires = session->server()->requestsNamed("hire");
    ASSERT_EQ(hires.size(), 1u) << dump();
    // The negative id stands for the assistant, who is not one of the friends, and goes through
    // the same request as a friend would.
    EXPECT_EQ(hires[0].params()["friendID"], "-3");
    EXPECT_EQ(hires[0].params()["job"], "4");
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerVisitsAFriendFromTheFriendsWindowComesHomeAndRedeemsACode) {
    begin("friends.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    expectInOrder(
        texts({"window", "script"}),
        {"window opened FriendsWin (frm_Friends.ccbi) in RootWin",
         "window opened FriendsOfMineTip (tips_FriendsOfMine.ccbi) in FriendsWin",
         "window opened ViewFriendHome (frm_FriendVisitHome.ccbi) in GameScene",
         "script line 31: drag MapControlLayer 0 200", "script line 32: tap ViewFriendHome on_btn_DropTrash",
         "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"您成功给好友了一个赞!\"",
         "script line 42: tap ViewFriendHome on_btn_GoHome", "window opened ViewMain (frm_MainUI.ccbi) in GameScene",
         "script line 45: drag MapControlLayer 0 200",
         "window opened MsgBoxWin (msgbox_GuiderOKCancel.ccbi) in GameScene \"是否花费1000钞票修理该装饰?\"",
         "window opened ViewExchange (hint_Exchange.ccbi) in GameScene",
         "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"兑换 开业礼包 获得物品: 体力药水 * 2 \""});
    // The friend's club, then the own one again.
    const auto loads = session->server()->requestsNamed("getPlayer");
    // Three loads at least: the own club at the start, the friend's and the own one again. The
    // check also keeps size() - 2 below from wrapping around, since sizes are unsigned.
    ASSERT_GE(loads.size(), 3u);
    EXPECT_EQ(loads[loads.size() - 2].params()["id"], "20001");
    // The last load is compared with the first instead of a fixed id, so it says what is meant:
    // the player is back in the club where the run began.
    EXPECT_EQ(loads.back().params()["id"], loads.front().params()["id"]);
    // A piece of garbage and a like for the friend.
    const auto drops = session->server()->requestsNamed("dropGarbage");
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].params()["id"], "20001");
    EXPECT_EQ(drops[0].params()["skin"], "0");
    const auto likes = session->server()->requestsNamed("giveGood");
    ASSERT_EQ(likes.size(), 1u);
    EXPECT_EQ(likes[0].params()["id"], "20001");
    ASSERT_FALSE(session->server()->requestsNamed("getGarbages").empty());
    // Another guest's garbage cleared and a decoration broken in the friend's club; at home the friend's
    // garbage cleared and the decoration the friend broke repaired.
    const auto clears = session->server()->requestsNamed("clearGarbage");
    // The uid names the owner of the club and the id the piece of garbage. The first request
    // belongs to the friend's club, the second to the own one, in the order of the visit.
    ASSERT_EQ(clears.size(), 2u) << dump();
    EXPECT_EQ(clears[0].params(), nlohmann::ordered_json::parse(R"({"uid":"20001","id":"3202"})"));
    EXPECT_EQ(clears[1].params(), nlohmann::ordered_json::parse(R"({"uid":"10001","id":"3201"})"));
    const auto breaks = session->server()->requestsNamed("destoryBuild");
    // Breaking happens once and in the friend's club, while the repair below concerns the player's
    // own decoration. The two uids have to differ.
    ASSERT_EQ(breaks.size(), 1u) << dump();
    EXPECT_EQ(breaks[0].params()["uid"], "20001");
    const auto repairs = session->server()->requestsNamed("fixBuild");
    ASSERT_EQ(repairs.size(), 1u) << dump();
    EXPECT_EQ(repairs[0].params(), nlohmann::ordered_json::parse(R"({"uid":"10001","id":"9009"})"));
    const auto codes = session->server()->requestsNamed("exchange");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].params()["code"], "LUMI2023");
    // Friend 20533's uploaded head, named in the friends list, comes from the photo address by the heartbeat.
    const std::string head = "/photo/20533/head_20533_1699990000.png";
    // The picture is fetched in the background and may come after the script has ended, so frames
    // are played until the file is there, for 30 s at most.
    EXPECT_TRUE(playUntil([&] { return onDisk("head_20533_1699990000.png"); }, 30)) << dump();
    const auto heads = fileRequests(head);
    // Looks for a GET anywhere in the list, because the number and kind of other requests for the
    // picture are left open.
    EXPECT_NE(std::find(heads.begin(), heads.end(), "GET"), heads.end()) << dump();
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerLooksAtTheRankingsAndSendsAHornBroadcastThatScrollsOverTheClub) {
    begin("rankings-horn.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    expectInOrder(texts({"window"}), {"window opened RankingLayer (frm_Ranking.ccbi) in RootWin",
                                      "window opened UIBroadcastLayer (hint_HornWordSay.ccbi) in GameScene",
                                      "window closed UIBroadcastLayer (hint_HornWordSay.ccbi) in GameScene"});
    const auto asked = session->server()->requestsNamed("getRanksByType");
    // Opening the window asks for the first ranking, type "0", and the other one follows as type
    // "1"; neither is asked for twice.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].params(), nlohmann::ordered_json::parse(R"({"type":"0"})"));
    EXPECT_EQ(asked[1].params(), nlohmann::ordered_json::parse(R"({"type":"1"})"));
    const auto sent = session->server()->requestsNamed("broadcast");
    ASSERT_EQ(sent.size(), 1u);
    const std::string own = Global::instance()->ownPlayer.nickname;
    // The text sent is the nickname, the word for "says", a colon and the typed message. The
    // nickname is read from the player's record, so a new name on the server does not break the
    // test.
    EXPECT_EQ(sent[0].params(), nlohmann::ordered_json({{"msg", own + "说:hello"}, {"addInfo", ""}, {"msgType", "0"}}));
    // The player's own broadcast scrolls over the club (after the heartbeat's party horn), with no party to join.
    auto ownMarquee = [&]() -> ScrollLabelTTF* {
        engine::Scene* club = engine::Director::getInstance()->getRunningScene();
        // The cast also gives null when there is no such child, so a club without a marquee counts
        // as not shown yet.
        auto* shown =
            club ? dynamic_cast<ScrollLabelTTF*>(club->getChildByTag(ScrollLabelCommand::kMarqueeTag)) : nullptr;
        // Four things have to hold: the label exists, it carries the player's own text, it is on
        // its first pass, and its left edge has come in past the right end of the window. The last
        // one tells a text that can be seen from one still waiting outside.
        return shown && shown->getTextLabel()->getString() == own + "说:hello" && shown->getPasses() == 0 &&
                       shown->getTextLabel()->getPositionX() < shown->getMargin() + shown->getWindowWidth()
                   ? shown
                   : nullptr;
    };
    ASSERT_TRUE(playUntil([&] { return ownMarquee() != nullptr; }, 60)) << dump();
    // Asked again because playUntil() returns just true or false. No frame has been played since
    // the condition held, so the same label is found.
    ScrollLabelTTF* marquee = ownMarquee();
    EXPECT_EQ(marquee->getPartyButton(), nullptr);
    expectNothingMissing();
}

TEST_F(RoadTest, TheWishingCardFromTheDepotOpensTheBonusMachineWhichSpinsOntoTheDrawnPrize) {
    begin("bonus-machine.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The button of the machine has no handler name to tap by, so the script uses its tag, and the
    // trace adds the class of the node it found.
    expectInOrder(texts({"window", "script"}),
                  {"script line 25: tap StorageItemTip on_btn_GiveItem",
                   "window opened BonusesMachineLayer (pgj.ccbi) in GameScene",
                   "script line 28: tap-tag BonusesMachineLayer 1044523 (engine::ControlButton)",
                   "window opened MyDialogBox in BonusesMachineLayer",
                   "window opened engine::Layer (tishi_jiangli.ccbi) in MyDialogBox",
                   "window closed MyDialogBox in BonusesMachineLayer",
                   "window closed BonusesMachineLayer (pgj.ccbi) in GameScene"});
    ASSERT_EQ(session->server()->requestsNamed("takeApple").size(), 1u);
    // The prize is fixed by the server's reply to appleWinIndex and then claimed with appleWin;
    // the spin in between has to end on the drawn one.
    const auto drawn = session->server()->requestsNamed("appleWinIndex");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].params(), nlohmann::ordered_json::parse(R"({"t":"1"})"));
    // The sixth prize, three of "item16", is taken and lands in the storage; the card is spent.
    const auto taken = session->server()->requestsNamed("appleWin");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].params(), nlohmann::ordered_json::parse(R"({"type":"2","num":"3","code":"item16","t":"1"})"));
    const ItemObj* horns = PlayerLogic::create()->getItemByCode("item16");
    ASSERT_NE(horns, nullptr);
    // The three pieces are the whole stock, so the number shows that the prize was added exactly
    // once.
    EXPECT_EQ(horns->num, 3);
    const ItemObj* cards = PlayerLogic::create()->getItemByCode("item24");
    // Both outcomes mean that the card is spent: the entry may have been removed or kept with a
    // count of 0.
    EXPECT_TRUE(cards == nullptr || cards->num == 0);
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerSeesRecommendedAndNearbyPlayersAndAsksOneByName) {
    begin("add-friends.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // Around the tap on the search button the old cells close and new ones open. This shows that
    // the list was built again and not just added to.
    expectInOrder(texts({"window", "script"}),
                  {"window opened FriendsWin (frm_Friends.ccbi) in RootWin",
                   "window opened AddFriendsWin (frm_FriendsAdd.ccbi) in RootWin",
                   "window opened CellFriendListItemWin (cell_FriendListItem.ccbi) in AddFriendsWin",
                   "window opened CellFriendListItemWin (cell_FriendListItem.ccbi) in AddFriendsWin",
                   "script line 28: tap AddFriendsWin on_btn_SearchNear",
                   "window closed CellFriendListItemWin (cell_FriendListItem.ccbi) in AddFriendsWin",
                   "window opened CellFriendListItemWin (cell_FriendListItem.ccbi) in AddFriendsWin",
                   "script line 30: tap AddFriendsWin on_btn_AddSureFriend",
                   "window opened HintAddFriendWin (hint_AddSureFriend.ccbi) in AddFriendsWin",
                   "script line 33: tap HintAddFriendWin on_btn_AddFriend",
                   "window closed HintAddFriendWin (hint_AddSureFriend.ccbi) in AddFriendsWin"});
    // The recommended players first, then the nearby ones once the platform has told where the player is.
    EXPECT_EQ(session->server()->requestsNamed("getRecommend").size(), 1u);
    EXPECT_EQ(session->server()->requestsNamed("getNearbyNeighbors").size(), 1u);
    const auto asked = session->server()->requestsNamed("addFriendByName");
    ASSERT_EQ(asked.size(), 1u) << dump();
    // The player is asked for by name and not by id, so the name in the request is what the server
    // has to go by.
    EXPECT_EQ(asked[0].params(), nlohmann::ordered_json::parse(R"({"name":"橙子"})"));
    expectNothingMissing();
}

TEST_F(RoadTest, AShakeOfTheDeviceInTheShakeWindowFindsAPlayerAndItsCloseButtonLeadsBackToTheHub) {
    // Not one of the host's scripts: the hub it starts in is opened by this test alone.
    begin(std::string(LUMIVANE_TEST_DATA) + "/host/shake-friends.script", false);
    start();
    // The task window's friends jump, which only the new-player guide reaches, opens the hub.
    ASSERT_TRUE(playUntil([&] { return seenStarting("script", "line 17: tap-if Guide on_btn_Jump"); }, 120)) << dump();
    // Called directly between two frames, once the guide step of the script is behind it. The
    // script then goes on with a tap in the window that this call opens.
    openFriendsWindows(OpenUILayerTypeFriends);
    ASSERT_NO_FATAL_FAILURE(finishScript());
    expectInOrder(
        texts({"window", "script"}),
        {"window opened UIFriendsLayer (haoyou.ccbi) in OpenUILayer", "script line 20: tap UIFriendsLayer onShake",
         "window opened ShakeFriendsLayer (haoyoufujinren.ccbi) in GameScene",
         "window closed UIFriendsLayer (haoyou.ccbi) in OpenUILayer", "window closed OpenUILayer in GameScene",
         "script line 22: shake", "script line 23: wait-shown NeighboringPopleCCBLayer",
         "script line 25: tap ShakeFriendsLayer onClose", "window opened OpenUILayer in GameScene",
         "window closed ShakeFriendsLayer (haoyoufujinren.ccbi) in GameScene",
         "window opened UIFriendsLayer (haoyou.ccbi) in OpenUILayer"});
    // A shake comes as several accelerometer readings. They must be taken as one movement, or each
    // strong reading would start a search of its own.
    EXPECT_EQ(session->server()->requestsNamed("shake").size(), 1u) << "one shake, one search";
    expectNothingMissing();
}

TEST_F(RoadTest, AReturningPlayerJoinsAPartyFromTheOlderPartyList) {
    begin("party-list.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    expectInOrder(texts({"window"}), {"window opened PartyListWin (frm_PartyList.ccbi) in RootWin",
                                      "window opened PartyListItemWin (cell_PartyListItem.ccbi) in PartyListWin",
                                      "window opened TipPartyListItemWin (tips_PartyListItem.ccbi) in RootWin"});
    // The list is asked for once, with an empty search text, so the party is picked from the plain
    // list and not found by a search.
    const auto lists = session->server()->requestsNamed("searchParty");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].params()["type"], "1");
    EXPECT_EQ(lists[0].params()["parm"], "");
    const auto checks = session->server()->requestsNamed("partyCheck");
    ASSERT_EQ(checks.size(), 1u);
    // The id of the chosen entry is what the check is asked about; the empty password goes with a
    // party that is open.
    EXPECT_EQ(checks[0].params()["pid"], "7301");
    EXPECT_EQ(checks[0].params()["pw"], "");
    expectNothingMissing();
}

TEST_F(RoadTest, ABadDayRetriesTheGateResumesTheCutPackAndStopsAtARefusedPlayerLoad) {
    // The script's own fault steps ask the bundled server for the refused gate, the cut pack and the
    // refused load.
    begin("bad-day.script", false);
    // More than one gate scene opens in this run, and each lets one held reply go. The box about
    // the failed network therefore appears in a scene that is already on stage.
    holdGateUntilShown();
    start();
    // finishScript() is not used here, since this run is meant to end short of the club; the end
    // is checked by hand further down.
    ASSERT_TRUE(playUntil([&] { return session->script()->finished(); })) << "the script did not finish:" << dump();
    // A few more frames: nothing more comes of the refused load.
    playUntil([] { return false; }, 3);

    // Three boxes mark the three faults: the first reports a network failure, the second that
    // unpacking failed, the third a system error with the code 7. After the first two the gate
    // scene opens again, after the third nothing follows.
    expectInOrder(
        texts({"scene", "window"}),
        {"window opened ProgressBarScene in ProgressBarScene",
         "window opened MsgBoxWin (msgbox_AlertOnlyOK.ccbi) in ProgressBarScene \"老板,您的网络出故障,请重新尝试!\"",
         "window opened ProgressBarScene in ProgressBarScene",
         "window opened LoginMainWin (frm_LoginMain.ccbi) in LoginMainWin",
         "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in LoginMainWin \"文件解压失败\"",
         "window opened ProgressBarScene in ProgressBarScene",
         "window opened LoginMainWin (frm_LoginMain.ccbi) in LoginMainWin",
         "window opened DreskLoginLyaer in DreskLoginLyaer",
         "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in DreskLoginLyaer \"系统错误(错误码7)\""});
    // Each failed reply names its cause.
    EXPECT_TRUE(seenStarting("reply", "check_version.mb failed: HTTP status 503; status 503, 4 bytes")) << dump();
    EXPECT_FALSE(seenStarting("window", "opened LoadingByScene")) << "nothing loaded";
    EXPECT_FALSE(seen("scene", "entered GameScene"));
    // The refused load must not leave half a club behind: there is no scene in the hub, and the
    // player's id keeps its starting value 0.
    EXPECT_EQ(Global::instance()->gameScene, nullptr);
    EXPECT_EQ(Global::instance()->ownPlayer.id, 0);

    // Three gate requests: the refused one, the one whose pack was cut, and the one after that,
    // whose download is resumed. Just the last leads on to the login.
    EXPECT_EQ(gameRequestsUpTo("getPlayer"),
              (std::vector<std::string>{"check_version", "check_version", "check_version", "login", "getSecretary",
                                        "queryStarCard", "getPlayer"}));
    // Each offer sizes the packs (HEAD); the second download asks the size of the part left before it
    // resumes where the cut stopped.
    EXPECT_EQ(fileRequests(packPath("drink_icons")),
              (std::vector<std::string>{"HEAD", "GET", "HEAD", "HEAD", "GET bytes=40-"}));
    // The resumed pack was put together from 40 bytes of the first attempt and the rest of the
    // second. That it unpacks shows that the two parts fit.
    EXPECT_TRUE(onDisk("lights/club_lights.json"));
    EXPECT_TRUE(onDisk("icons/drink_icons.json"));
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "1.0.1");
}

TEST_F(RoadTest, TheClubMenuAndTheDrinksWindowAreNamedWithTheirFrameAndTheScriptEndsTheRun) {
    HostOptions options;
    // With this option the session reports a status once the script is through, which
    // scriptStatus() picks up; the test waits for that and not for the script's finished().
    options.exitAfterScript = true;
    begin("club-menus.script", false, options);
    start();
    ASSERT_TRUE(playUntil([&] { return scriptStatus().has_value(); }, 120)) << "the script did not end:" << dump();
    // An optional without a value is not equal to 0, so this also fails if no status was given.
    EXPECT_EQ(scriptStatus(), 0) << dump();
    expectInOrder(texts({"scene", "window"}),
                  {"scene entered GameScene", "window opened ViewMain (frm_MainUI.ccbi) in GameScene",
                   "window opened RootWin (frm_CommonTitle.ccbi) in ViewMain",
                   "window opened ViewMainMenu (frm_MainMenu.ccbi) in RootWin",
                   "window opened DrinksWin (frm_Wine.ccbi) in RootWin"});
    // The record behind those lines knows the same.
    bool drinks = false;
    // Later openings overwrite earlier ones, so the last time the window opened decides. Without
    // any opening the flag stays false.
    for (const HostWindowEvent& e : session->windowRecord())
        if (e.opened && e.name == "DrinksWin") drinks = e.layout == "frm_Wine.ccbi" && e.container == "RootWin";
    EXPECT_TRUE(drinks);
}

TEST_F(RoadTest, AScriptThatGivesUpEndsTheRunWithStatusOne) {
    testsupport::TempFolder folder;
    // The first step waits until the login window is there, so the second fails because of the
    // unknown button and not because the window is missing. The stream is closed at the end of the
    // statement, before the session reads the file.
    std::ofstream(folder / "stuck.script") << "wait-shown LoginMainWin\ntap LoginMainWin on_btn_NoSuchButton\n";
    begin(folder / "stuck.script", false);
    start();
    ASSERT_TRUE(playUntil([&] { return scriptStatus().has_value(); }, 60)) << dump();
    // A script that stops early ends the run with 1, which is what a caller of the host program
    // can see without reading the trace.
    EXPECT_EQ(scriptStatus(), 1);
    EXPECT_TRUE(seen("script",
                     "line 2: tap LoginMainWin on_btn_NoSuchButton: LoginMainWin has no handler "
                     "on_btn_NoSuchButton; the script stops"))
        << dump();
}

TEST_F(RoadTest, WithExitAfterScriptTheLastStepTakesEffectBeforeTheRunEnds) {
    // returning-player up to the tap that confirms the secretary's work: that last tap's request goes out
    // and is answered before the run ends.
    testsupport::TempFolder folder;
    {
        // The shorter script is cut from the real one at run time, so there is no second copy to
        // keep in step with it.
        std::ifstream whole(std::string(LUMIVANE_HOST_SCRIPTS) + "/returning-player.script");
        std::ofstream cut(folder / "up-to-the-work.script");
        bool sweep = false;
        for (std::string line; std::getline(whole, line);) {
            cut << line << "\n";
            if (line.rfind("tap SecPanelWin on_btn_WorkSweep", 0) == 0) sweep = true;
            // The confirming tap also occurs for other boxes, so it counts only once the sweep has
            // been started. The line is written before the test, so the cut script includes it as
            // its last step.
            if (sweep && line.rfind("tap MsgBoxWin on_btn_OK", 0) == 0) break;
        }
        // Stops with a clear message if the original script has changed; otherwise the whole
        // script would be copied and the test would check something else.
        ASSERT_TRUE(sweep) << "returning-player.script no longer starts the secretary's sweep";
    }
    HostOptions options;
    options.exitAfterScript = true;
    begin(folder / "up-to-the-work.script", false, options);
    start();
    ASSERT_TRUE(playUntil([&] { return scriptStatus().has_value(); }, 120)) << "the script did not end:" << dump();
    EXPECT_EQ(scriptStatus(), 0) << dump();
    EXPECT_EQ(session->server()->requestsNamed("secretaryWork").size(), 1u) << dump();
    // The trace says the script has finished, then the request of its last step goes out.
    std::size_t finished = trace.size(), sent = trace.size();
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].kind == "script" && trace[i].text.rfind("finished: every step played (", 0) == 0) finished = i;
        // The first such request counts, hence the minimum. The check before the loop has already
        // made sure that exactly one reached the server.
        if (trace[i].kind == "request" && trace[i].text.rfind("game secretaryWork (", 0) == 0) sent = std::min(sent, i);
    }
    EXPECT_LT(finished, sent) << dump();
    // The script was through, so an ordinary stop gives 0.
    EXPECT_EQ(session->stop("the script has finished", 0, false), 0);
    EXPECT_TRUE(seenStarting("host", "stopped: the script has finished; ")) << dump();
}

TEST_F(RoadTest, ARunEndsWithStatusOneWhenCutShortBeforeItsScriptsEndOrWithAnErrorInItsTrace) {
    struct Case {
        const char* what;
        const char* script;
        // Tells stop() whether the run was broken off or ended as asked. The two middle cases play
        // the same script and differ in this flag alone, which turns status 1 into 0.
        bool cutShort;
        bool logError;
        int status;
        const char* ending;  // the end of the trace's last line
    };
    // The ending of the last line has to give the reason together with the status: where the
    // script stood, or how many error lines there were. A finished script is a success even when
    // the run is cut short afterwards.
    const Case cases[] = {
        {"the script played to its end", "wait-shown LoginMainWin\n", true, false, 0, "; status 0"},
        {"cut short at a step", "wait-shown LoginMainWin\nwait-shown Nowhere\n", true, false, 1,
         "; status 1, the run failed: the script did not finish: it was at line 2: wait-shown Nowhere"},
        {"stopped as asked at a step", "wait-shown LoginMainWin\nwait-shown Nowhere\n", false, false, 0, "; status 0"},
        {"an error in the trace", "wait-shown LoginMainWin\n", false, true, 1,
         "; status 1, the run failed: 1 trace line of kind error"},
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases) {
        trace.clear();
        freshProcess();
        // Opening the file for writing empties it, so each case starts with its own script under
        // the same name.
        std::ofstream(folder / "run.script") << c.script;
        begin(folder / "run.script", false);
        start();
        // The first step has to be behind it before the run is stopped, so that each case stops at
        // the place its script was written for.
        ASSERT_TRUE(playUntil([&] { return seen("script", "line 1: wait-shown LoginMainWin"); })) << c.what << dump();
        // The message goes through the engine's log and arrives in the trace as a line of kind
        // "error", which is what turns the status to 1.
        if (c.logError) engine::log(engine::LogLevel::Error, "picture not found: %s", "img_Nowhere.png");
        EXPECT_EQ(session->stop("director time reached 30.000 s", 0, c.cutShort), c.status) << c.what;
        const std::string last = trace.back().text;
        // Compares the end of the last line. The minimum keeps the subtraction from going below
        // zero when the line is shorter than the expected ending.
        EXPECT_EQ(last.substr(last.size() - std::min(last.size(), std::strlen(c.ending))), c.ending)
            << c.what << ": " << last;
        session.reset();
    }
}

TEST_F(RoadTest, FreshEmptiesTheChosenWritableFolderForAFirstInstall) {
    testsupport::TempFolder data;
    // An earlier run's folder: the host's marker, the game's files.
    std::ofstream(data / ".lumivane-host") << "made by the host\n";
    std::filesystem::create_directories(data / "lights");
    std::ofstream(data / "lights/club_lights.json") << "{}";
    std::ofstream(data / "UserDefault.xml") << "<old/>";
    HostOptions options;
    // The session works in this folder and not in the fixture's, so the checks below use data and
    // not onDisk().
    options.dataDir = data.path();
    options.fresh = true;
    begin("returning-player.script", false, options);
    start();
    // Checked right after the start, before the game has had time to write a new file of this
    // name.
    EXPECT_FALSE(fs::exists(data / "UserDefault.xml"));
    EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(), data.path());
    ASSERT_TRUE(playUntil([&] { return inClub(); })) << dump();
    // The same step is skipped in the returning player's second run, where the packs are already
    // there. Here it taps the button, which shows that the old files no longer count.
    EXPECT_TRUE(seen("script", "line 24: tap-if LoadingForUpdate on_btn_Update")) << "packs offered:" << dump();
    EXPECT_TRUE(fs::exists(data / "icons/drink_icons.json"));
}

TEST_F(RoadTest, AFailedReplyIsTracedWithItsCause) {
    struct Case {
        const char* what;
        std::optional<Reply> gate;  // the bundled server's answer; none: no server listens
        const char* cause;
    };
    // Each body comes with its length in the expected text: "not here" has 8 bytes, the busy page
    // 17. The raw bytes are given with the length 10, because a zero byte in the middle would
    // otherwise end the string.
    const Case cases[] = {
        {"a refused connection", std::nullopt, "onnect"},  // curl's "Couldn't connect to server" or "Failed to connect"
        {"an HTTP error", Reply::raw(501, "not here"), "failed: HTTP status 501; status 501, 8 bytes"},
        {"a body that is no JSON", Reply::raw(200, "<html>busy</html>", "text/html"),
         "failed: the body could not be read as a JSON object: \"<html>busy</html>\"; status 200, 17 bytes"},
        // A cut reply may carry the session: its text is not shown.
        {"a JSON text cut short", Reply::json(R"({"ret":"0","p":{"s":"S10001-secret)"),
         "failed: the body could not be read: JSON text cut short or malformed; status 200, 34 bytes"},
        // Raw bytes are escaped, so the trace stays text that grep reads.
        {"a body of raw bytes", Reply::raw(200, std::string("\x89PNG\r\n\x1a\n\0\xff", 10), "image/png"),
         "failed: the body could not be read as a JSON object: \"\\x89PNG\\r\\n\\x1a\\n\\x00\\xff\"; status 200, 10 "
         "bytes"},
    };
    for (const Case& c : cases) {
        trace.clear();
        freshProcess();
        HostOptions options;
        // Without a prepared reply the session is sent to an address where the connection itself
        // fails, so there is no status and no body to report.
        if (!c.gate) options.serverUrl = "http://127.0.0.1:1";  // a port nobody listens on
        begin("returning-player.script", false, options);
        // The reply has to be in place before start(), as the gate is the first thing the game
        // asks for.
        if (c.gate) session->server()->script("check_version", *c.gate);
        start();
        std::string line;
        // The result is not checked here. If no failed reply comes within 20 s, the line stays
        // empty, and the search for the cause below fails and prints the trace.
        playUntil(
            [&] {
                for (const TraceLine& l : trace)
                    if (l.kind == "reply" && l.text.find(" failed: ") != std::string::npos) line = l.text;
                return !line.empty();
            },
            20);
        EXPECT_NE(line.find(c.cause), std::string::npos) << c.what << ": " << line << dump();
        session.reset();
    }
}

TEST_F(RoadTest, TheVipBadgeTheSignInTotalPageTheOlderMailboxsTabsAndAFriendsCardEachShowAndAsk) {
    begin("mail-vip-signin.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The friend's card opens from a message in the mailbox and closes again, after which the
    // mailbox is still there to show its next tab.
    expectInOrder(
        texts({"window", "request"}),
        {"window opened VipInfoWin (frm_VIP.ccbi) in ViewMain", "window closed VipInfoWin (frm_VIP.ccbi) in ViewMain",
         "window opened LoginRewardMainWin (evt_LoginReward.ccbi) in RootWin",
         "window opened LoginRewardTotalWin (evt_LoginReward_Total.ccbi) in LoginRewardMainWin",
         "window opened EmailWin (frm_MailLetter.ccbi) in RootWin",
         "window opened EmailMsgCellWin (cell_MailMessage.ccbi) in EmailWin",
         "window opened EmailMsgTextWin (frm_MailMessageRead.ccbi) in RootWin",
         "window opened FriendsBaseInfoLayer (jibenxinxi.ccbi) in GameScene",
         "window closed FriendsBaseInfoLayer (jibenxinxi.ccbi) in GameScene",
         "window opened EmailSystemCellWin (cell_MailSystemLetter.ccbi) in EmailWin",
         "window closed EmailWin (frm_MailLetter.ccbi) in RootWin"});
    EXPECT_EQ(session->server()->requestsNamed("signin").size(), 1u);
    // The three tabs ask with three different requests, each once, so going back and forth between
    // them does not load a list again.
    EXPECT_EQ(session->server()->requestsNamed("getAllSendID").size(), 1u);
    EXPECT_EQ(session->server()->requestsNamed("getAllLiuyan").size(), 1u);
    EXPECT_EQ(session->server()->requestsNamed("getSystemMsgs").size(), 1u);
    expectNothingMissing();
}

TEST_F(RoadTest, TheQuestBookClaimsAFinishedQuestAndSpendsTheFreeRefreshOfTheDailyQuests) {
    begin("quest-claim.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    const auto claims = session->server()->requestsNamed("finishTask");
    ASSERT_EQ(claims.size(), 1u) << dump();
    EXPECT_EQ(claims[0].params()["code"], "task004");
    // The reward is claimed without paying, since the quest is already finished; the field is sent
    // even so.
    EXPECT_EQ(claims[0].params()["byCash"], "0");
    EXPECT_EQ(session->server()->requestsNamed("refreshTask").size(), 1u) << dump();
    EXPECT_TRUE(seen("window", "closed TaskRootWin (frm_QuestFrame.ccbi) in RootWin")) << dump();
    expectNothingMissing();
}

TEST_F(RoadTest, TheOlderPartyListsQuickJoinTakesAReturningPlayerIntoTheFreeParty) {
    begin("party-quick-join.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The quick join replaces the check of a chosen party: the server picks one itself, and
    // partyCheck must not be asked.
    EXPECT_EQ(session->server()->requestsNamed("fastJoin").size(), 1u) << dump();
    EXPECT_TRUE(session->server()->requestsNamed("partyCheck").empty());
    // Standing in the room is not enough: the player also has to announce himself to the party
    // server and be answered, which the lines of kind "info" show.
    expectInOrder(texts({"scene", "info"}),
                  {"scene entered PartySceneLayer", "info party: sent 103", "info party: received 103"});
    expectNothingMissing();
}

TEST_F(RoadTest, TheVipPacksLeadThroughTheVipWindowIntoTheMallWhoseHotGoodsAreBoughtAndGiven) {
    begin("mall.script", false);
    start();
    ASSERT_NO_FATAL_FAILURE(finishScript());
    // The mall opens from the VIP window, which closes after that. The goods are bought in the
    // scene and not in the mall's own layer, so their boxes name GameScene as the container.
    expectInOrder(texts({"window"}),
                  {"window opened UIOpenVipLayer (huodong2_openvip.ccbi) in UISecondActiveRootLayer",
                   "window opened UIVipInfoLayer (vip.ccbi) in UIOpenVipLayer",
                   "window opened UIMallLayer (shangcheng.ccbi) in GameScene",
                   "window opened UIMallPayLayer (shangcheng_cz.ccbi) in UIMallLayer",
                   "window closed UIVipInfoLayer (vip.ccbi) in UIOpenVipLayer",
                   "window opened UIMallRMLayer (shangcheng_rm.ccbi) in UIMallLayer",
                   "window opened UIMallDjBuyLayer (djtishi.ccbi) in GameScene",
                   "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"体力药水 购买成功!\"",
                   "window opened UIMallSLLayer (shangcheng_sl.ccbi) in GameScene",
                   "window opened MsgBoxWin (msgbox_GuiderOKCancel.ccbi) in GameScene \"是否赠送好友《体力药水》\"",
                   "window opened MsgBoxWin (msgbox_GuiderNull.ccbi) in GameScene \"信息发送成功\"",
                   "window opened UIMallDJLayer (shangcheng_dj.ccbi) in UIMallLayer",
                   "window opened UIShopItemRootLayer (shop_item_root.ccbi) in UIMallLayer",
                   "window closed UIMallLayer (shangcheng.ccbi) in GameScene"});
    const auto bought = session->server()->requestsNamed("buyItem");
    // Buying and giving the same goods must stay apart: one buyItem for the player, one
    // sendRequset for the friend.
    ASSERT_EQ(bought.size(), 1u) << dump();
    EXPECT_EQ(bought[0].params()["code"], "item11");
    const auto gifts = session->server()->requestsNamed("sendRequset");
    ASSERT_EQ(gifts.size(), 1u) << dump();
    EXPECT_EQ(gifts[0].params()["receiver"], "20001");
    expectNothingMissing();
}
