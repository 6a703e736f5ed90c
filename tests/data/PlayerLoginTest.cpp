// The account road over the test game server: the pending guard, refusals, a returning player, a new account with its role, and one-tap registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "club/BuildLogic.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkLogic.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "login/LoginCreateRoleWin.h"
#include "net/ReplyValues.h"
#include "platform/PlatformChannel.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/Global.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"

namespace {

// Keeps three login posts together with the objects they carry. The object matters as much as the
// name: on login_complete a user id means success and null means that the attempt ended without a
// login.
class PlayerLoginTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        keep({"stc_login_login_complete", "stc_login_onekey_complete", "stc_login_create_fail"});
    }

    // Looks at the direct children of the running scene only, so a window nested deeper would not
    // be found. Without a running scene the answer is false.
    static bool roleWindowShown() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return false;
        for (engine::Node* child : running->getChildren())
            if (dynamic_cast<LoginCreateRoleWin*>(child)) return true;
        return false;
    }

    // Builds the form that setInfo sends on unchanged. The gender is text like the other values,
    // because it appears as "0" in the request.
    static engine::Dictionary* role(const char* nickname) {
        auto* params = engine::Dictionary::create();
        params->setObject(engine::String::create("head3.png"), "head");
        params->setObject(engine::String::create(nickname), "nickname");
        params->setObject(engine::String::create("0"), "gender");
        return params;
    }
};

}  // namespace

// The first login sets the pending guard, and while it holds, a second login, a registration and a
// role form are dropped without a request. One-tap registration does not look at the guard. That
// leaves four requests: login, oneKeyRegisted, getSecretary and queryStarCard.
TEST_F(PlayerLoginTest, SecondRequestWhilePendingSendsNothingButOneTapStillGoes) {
    PlayerLogic* logic = PlayerLogic::create();
    Global* hub = Global::instance();
    // These four values reappear as text in the login request: the won game as gwin "1", the
    // server state as "3", the system version as "19" and the channel as platform "2".
    hub->tipGameWon = true;
    hub->serverState = 3;
    hub->systemVersion = 19;
    hub->channelId = 2;
    // Held replies keep the login out while the others are tried.
    server.script("login", Reply::json(dataFile("replies/login.json")).after(std::chrono::milliseconds(300)));

    logic->login(account("lumi_night", "pw-lumi-2023"));
    logic->login(account("someone", "else-123"));
    logic->registerUser(account("new_one", "pw-new-1"));
    logic->setInfo(role("夜猫"));
    logic->oneKey();
    ASSERT_TRUE(settle(2));

    // The one login, the one-tap account, and the secretary and the star cards asked for once the login is in.
    ASSERT_EQ(server.requestCount(), 4u);
    ASSERT_EQ(server.requestsNamed("getSecretary").size(), 1u);
    ASSERT_EQ(server.requestsNamed("login").size(), 1u);
    ASSERT_EQ(server.requestsNamed("oneKeyRegisted").size(), 1u);
    ASSERT_EQ(server.requestsNamed("queryStarCard").size(), 1u);
    const nlohmann::ordered_json sent = server.requestsNamed("login")[0].params();
    EXPECT_EQ(sent,
              nlohmann::ordered_json::parse(R"({"code":"lumi_night","password":"pw-lumi-2023","state":"3","gwin":"1",
        "version":"0.0.0","device":"android","system":"19","platform":"2"})"));
    // One-tap registration sends the device fields alone, without the server state or the won game
    // that a login adds.
    EXPECT_EQ(server.requestsNamed("oneKeyRegisted")[0].params(),
              nlohmann::ordered_json::parse(R"({"version":"0.0.0","device":"android","system":"19","platform":"2"})"));

    // A role-holding login stays pending until the club opens.
    EXPECT_TRUE(logic->loginPending);
    // The reply has already come in, so this call is stopped by the guard that is still set and
    // not by a request under way. The step gives a wrongly queued request the chance to leave
    // before the count is taken.
    logic->login(account("lumi_night", "pw-lumi-2023"));
    director()->step(0);
    EXPECT_EQ(server.requestsNamed("login").size(), 1u);
}

