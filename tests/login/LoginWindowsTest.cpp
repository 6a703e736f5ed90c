// The login main window, the account windows, the update panel and the server choice grid.
#include <gtest/gtest.h>

#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "login/DreskLoginLyaer.h"
#include "login/LoadingForUpdate.h"
#include "login/LoginLayout.h"
#include "login/LoginMainWin.h"
#include "login/LoginRegisterWin.h"
#include "login/LoginSelectServersCell.h"
#include "login/LoginSelectServersWin.h"
#include "login/LoginWin.h"
#include "login/SDKPalvoLoginLayer.h"
#include "login/ServerInfo.h"
#include "login/VantiroLoginLayer.h"
#include "support/GateTest.h"

namespace {

// Walks the login windows through real button handlers and notifications while a local test server
// answers their requests. A test opens the main window for a channel, presses a button, lets the
// timelines play with stepFor() and then looks for the window or scene that should have appeared.
// Where a request is involved, the replies have to be delivered with settle() or deliverUntil()
// before the result is read, and the server's record shows how many were sent. The
// "stc_login_login_complete" notification is often posted by hand: without an object it resets the
// waiting window, with one it sends the window on its way.
class LoginWindowsTest : public GateTest {
protected:
    static void stepFor(float seconds) {
        // Time passes in frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest frame
        // count, so 0.5 s gives 30 steps, and a product that lands just under a whole number does
        // not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step(1 / 60.f);
    }
    // The login main window on a new scene, its opening timeline played.
    LoginMainWin* openMain(int channel) {
        // Set before the window is made, because the window's labels and buttons are already
        // expected to match the channel when openMain() returns.
        Global::instance()->channelId = channel;
        LoginMainWin* win = Global::toLogin(nullptr);
        stepFor(0.5f);
        return win;
    }
    std::size_t requests(const char* name) const { return server.requestsNamed(name).size(); }
    // Finds the last T among the running scene's children, or null when there is no scene or no
    // such child. With two of a kind it returns just one, so tests against double opening count
    // childrenOf() instead.
    template <class T>
    static T* onScene() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        auto found = childrenOf<T>(scene);
        return found.empty() ? nullptr : found.back();
    }
    static void post(const char* name, engine::Ref* object = nullptr) {
        engine::NotificationCenter::getInstance()->postNotification(name, object);
    }
};

}  // namespace

TEST_F(LoginWindowsTest, ChannelTablePicksThePlatformSceneOrTheAccountForm) {
    struct Case {
        int channel;
        const char* scene;  // the scene the login button leads to, or "" for the account form
    } cases[] = {{2, "Dresk"}, {3, "Palvo"}, {7, "Palvo"}, {5, "Vantiro"}, {1, ""}, {9, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The saved account is cleared for each channel. With one remembered, the login button on
        // channels 1 and 9 would send a login instead of opening the account window.
        ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
        LoginMainWin* win = openMain(c.channel);
        ASSERT_NE(win, nullptr);
        // An empty scene name marks the channels that use the game's own account form.
        const bool platform = c.scene[0] != '\0';
        // The text is filled in on the platform channels too, although the label is hidden there.
        EXPECT_EQ(win->getAccountLabel()->getString(), "当前帐号:无");
        // The platform channels show neither the account label nor its two buttons.
        EXPECT_EQ(win->getRegisterButton()->isVisible(), !platform);
        EXPECT_EQ(win->getLogoutButton()->isEnabled(), !platform);
        EXPECT_EQ(win->getAccountLabel()->isVisible(), !platform);
        win->on_btn_Login(nullptr, engine::kControlEventTouchUpInside);
        stepFor(0.5f);
        EXPECT_EQ(shown<DreskLoginLyaer>() != nullptr, std::string(c.scene) == "Dresk");
        EXPECT_EQ(shown<SDKPalvoLoginLayer>() != nullptr, std::string(c.scene) == "Palvo");
        EXPECT_EQ(shown<VantiroLoginLayer>() != nullptr, std::string(c.scene) == "Vantiro");
        EXPECT_EQ(onScene<LoginWin>() != nullptr, !platform) << "no remembered account: the account window";
    }
    // None of the six channels may have sent a login just by pressing the button.
    EXPECT_EQ(requests("login"), 0u);
}

TEST_F(LoginWindowsTest, RememberedAccountLogsInOnceAndTheReplyLeadsToThePlayerLoad) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("desk", "pw1234"));
    LoginMainWin* win = openMain(1);
    // The window removes itself once the login is accepted, and its parent is read after that.
    engine::RefPtr<LoginMainWin> keep(win);
    EXPECT_EQ(win->getAccountLabel()->getString(), "当前帐号:desk");
    EXPECT_EQ(win->getServerLabel()->getString(), Global::instance()->serverName);
    // Double taps of a pending login send nothing more, by the window's own guard too (the player
    // logic's is cleared here to see it).
    win->on_btn_Login(nullptr, engine::kControlEventTouchUpInside);
    PlayerLogic::create()->loginPending = false;
    win->on_btn_Login(nullptr, engine::kControlEventTouchUpInside);
    // Still waiting for the reply, which is what makes the second tap do nothing.
    EXPECT_EQ(win->getPending(), LoginMainWin::kLogin);
    ASSERT_TRUE(settle(1));
    // Leaves time for a wrongly sent second login to show up before the requests are counted.
    stepFor(0.5f);
    EXPECT_EQ(requests("login"), 1u);
    // The bundled reply accepts the account: the quit timeline ends with the player load.
    ASSERT_TRUE(deliverUntil([&] { return requests("getPlayer") >= 1; }));
    EXPECT_EQ(win->getParent(), nullptr) << "the window removed itself";
}