// The won game and the hooligan count are set beforehand as leftovers, so that their reset by the
// login can be seen. No reply is scripted, so the test server's own login answer supplies the
// session.
TEST_F(PlayerLoginTest, ReturningPlayerGetsItsSession) {
    Global* hub = Global::instance();
    hub->tipGameWon = true;
    hub->hooliganCount = 4;
    // Has to exist before the login starts, because the check at the end is that the password
    // never reached the log during it.
    testsupport::LogCapture log;
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->login(account("lumi_night", "pw-lumi-2023")); }));

    EXPECT_EQ(hub->sessionText, "S10001-7f3a9c");
    EXPECT_EQ(hub->loginValue, 3);
    EXPECT_EQ(hub->ownUserId, "10001");
    EXPECT_EQ(hub->serverTime, 1700000000);
    EXPECT_EQ(hub->accountName, "lumi_night");
    EXPECT_FALSE(hub->inGuide);
    EXPECT_FALSE(hub->tipGameWon);
    EXPECT_EQ(hub->hooliganCount, 0);
    EXPECT_FLOAT_EQ(hub->guestInterval, 3.0f);
    EXPECT_TRUE(PingLogic::create()->isRunning());
    const auto sent = platform::sentMessages();
    // Comparing the whole message and counting it shows that the push alias is set exactly once
    // and with the user id as its text.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), platform::PlatformMessage{"setPushAlias", "10001", true}), 1);
    const auto done = keptNamed("stc_login_login_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(stringOf(done[0].object.get()), "10001");
    EXPECT_FALSE(roleWindowShown());
    EXPECT_FALSE(log.contains("pw-lumi-2023"));

    // The session travels with the next request.
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->load("10001"); }));
    // Both session values must come back in the request: the text as "s" and the login value 3 as
    // "lt".
    const RecordedRequest load = server.requestsNamed("getPlayer").at(0);
    EXPECT_EQ(load.field("s"), "S10001-7f3a9c");
    EXPECT_EQ(load.field("lt"), "3");
}

// A login needs result code 0 and a usable session together. The last two cases have code 0 but no
// payload or an empty "s", and both end in the general error with number 0. The case with code 7
// carries a complete session that must not be taken over.
TEST_F(PlayerLoginTest, OnlyCodeZeroLogsInAndEveryRefusalLetsTheNextLoginGo) {
    struct Case {
        const char* reply;
        const char* text;
    };
    // Known codes have their own text, and 103 and 104 share one. Other codes are put into the
    // general text, so 7 gives "系统错误(错误码7)". A reply without any code is treated as 9001.
    const Case cases[] = {
        {R"({"ret":89})", "账号已经被冻结，有疑问请联系客服"},
        {R"({"ret":91})", "亲爱的小伙伴服务器尚未开启，别戳我了，敬请期待11月1日11：00服务器开吧！"},
        {R"({"ret":92})", "亲爱的小伙伴，别戳我了，运维大叔正在维护服务器，请稍后尝试登录。"},
        {R"({"ret":100})", "该用户名已被占用"},
        {R"({"ret":102})", "用户名或密码错误"},
        {R"({"ret":103})", "用户名和密码必须为6-18位的字母或数字"},
        {R"({"ret":104})", "用户名和密码必须为6-18位的字母或数字"},
        {R"({"ret":7,"p":{"s":"S","lt":"1","id":"5","setted":"1"}})", "系统错误(错误码7)"},
        {R"({"p":{"s":"S","lt":"1","id":"5","setted":"1"}})", "系统错误(错误码9001)"},  // no result code at all
        {R"({"ret":"0"})", "系统错误(错误码0)"},
        {R"({"ret":"0","p":{"s":"","id":"5","setted":"1"}})", "系统错误(错误码0)"},
    };
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Marker values: a refused reply that wrote its session or id into the hub would replace
        // them.
        hub->sessionText = "before";
        hub->ownUserId = "-1";
        // Without this, the post from closing the previous box would still be in the list, and
        // both the empty check and the count of one would fail.
        kept.clear();
        server.script("login", c.reply);
        ASSERT_TRUE(exchange([logic] { logic->login(account("lumi_night", "pw-lumi-2023")); }));
        EXPECT_FALSE(logic->loginPending);
        EXPECT_EQ(hub->sessionText, "before");
        EXPECT_EQ(hub->ownUserId, "-1");
        EXPECT_FALSE(PingLogic::create()->isRunning());
        MsgBoxWin* box = lastBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(boxText(box), c.text);
        // Nothing is posted while the box is open; the post comes from its OK button.
        EXPECT_TRUE(keptNamed("stc_login_login_complete").empty());
        // Closing the box tells the login window: the name without the user id.
        box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        const auto closed = keptNamed("stc_login_login_complete");
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(closed[0].object.get(), nullptr);
    }
    // One request per case proves that the guard was lifted each time. A guard left set would have
    // swallowed the logins after it.
    EXPECT_EQ(server.requestsNamed("login").size(), std::size(cases));
}