TEST_F(LoginWindowsTest, LoginCompleteWithoutObjectOnlyFreesThePendingLogin) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("desk", "pw1234"));
    LoginMainWin* win = openMain(1);
    // Scripted before the tap, so that this refusal replaces the bundled reply that would accept
    // the account.
    server.script("login", R"({"ret":"100"})");
    win->on_btn_Login(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(1));
    // The refusal box's OK posts the notification without object.
    post("stc_login_login_complete");
    EXPECT_EQ(win->getPending(), LoginMainWin::kNone);
    // Long enough for a quit timeline to have run out, so a window that still has a parent did not
    // start one.
    stepFor(0.5f);
    EXPECT_NE(win->getParent(), nullptr) << "nothing played: the window stays";
    EXPECT_EQ(requests("getPlayer"), 0u);
}

TEST_F(LoginWindowsTest, RegisterAndSwitchAccountOpenTheirWindowsOnceAndBackReturns) {
    LoginMainWin* win = openMain(1);
    win->on_btn_Register(nullptr, engine::kControlEventTouchUpInside);
    // The second tap arrives while the first window is still on its way and must not open another.
    win->on_btn_Register(nullptr, engine::kControlEventTouchUpInside);
    stepFor(0.5f);
    EXPECT_EQ(childrenOf<LoginRegisterWin>(director()->getRunningScene()).size(), 1u);
    // The pending action is cleared once the window is open; otherwise the switch-account button
    // used further down would be blocked.
    EXPECT_EQ(win->getPending(), LoginMainWin::kNone);
    LoginRegisterWin* reg = onScene<LoginRegisterWin>();
    // The register window has its own opening timeline, and its input boxes do not exist before
    // that has ended.
    stepFor(0.5f);
    ASSERT_NE(reg->getAccountBox(), nullptr) << "boxes made when the opening timeline ended";
    reg->on_btn_Back(nullptr, engine::kControlEventTouchUpInside);
    stepFor(0.5f);
    EXPECT_EQ(onScene<LoginRegisterWin>(), nullptr);
    win->on_btn_Logout(nullptr, engine::kControlEventTouchUpInside);
    win->on_btn_Logout(nullptr, engine::kControlEventTouchUpInside);
    stepFor(0.5f);
    EXPECT_EQ(childrenOf<LoginWin>(director()->getRunningScene()).size(), 1u);
    // The change-server button only tells that it is closed.
    win->on_btn_ChageServer(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(runningBoxTexts().back(), "暂不开放选服功能");
}

TEST_F(LoginWindowsTest, AccountWindowSendsOneLoginAndAnErrorBringsItBack) {
    LoginMainWin* win = openMain(1);
    // Opens the account window directly, without going through the login button's channel choice.
    win->gotoLogin();
    stepFor(0.5f);
    LoginWin* login = onScene<LoginWin>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->getPasswordBox(), nullptr);
    EXPECT_EQ(login->getPasswordBox()->getInputFlag(), engine::EditBoxInputFlag::Password);
    // The boxes are still empty, so this tap must neither send a request nor mark the window as
    // waiting.
    login->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(login->getPending(), LoginWin::kIdle) << "empty texts: nothing";
    login->getAccountBox()->setText("desk");
    login->getPasswordBox()->setText("pw1234");
    server.script("login", R"({"ret":"103"})");
    login->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
    // Ignored while the first login is waiting. Of the three taps on OK just one leads to a
    // request, as counted after the reply.
    login->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
    // The input boxes are hidden while the login is on its way and come back with the reset below.
    EXPECT_FALSE(login->getAccountBox()->isVisible());
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(requests("login"), 1u);
    // Posted without an object, this means the login did not go through: the window becomes idle
    // and usable again.
    post("stc_login_login_complete");
    EXPECT_EQ(login->getPending(), LoginWin::kIdle);
    EXPECT_TRUE(login->getAccountBox()->isVisible());
    // With an object the window leaves and requests the player record.
    engine::RefPtr<LoginWin> keep(login);
    post("stc_login_login_complete", engine::String::create("10001"));
    stepFor(0.5f);
    EXPECT_EQ(login->getParent(), nullptr);
}

TEST_F(LoginWindowsTest, UpdatePanelShowsTheNewestRecordOnce) {
    LoginMainWin* win = openMain(2);
    LoadingForUpdate* panel = LoginLayout::open<LoadingForUpdate, LoadingForUpdateLoader>(
        LoadingForUpdate::kLayoutFile, LoadingForUpdate::kClassName, win);
    ASSERT_NE(panel, nullptr);
    engine::RefPtr<GateInfo> info(new GateInfo());
    // new leaves one reference and the RefPtr adds its own; dropping the first makes the RefPtr
    // the sole owner.
    info->release();
    info->version = "1.0.2";
    info->megabytes = 12;
    info->minutes = 3;
    // The notes are a JSON array in text form. Each entry becomes one child of the notes area,
    // hence the 2 below.
    info->notes = R"(["one", "two"])";
    panel->initUpdateInfo(info.get());
    // The button stays off until the opening timeline has ended, so a tap during the animation
    // cannot start the update.
    EXPECT_FALSE(panel->getUpdateButton()->isEnabled());
    EXPECT_EQ(panel->getSizeLabel()->getString(), "[12MB]");
    EXPECT_EQ(panel->getTimeLabel()->getString(), "预计更新3分钟");
    stepFor(0.5f);
    EXPECT_TRUE(panel->getUpdateButton()->isEnabled());
    EXPECT_EQ(panel->getNotesArea()->getContainer()->getChildrenCount(), 2u);

    auto record = [](int total, int done, int speed) {
        FileInfo* r = FileInfo::create();
        r->total = total;
        r->done = done;
        r->speed = speed;
        return r;
    };
    post("download_file_udpate", record(10000000, 1000000, 0));
    // Both records arrive before any time passes. The panel keeps the latest one, so 4,000,000 of
    // 10,000,000 gives 40%, where the first record would have given 10%.
    post("download_file_udpate", record(10000000, 4000000, 600));
    // A little over a second, enough for the panel's timed refresh to take up the record it holds.
    stepFor(1.1f);
    EXPECT_EQ(panel->getPercentLabel()->getString(), "40%") << "only the newer record is shown";
    EXPECT_EQ(panel->getSpeedLabel()->getString(), "600kb/s");
    std::string ten;
    // 6,000,000 bytes are left, and at 600 thousand a second that is 10 s. The expected text comes
    // from the panel's own formatter, so the test fixes the number and not the wording.
    LoadingForUpdate::auto_format_eta_string(10, ten);
    EXPECT_EQ(panel->getTimeLeftLabel()->getString(), ten);
    // A record is dropped once shown, so the next refresh does not show it again.
    EXPECT_EQ(panel->getNewestRecord(), nullptr);

    // With a speed of 0 no time can be worked out, and the panel says so instead of dividing by
    // it.
    post("download_file_udpate", record(10000000, 0, 0));
    stepFor(1.1f);
    EXPECT_EQ(panel->getPercentLabel()->getString(), "0%");
    EXPECT_EQ(panel->getTimeLeftLabel()->getString(), "无法预估");

    FileInfo* unzipping = FileInfo::create();
    // An unpacking record has no meaningful share of bytes, so the percentage is hidden and the
    // time label carries the message.
    unzipping->unzipping = true;
    post("download_file_udpate", unzipping);
    stepFor(1.1f);
    EXPECT_EQ(panel->getTimeLeftLabel()->getString(), "资源解压中请稍后..");
    EXPECT_FALSE(panel->getPercentLabel()->isVisible());
}