// Registering starts the session but does not complete the login. The credentials are stored, the
// heartbeat runs and the role window opens, while login_complete waits for an accepted role. Only
// then does the guide flag drop and the server time move on to the value from the setInfo reply.
TEST_F(PlayerLoginTest, NewAccountCreatesItsRoleAndThenLogsIn) {
    PlayerLogic* logic = PlayerLogic::create();
    Global* hub = Global::instance();
    ASSERT_TRUE(exchange([logic] { logic->registerUser(account("lv10002", "k3Jm9xQ2")); }));
    EXPECT_EQ(
        server.requestsNamed("registed")[0].params(),
        nlohmann::ordered_json::parse(R"({"code":"lv10002","password":"k3Jm9xQ2","version":"0.0.0","device":"android",
                  "system":"-1","platform":"2"})"));

    // The role form goes through the same guard as a login, so the guard must be open again here
    // or setInfo would send nothing.
    EXPECT_FALSE(logic->loginPending);
    EXPECT_TRUE(hub->inGuide);
    EXPECT_EQ(hub->ownUserId, "10002");
    EXPECT_EQ(SaveUserInfo::loadGuideIndex("10002"), 100);
    EXPECT_EQ(SaveUserInfo::loadUser(), "lv10002");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "k3Jm9xQ2");
    EXPECT_TRUE(PingLogic::create()->isRunning());
    EXPECT_TRUE(roleWindowShown());
    EXPECT_TRUE(keptNamed("stc_login_login_complete").empty());

    // Each refused nickname frees the form for another try.
    const std::pair<int, const char*> refusals[] = {
        {94, "昵称中不允许包含空格和任意特殊字符"}, {97, "昵称中包含敏感字请重新填写"}, {96, "Sorry！昵称被占用"}};
    for (const auto& [ret, text] : refusals) {
        SCOPED_TRACE(ret);
        kept.clear();
        server.script("setInfo", "{\"ret\":" + std::to_string(ret) + "}");
        // The nickname contains a space and is still sent; the refusal comes from the server's
        // code and not from a check before sending.
        ASSERT_TRUE(exchange([logic] { logic->setInfo(role("夜 猫")); }));
        EXPECT_FALSE(logic->loginPending);
        MsgBoxWin* box = lastBox();
        EXPECT_EQ(boxText(box), text);
        ASSERT_NE(box, nullptr);
        box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        // Closing the box reports create_fail with a null object, not login_complete, so the role
        // step can be told apart from a failed login.
        ASSERT_EQ(keptNamed("stc_login_create_fail").size(), 1u);
        EXPECT_EQ(keptNamed("stc_login_create_fail")[0].object.get(), nullptr);
    }
    EXPECT_TRUE(keptNamed("stc_login_login_complete").empty());

    // The scripted refusals are used up by now, so the test server's own answer accepts this
    // nickname.
    ASSERT_TRUE(exchange([logic] { logic->setInfo(role("夜猫")); }));
    EXPECT_EQ(server.requestsNamed("setInfo").back().params(),
              nlohmann::ordered_json::parse(R"({"head":"head3.png","nickname":"夜猫","gender":"0"})"));
    const auto done = keptNamed("stc_login_login_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(stringOf(done[0].object.get()), "10002");
    EXPECT_FALSE(hub->inGuide);
    EXPECT_EQ(hub->serverTime, 1700000300);
}