TEST_F(LoginWindowsTest, FailedUnpackLeavesThePanelAWayBackToTheGate) {
    LoginMainWin* win = openMain(2);
    LoadingForUpdate* panel = LoginLayout::open<LoadingForUpdate, LoadingForUpdateLoader>(
        LoadingForUpdate::kLayoutFile, LoadingForUpdate::kClassName, win);
    engine::RefPtr<GateInfo> info(new GateInfo());
    info->release();
    panel->initUpdateInfo(info.get());
    stepFor(0.5f);
    // Puts the panel into its unpacking phase, so that the failure posted next arrives there and
    // not during a download.
    panel->unzip();
    post(GateLogic::kDownloadFailed);
    EXPECT_TRUE(panel->hasFailed());
    EXPECT_TRUE(panel->getUpdateButton()->isEnabled());
    // Held, or its offer could replace the gate-connect scene before it is looked at.
    server.hold("check_version");
    // After a failure the same button leads back to the gate instead of starting a download.
    panel->on_btn_Update(nullptr, engine::kControlEventTouchUpInside);
    stepFor(0.1f);
    EXPECT_NE(shown<ProgressBarScene>(), nullptr) << "back at the gate, which offers the packs again";
    // The request must have reached the server before it is let go. Its reply is then worked off
    // so that nothing is left pending when the test ends.
    ASSERT_TRUE(server.waitForHeld("check_version", 1));
    server.release("check_version");
    EXPECT_TRUE(settleGate(gateRequests().size()));
}

TEST_F(LoginWindowsTest, ServerGridColumnsAndScrollThreshold) {
    struct Case {
        int servers;
        // 14 and 15 lie on either side of the scroll threshold. In two columns that is 7 rows
        // against 8, while three columns need 5 rows for both.
        bool scrolls;
    } cases[] = {{0, false}, {1, false}, {14, false}, {15, true}, {20, true}};
    // Saved before the loop because the window preselects the remembered server. The cases that
    // choose another one save 3 again at their end.
    ASSERT_TRUE(SaveUserInfo::saveServerID(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        engine::Array* list = engine::Array::create();
        for (int i = 0; i < c.servers; ++i) {
            ServerInfo* s = ServerInfo::create();
            // The id equals the index, so cell i stands for server i, and id 3 exists from four
            // servers on.
            s->id = i;
            s->name = "server " + std::to_string(i);
            s->serverHost = "http://127.0.0.1/s" + std::to_string(i) + "/";
            list->addObject(s);
        }
        auto* win = LoginLayout::open<LoginSelectServersWin, LoginSelectServersWinLoader>(
            LoginSelectServersWin::kLayoutFile, LoginSelectServersWin::kClassName);
        ASSERT_NE(win, nullptr);
        win->initSelectServersInfo(list);
        engine::ScrollView* area = win->getScrollView();
        const engine::Size view = area->getViewSize();
        auto cells = win->cells();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.servers));
        EXPECT_EQ(area->isTouchEnabled(), c.scrolls);
        if (!c.scrolls) {
            // A short list still fills the whole view, so the cells are placed against the view's
            // height and not against their own.
            EXPECT_FLOAT_EQ(area->getContentSize().height, view.height);
        }
        int selected = 0;
        // Each bool adds 0 or 1, so the sum is the number of selected cells.
        for (LoginSelectServersCell* cell : cells) selected += cell->isSelected();
        EXPECT_EQ(selected, c.servers > 3 ? 1 : 0) << "the remembered server id 3";
        if (c.servers >= 4) {
            const float w = cells[0]->getContentSize().width;
            // Three columns need more than three cell widths plus 8. With cells 100 wide, a view
            // of 309 gives three columns and one of 308 gives two.
            const int columns = view.width > 3 * w + 8 ? 3 : 2;
            // The fourth cell starts the second row in a three-column grid.
            EXPECT_EQ(cells[columns]->getPositionX(), cells[0]->getPositionX());
            // y grows upwards, so the second row has the smaller value.
            EXPECT_LT(cells[columns]->getPositionY(), cells[0]->getPositionY());
            EXPECT_EQ(cells[1]->getPositionY(), cells[0]->getPositionY());
            // Tapping a cell leaves exactly one selected.
            cells[1]->on_btn_ServerItem(nullptr, engine::kControlEventTouchUpInside);
            selected = 0;
            for (LoginSelectServersCell* cell : cells) selected += cell->isSelected();
            EXPECT_EQ(selected, 1);
            EXPECT_TRUE(cells[1]->isSelected());
            // Confirms server 1: its host, which ends in a slash, gets "zorv.mb" appended, and its
            // id becomes the remembered one.
            win->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
            EXPECT_EQ(Global::instance()->gameServerUrl, "http://127.0.0.1/s1/zorv.mb");
            EXPECT_EQ(SaveUserInfo::loadServerID(), 1);
            ASSERT_TRUE(SaveUserInfo::saveServerID(3));
        } else {
            // With no server or just one, id 3 is not in the list, so nothing is preselected and
            // OK has nothing to confirm.
            win->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
            EXPECT_EQ(win->getPending(), LoginSelectServersWin::kIdle) << "nothing selected: the notice";
            EXPECT_EQ(runningBoxTexts().back(), "至少选择一个服务器");
        }
        // Removed so that the next case starts without this window.
        win->removeFromParentAndCleanup(true);
    }
}

TEST_F(LoginWindowsTest, GateResultWithPacksAddsTheUpdatePanelAndNoneAddsNothing) {
    engine::RefPtr<GateInfo> info(new GateInfo());
    info->release();
    // An empty pack list has to be treated like no gate result at all. Adding one pack to the same
    // object is what makes the panel appear.
    info->packs = engine::Array::create();
    EXPECT_EQ(Global::toLogin(info.get())->getUpdatePanel(), nullptr) << "an empty pack list";
    EXPECT_EQ(Global::toLogin(nullptr)->getUpdatePanel(), nullptr);
    info->packs->addObject(engine::String::create("club_lights"));
    LoginMainWin* win = Global::toLogin(info.get());
    ASSERT_NE(win->getUpdatePanel(), nullptr);
    EXPECT_EQ(win->getServerLabel()->getString(), Global::instance()->serverName);
}

TEST_F(LoginWindowsTest, OneTapRegistrationLandsInTheAccountWindowFilled) {
    openMain(1);
    auto* reg = LoginLayout::open<LoginRegisterWin, LoginRegisterWinLoader>(LoginRegisterWin::kLayoutFile,
                                                                            LoginRegisterWin::kClassName);
    ASSERT_NE(reg, nullptr);
    // The input boxes exist once the opening timeline has ended; the handlers below use them.
    stepFor(0.5f);
    // Empty texts: the notice, whose OK resets the window.
    reg->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(runningBoxTexts().back(), "用户名或密码不能为空!");
    // The boxes are hidden while the notice is up and return when its OK posts the notification.
    EXPECT_FALSE(reg->getAccountBox()->isVisible());
    post("stc_login_login_complete");
    EXPECT_TRUE(reg->getAccountBox()->isVisible());

    reg->on_btn_QuickRegister(nullptr, engine::kControlEventTouchUpInside);
    // A second tap while the first registration is waiting must not create a second account.
    reg->on_btn_QuickRegister(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(requests("oneKeyRegisted"), 1u);
    // Covers two timelines in a row, the register window closing and the account window opening;
    // other tests here give each 0.5 s.
    stepFor(1.0f);
    LoginWin* login = onScene<LoginWin>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->getAccountBox(), nullptr);
    // The account that was filled in is compared with the saved one, so this also shows that the
    // registration's reply was stored.
    EXPECT_EQ(login->getAccountBox()->getText(), SaveUserInfo::loadUser());
    EXPECT_FALSE(login->getPasswordBox()->getText().empty());
    EXPECT_EQ(onScene<LoginRegisterWin>(), nullptr);
}