// The stored account may be replaced only when the code is 0 and both name and password are
// present. The refusals cover a payload with code 5, a payload with no code, a missing password
// and a missing payload.
TEST_F(PlayerLoginTest, OneTapAccountIsRememberedOnlyWhenGranted) {
    // Stores an account first, so that a refusal which overwrote or cleared it would be noticed.
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("kept_user", "kept-pass"));
    const std::pair<const char*, const char*> refusals[] = {
        {R"({"ret":5,"p":{"name":"x1","pw":"y1"}})", "系统错误(错误码5)"},
        {R"({"p":{"name":"x2","pw":"y2"}})", "系统错误(错误码9001)"},  // no result is no grant
        {R"({"ret":0,"p":{"name":"x3"}})", "系统错误(错误码0)"},
        {R"({"ret":0})", "系统错误(错误码0)"},
    };
    for (const auto& [reply, text] : refusals) {
        SCOPED_TRACE(reply);
        server.script("oneKeyRegisted", reply);
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->oneKey(); }));
        EXPECT_EQ(SaveUserInfo::loadUser(), "kept_user");
        EXPECT_EQ(SaveUserInfo::loadPassword(), "kept-pass");
        EXPECT_EQ(boxText(lastBox()), text);
        // Closes the box so that the next round does not read its text again. The check after the
        // loop then also covers posts that closing might send.
        if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    }
    EXPECT_TRUE(keptNamed("stc_login_onekey_complete").empty());

    ASSERT_TRUE(exchange([] { PlayerLogic::create()->oneKey(); }));
    EXPECT_EQ(SaveUserInfo::loadUser(), "lv10002");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "k3Jm9xQ2");
    const auto done = keptNamed("stc_login_onekey_complete");
    ASSERT_EQ(done.size(), 1u);
    // This post carries a dictionary with the name and password, unlike login_complete, which
    // carries a user id.
    auto* filled = dynamic_cast<engine::Dictionary*>(done[0].object.get());
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(ReplyValues::text(filled, "name"), "lv10002");
    EXPECT_EQ(ReplyValues::text(filled, "pw"), "k3Jm9xQ2");
}

// pingError has to undo what belongs to the session: it stops the heartbeat and marks the club and
// the drinks as not loaded. The flags are set by hand first, so their fall to false can come only
// from this call.
TEST_F(PlayerLoginTest, LostSessionStopsTheHeartbeatAndAsksToLogInAgain) {
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->login(account("lumi_night", "pw-lumi-2023")); }));
    ASSERT_TRUE(PingLogic::create()->isRunning());
    BuildLogic::create()->loaded = true;
    DrinkLogic::create()->loaded = true;

    PlayerLogic::create()->pingError();
    EXPECT_FALSE(PingLogic::create()->isRunning());
    EXPECT_FALSE(BuildLogic::create()->loaded);
    EXPECT_FALSE(DrinkLogic::create()->loaded);
    MsgBoxWin* box = lastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "用户未登陆或长时间无操作");
    // OK and cancel carry the same command, so the player's choice of button makes no difference.
    EXPECT_EQ(box->getOkName(), "MsgCommand_SYSTEM_ERROR");
    EXPECT_EQ(box->getCancelName(), "MsgCommand_SYSTEM_ERROR");
}
