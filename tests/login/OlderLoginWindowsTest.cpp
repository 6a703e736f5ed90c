// The older login generation's windows: the window stack, the account and registration windows, the account
// form, the role info form, the server chooser, the older main layer and the code-built registration form.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "login/CellServerItemLayer.h"
#include "login/CreateRoleInfoLayer.h"
#include "login/LoginAccountInputLayer.h"
#include "login/LoginAccountRegisterLayer.h"
#include "login/LoginLayout.h"
#include "login/LoginMainLayer.h"
#include "login/LoginServerChooseLayer.h"
#include "login/LoginWndManager.h"
#include "login/NewLoginLayer.h"
#include "login/RegisterLayer.h"
#include "login/ServerInfo.h"
#include "net/ReplyValues.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/widgets/BirthdayPicker.h"
#include "support/SessionTest.h"

namespace {

// Opens the older login windows on a running scene, calls their button handlers directly and
// checks the window stack, the message boxes, the remembered account and the requests the test
// server recorded. The stack in LoginWndManager and the flag bReg are static, so they outlast a
// window and are reset around the tests. Timelines move on only when frames are stepped, and a
// window's edit boxes exist only once its opening timeline has ended. A test therefore opens a
// window, steps frames, fills the boxes, presses a button and settles the network before it reads
// the results.
class OlderLoginWindowsTest : public SessionTest {
protected:
    // The session is set up first, then the static login state is reset. A bReg left true by an
    // earlier test would send the first press of the register button down the trimming path.
    void SetUp() override {
        SessionTest::SetUp();
        LoginWndManager::clear();
        LoginAccountInputLayer::bReg = false;
    }
    // Runs in the reverse order of SetUp: the stack is emptied before the session is taken down.
    // The flag bReg is left as it is, since SetUp resets it.
    void TearDown() override {
        LoginWndManager::clear();
        SessionTest::TearDown();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a product that lands just
    // under a whole number loses none. Half a second gives 30 + 0.5, cut to 30 frames.
    static void stepFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step(1 / 60.f);
    }
    // W has to offer kLayoutFile and kClassName, and L is its loader. On return the opening
    // timeline is over, so a test that needs the moment before that calls LoginLayout::open
    // itself.
    template <class W, class L>
    static W* open() {
        W* win = LoginLayout::open<W, L>(W::kLayoutFile, W::kClassName);
        stepFor(0.5f);  // the opening timeline
        return win;
    }
    // A window covered by a push stays a child of the scene, so it is still counted here. With two
    // windows of one class, index 1 is the one added later.
    template <class T>
    static std::vector<T*> onScene() {
        return childrenOf<T>(director()->getRunningScene());
    }
    // Title and text are joined with a colon, so one comparison covers both, and comparing the
    // whole vector also proves that no further box was shown. These are the engine's boxes; the
    // session's boxes() is a separate list.
    static std::vector<std::string> engineBoxes() {
        std::vector<std::string> texts;
        for (const auto& box : engine::shownMessageBoxes()) texts.push_back(box.title + ":" + box.text);
        return texts;
    }
    std::vector<RecordedRequest> sent(const char* name) const { return server.requestsNamed(name); }
    // The settings file's text: the password must never be in it.
    static std::string settingsText() {
        // Values may still be waiting in memory, so they are flushed before the file is read. A
        // file that can't be read gives an empty text.
        engine::UserDefault::getInstance()->flush();
        return engine::FileUtils::getInstance()
            ->getFileData(engine::UserDefault::getInstance()->getFilePath())
            .value_or("");
    }
};

// The parent's reference keeps the layer alive. A caller that has the layer removed and still
// wants to look at it must hold its own RefPtr.
engine::Layer* stackedLayer(engine::Node* parent) {
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer);
    return layer;
}

}  // namespace

// Popping and erasing both take the top window off its parent and off the stack. They differ in
// what follows: a pop lets the window below enter again, an erase leaves it stopped.
TEST_F(OlderLoginWindowsTest, WindowStackPushPopAndErase) {
    // Empty stack: nothing happens.
    LoginWndManager::PopLayer();
    LoginWndManager::EraseBackLayer();
    EXPECT_TRUE(LoginWndManager::windows().empty());

    // All three start out running as children of the scene, so each later change of isRunning
    // comes from the stack's calls.
    engine::Layer* root = stackedLayer(scene());
    engine::Layer* a = stackedLayer(scene());
    engine::Layer* b = stackedLayer(scene());
    LoginWndManager::InitRoot(root);
    LoginWndManager::PushLayer(a);
    EXPECT_FALSE(root->isRunning()) << "a push takes the top window off the stage";
    LoginWndManager::PushLayer(b);
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(b->isRunning());

    // A removed layer loses its parent's reference. Without these three the getParent checks below
    // could read freed objects.
    engine::RefPtr<engine::Layer> keepB(b), keepA(a), keepRoot(root);
    LoginWndManager::PopLayer();
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_TRUE(a->isRunning()) << "the next window enters again";
    // The stack goes from root, a to root alone, and root stays off the stage because it was
    // stopped by the first push.
    LoginWndManager::EraseBackLayer();
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_FALSE(root->isRunning()) << "erasing re-enters nothing";
    ASSERT_EQ(LoginWndManager::windows().size(), 1u);
    // The bottom window has no special standing: popping it detaches it too and leaves the stack
    // empty.
    LoginWndManager::PopLayer();
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_TRUE(LoginWndManager::windows().empty());

    // A stacked window that goes leaves the stack.
    {
        // adopt takes over the reference that new created, so this is the sole owner and the end
        // of the block destroys the window. If the stack held a reference of its own, the window
        // would live on and the last check would fail.
        engine::RefPtr<LoginAccountInputLayer> input = engine::adopt(new LoginAccountInputLayer());
        LoginWndManager::PushLayer(input.get());
        EXPECT_EQ(LoginWndManager::windows().size(), 1u);
    }
    EXPECT_TRUE(LoginWndManager::windows().empty());
}

// One window goes through all four cases in order. The account is checked before the password, so
// two empty fields give the account message alone, and only the last case reaches the server.
TEST_F(OlderLoginWindowsTest, AccountInputChecksItsFieldsAndLogsInThroughThePlayerLogic) {
    // Remembered credentials would be filled into the boxes, so they are emptied before the window
    // opens.
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
    auto* input = open<LoginAccountInputLayer, LoginAccountInputLayerLoader>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->getPasswordBox(), nullptr) << "boxes made when the opening timeline ended";
    EXPECT_EQ(input->getPasswordBox()->getInputFlag(), engine::EditBoxInputFlag::Password);
    EXPECT_FALSE(input->getNameLabel()->isVisible());
    struct Case {
        const char* account;
        const char* password;
        const char* box;  // "" for none: the login goes out
    } cases[] = {{"", "", "提示:用户名不能为空!"},
                 {"", "pw", "提示:用户名不能为空!"},
                 {"desk", "", "提示:密码不能为空!"},
                 {"desk", "pw1234", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + "/" + c.password);
        engine::clearShownMessageBoxes();
        input->getAccountBox()->setText(c.account);
        input->getPasswordBox()->setText(c.password);
        input->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
        // An empty expected text stands for a login that goes out. A failed check leaves the input
        // boxes showing so that the user can correct them, while a login on its way hides them.
        if (*c.box) {
            EXPECT_EQ(engineBoxes(), std::vector<std::string>{c.box});
            EXPECT_TRUE(input->getAccountBox()->isVisible());
        } else {
            EXPECT_TRUE(engineBoxes().empty());
            EXPECT_FALSE(input->getAccountBox()->isVisible());
        }
    }
    server.script("login", R"({"ret":"103"})");
    ASSERT_TRUE(settle(1));
    // Exactly one request also proves that the three refused inputs sent nothing.
    ASSERT_EQ(sent("login").size(), 1u);
    EXPECT_EQ(sent("login")[0].params()["code"], "desk");
    EXPECT_EQ(sent("login")[0].params()["password"], "pw1234");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "") << "a refused login remembers nothing";
    // The window brings its boxes back when it hears this name. The test posts it by hand, without
    // an object.
    engine::NotificationCenter::getInstance()->postNotification("LOGIN_ERROR");
    EXPECT_TRUE(input->getAccountBox()->isVisible());
}

// The first window shows that stored values fill the boxes. The second is given other values while
// the same ones are still stored, and must show the given ones.
TEST_F(OlderLoginWindowsTest, HandedInCredentialsWinOverTheRememberedOnes) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("kept", "keptpw"));
    auto* remembered = open<LoginAccountInputLayer, LoginAccountInputLayerLoader>();
    EXPECT_EQ(remembered->getAccountBox()->getText(), "kept");
    EXPECT_EQ(remembered->getPasswordBox()->getText(), "keptpw");

    // Opened without the fixture's open, which would step past the opening timeline and have the
    // boxes made before quickreg is called.
    auto* handed = LoginLayout::open<LoginAccountInputLayer, LoginAccountInputLayerLoader>(
        LoginAccountInputLayer::kLayoutFile, LoginAccountInputLayer::kClassName);
    handed->quickreg("test000123", "pwd000456", false);
    // No box exists yet, so quickreg can only keep the values. They reach the boxes when the
    // timeline ends, half a second later.
    EXPECT_EQ(handed->getAccountBox(), nullptr);
    stepFor(0.5f);
    EXPECT_EQ(handed->getAccountBox()->getText(), "test000123");
    EXPECT_EQ(handed->getPasswordBox()->getText(), "pwd000456");
}

// The register button acts by bReg. While it is false, a press sets it and pushes a registration
// on top; while it is true, a press clears it and first removes the two top windows. The stack
// runs main, input; then main, input, registration; then a second input on top; and after the trim
// main, input and a new registration.
TEST_F(OlderLoginWindowsTest, RegistrationFromTheAccountInputAlternatesAndTrimsTheStack) {
    auto* main = LoginMainLayer::create();
    scene()->addChild(main);
    auto* input = open<LoginAccountInputLayer, LoginAccountInputLayerLoader>();
    // The fixture's open only shows the window, so the test has to push it. The main layer needs
    // no such call: it is counted in the three windows below without being pushed here.
    LoginWndManager::PushLayer(input);
    input->on_btn_Register(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(input->getAccountBox()->isVisible());
    stepFor(0.5f);
    ASSERT_EQ(onScene<LoginAccountRegisterLayer>().size(), 1u);
    EXPECT_TRUE(LoginAccountInputLayer::bReg);
    EXPECT_EQ(LoginWndManager::windows().size(), 3u);  // main, input, registration

    // The registration's quick register opens a second input window, whose register trims two windows.
    LoginAccountRegisterLayer* reg = onScene<LoginAccountRegisterLayer>()[0];
    reg->on_btn_QuickRegister(nullptr, engine::kControlEventTouchUpInside);
    stepFor(0.5f);
    // The first input window is covered by two others but is still a child of the scene, so the
    // newer one is at index 1.
    ASSERT_EQ(onScene<LoginAccountInputLayer>().size(), 2u);
    LoginAccountInputLayer* second = onScene<LoginAccountInputLayer>()[1];
    EXPECT_EQ(LoginWndManager::windows().size(), 4u);
    // The next press takes this registration off the scene. The reference keeps it readable for
    // the getParent check; the second input has none and must not be used afterwards.
    engine::RefPtr<LoginAccountRegisterLayer> keepReg(reg);
    second->on_btn_Register(nullptr, engine::kControlEventTouchUpInside);
    stepFor(0.5f);
    EXPECT_FALSE(LoginAccountInputLayer::bReg);
    EXPECT_EQ(reg->getParent(), nullptr) << "the two top windows went before the new one was pushed";
    ASSERT_EQ(LoginWndManager::windows().size(), 3u);
    // Index 0 is the bottom of the stack. The first input window kept its place, so the trim took
    // only what lay above it.
    EXPECT_EQ(LoginWndManager::windows()[0], main);
    EXPECT_EQ(LoginWndManager::windows()[1], input);
    EXPECT_NE(dynamic_cast<LoginAccountRegisterLayer*>(LoginWndManager::windows()[2]), nullptr);
}

// The drawn credentials are checked first by themselves and then through the window, where they
// must reach the next input window without being stored.
TEST_F(OlderLoginWindowsTest, QuickRegisterDrawsFreshCredentialsAndStoresNothing) {
    // regex_match has to cover the whole text, so "test000123" fits while five or seven digits
    // would not.
    const std::regex account("test[0-9]{6}"), password("pwd[0-9]{6}");
    std::set<std::string> accounts, passwords;
    for (int i = 0; i < 4; ++i) {
        const auto [a, p] = LoginAccountRegisterLayer::quickCredentials();
        EXPECT_TRUE(std::regex_match(a, account)) << a;
        EXPECT_TRUE(std::regex_match(p, password)) << p;
        accounts.insert(a);
        passwords.insert(p);
    }
    // A set drops duplicates, so a size above 1 means that at least two of the four draws
    // differed. A single repeat is allowed.
    EXPECT_GT(accounts.size(), 1u);
    EXPECT_GT(passwords.size(), 1u);

    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
    auto* reg = open<LoginAccountRegisterLayer, LoginAccountRegisterLayerLoader>();
    ASSERT_NE(reg->getAccountBox(), nullptr);
    engine::clearShownMessageBoxes();
    // Both boxes are empty because nothing was remembered. The check stops at the account, and the
    // window stays open for the next press.
    reg->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(engineBoxes(), std::vector<std::string>{"提示:用户名不能为空!"}) << "both empty: only the account box";
    reg->on_btn_QuickRegister(nullptr, engine::kControlEventTouchUpInside);
    stepFor(1.0f);  // the quit timeline, then the new window's opening timeline
    ASSERT_EQ(onScene<LoginAccountInputLayer>().size(), 1u);
    LoginAccountInputLayer* input = onScene<LoginAccountInputLayer>()[0];
    // The same patterns are used on the boxes, since the values drawn by this press are not known
    // to the test.
    EXPECT_TRUE(std::regex_match(input->getAccountBox()->getText(), account));
    EXPECT_TRUE(std::regex_match(input->getPasswordBox()->getText(), password));
    // Handing the values to the input window is not remembering them, so both stored values are
    // still the empty ones saved above.
    EXPECT_EQ(SaveUserInfo::loadUser(), "");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "");
    EXPECT_EQ(LoginWndManager::windows().back(), input);

    // Typed credentials go over as typed; a window entering with no positive tag plays nothing.
    auto* typed = open<LoginAccountRegisterLayer, LoginAccountRegisterLayerLoader>();
    typed->getAccountBox()->setText("mine");
    typed->getPasswordBox()->setText("minepw");
    typed->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
    // The tag is set during the press itself, before a frame has run. The next window shows up
    // only after the stepped second.
    EXPECT_EQ(typed->getTag(), LoginAccountRegisterLayer::kTyped);
    stepFor(1.0f);
    // The input window from the quick registration is still on the scene, so the one with the
    // typed values is the second.
    ASSERT_EQ(onScene<LoginAccountInputLayer>().size(), 2u);
    EXPECT_EQ(onScene<LoginAccountInputLayer>()[1]->getAccountBox()->getText(), "mine");
}

// Three logins follow each other on one form: with the switch off, with it on and refused, and
// with it on and accepted. Only the last may leave a password behind.
TEST_F(OlderLoginWindowsTest, AccountFormRemembersOnlyWhatTheServerAccepted) {
    // An account without a password is still shown in the form, but it does not turn the remember
    // switch on.
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("half", ""));
    NewLoginLayer* form = nullptr;
    {
        engine::Scene* s = NewLoginLayer::scene();
        // The director changes scenes at the next step. A step of 0 seconds makes the change
        // without letting time pass for any timeline.
        director()->replaceScene(s);
        step(0);
        // The form sits one level below the scene's first child. at(0) throws if there is none, so
        // the test stops instead of using a bad pointer.
        form = childrenOf<NewLoginLayer>(s->getChildren()[0]).at(0);
    }
    EXPECT_FALSE(form->isRemembering()) << "only one of the two remembered";
    EXPECT_FALSE(form->getRememberTick()->isVisible());
    EXPECT_EQ(form->accountValue(), "half");

    form->setPasswordValue("pw1234");
    // One star stands for each character, six for "pw1234". The later requests show that the form
    // still sends the real text.
    EXPECT_EQ(form->labelAt(NewLoginLayer::kPasswordLabel)->getString(), "******") << "the label shows masks";
    // Switch off: the login clears what was remembered.
    form->onLogin(nullptr, engine::kControlEventTouchUpInside);
    // The number given to settle is the running total of the test, which is why the later logins
    // wait for 2 and 3.
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(SaveUserInfo::loadUser(), "");

    // Switch on and a refusal: nothing stored.
    form->onAutoLogin(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(form->getRememberTick()->isVisible());
    // The scripted refusal serves one login. The third login has no script and gets the server's
    // accepting reply.
    server.script("login", R"({"ret":"103"})");
    form->onLogin(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(SaveUserInfo::loadPassword(), "");
    // Switch on and accepted: stored, the password in the protected store only.
    PlayerLogic::create()->loginPending = false;
    form->onLogin(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(3));
    ASSERT_EQ(sent("login").size(), 3u);
    EXPECT_EQ(sent("login")[2].params()["password"], "pw1234");
    EXPECT_EQ(SaveUserInfo::loadUser(), "half");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "pw1234");
    // loadPassword gives the password back, yet its plain text must not be found in the settings
    // file.
    EXPECT_EQ(settingsText().find("pw1234"), std::string::npos);
}

// The payload is built without sending first, row by row, and then sent once after a nickname and
// a birthday have been entered.
TEST_F(OlderLoginWindowsTest, RoleInfoPayloadTable) {
    engine::Scene* s = CreateRoleInfoLayer::scene();
    director()->replaceScene(s);
    step(0);
    CreateRoleInfoLayer* form = childrenOf<CreateRoleInfoLayer>(s->getChildren()[0]).at(0);
    // The cast gives null both for a tag without a child and for a child that is no label.
    auto label = [form](int tag) { return dynamic_cast<engine::LabelTTF*>(form->getChildByTag(tag)); };
    ASSERT_NE(label(CreateRoleInfoLayer::kRegionLabel), nullptr);
    // The region is the one field without a usable first text, so without it payload gives null
    // and onDone shows a box instead of sending.
    EXPECT_EQ(form->payload(), nullptr) << "no region";
    engine::clearShownMessageBoxes();
    form->onDone(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(engineBoxes(), std::vector<std::string>{"系统提示:资料填写错误"});

    // An empty city is replaced by the province: "" with "北京" sends "北京" as both. The gender goes
    // out as the text "1" for male and "0" for female.
    struct Case {
        const char* city;
        const char* province;
        bool male;
        const char* sentCity;
        const char* gender;
    } cases[] = {
        {"杭州", "浙江", true, "杭州", "1"}, {"", "北京", true, "北京", "1"}, {"广州", "广东", false, "广州", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        form->setSex(c.male);
        // The city comes first in this call but second on the label. The last argument is null
        // because no picker is open.
        form->setFrom(c.city, c.province, nullptr);
        engine::Dictionary* p = form->payload();
        ASSERT_NE(p, nullptr);
        // Untouched fields send the labels' first texts.
        EXPECT_EQ(ReplyValues::text(p, "nickname"), "呢称");
        EXPECT_EQ(ReplyValues::text(p, "phone"), "电话");
        EXPECT_EQ(ReplyValues::text(p, "birthday"), "1985-1-1");
        EXPECT_EQ(ReplyValues::text(p, "province"), c.province);
        EXPECT_EQ(ReplyValues::text(p, "city"), c.sentCity);
        EXPECT_EQ(ReplyValues::text(p, "gender"), c.gender);
        // The label shows the city as it was given, not as it is sent: the row with the empty city
        // ends in "北京" and a space.
        EXPECT_EQ(label(CreateRoleInfoLayer::kRegionLabel)->getString(), std::string(c.province) + " " + c.city);
    }

    // Typed text replaces the first text; the birthday picker's answer turns the inputs on again.
    auto* nickBox = dynamic_cast<engine::EditBox*>(form->getChildByTag(CreateRoleInfoLayer::kNicknameBox));
    ASSERT_NE(nickBox, nullptr);
    // The delegate calls are made by hand around setText, in the order in which a real edit would
    // bring them.
    form->editBoxEditingDidBegin(nickBox);
    nickBox->setText("小明");
    form->editBoxEditingDidEnd(nickBox);
    // Opening the picker removes the input boxes, so nickBox must not be used from here on. The
    // later check looks the box up again by its tag.
    form->onSelectBirthday(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(form->getChildByTag(CreateRoleInfoLayer::kNicknameBox), nullptr) << "boxes off under a picker";
    ASSERT_EQ(childrenOf<BirthdayPicker>(form).size(), 1u);
    // The form is handed the picker that answers, so that it can remove that one and put its boxes
    // back.
    form->setBirthday("1990-5-6", childrenOf<BirthdayPicker>(form)[0]);
    EXPECT_TRUE(childrenOf<BirthdayPicker>(form).empty());
    EXPECT_NE(form->getChildByTag(CreateRoleInfoLayer::kNicknameBox), nullptr);
    form->onDone(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(1));
    // A single request shows that the first onDone, without a region, sent nothing.
    ASSERT_EQ(sent("setInfo").size(), 1u);
    const nlohmann::ordered_json params = sent("setInfo")[0].params();
    // The nickname outlived the removal of its box, because the form had taken the text over when
    // editing ended.
    EXPECT_EQ(params["nickname"], "小明");
    EXPECT_EQ(params["birthday"], "1990-5-6");
    // The region is still the one from the table's last row.
    EXPECT_EQ(params["city"], "广州");
}

TEST_F(OlderLoginWindowsTest, ServerChooserGridTable) {
    // Three servers share a row and a started row counts in full: 16 servers need 6 rows, 15 need
    // 5 and 4 need 2. Five rows fill the view, so only the first case scrolls.
    struct Case {
        int servers;
        int rows;
        bool scrolls;
        int remembered;  // -1: none matches
    } cases[] = {{16, 6, true, 3}, {15, 5, false, 15}, {4, 2, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        ASSERT_TRUE(SaveUserInfo::saveServerID(c.remembered));
        auto* chooser = open<LoginServerChooseLayer, LoginServerChooseLayerLoader>();
        ASSERT_NE(chooser, nullptr);
        engine::Array* list = engine::Array::create();
        for (int i = 1; i <= c.servers; ++i) {
            // Both forms of entry: records and dictionaries.
            if (i % 2) {
                // Odd ids become records and even ids dictionaries, so cells[1] comes from a
                // dictionary and cells[2] from a record, and both taps below cover one form each.
                ServerInfo* s = ServerInfo::create();
                s->id = i;
                s->name = "S" + std::to_string(i);
                s->serverHost = "http://h" + std::to_string(i) + "/";
                list->addObject(s);
            } else {
                engine::Dictionary* d = engine::Dictionary::create();
                // A dictionary holds its id as text, which the chooser has to turn into a number
                // to match the remembered one.
                d->setObject(engine::String::create(std::to_string(i)), "id");
                d->setObject(engine::String::create("S" + std::to_string(i)), "name");
                d->setObject(engine::String::create("http://h" + std::to_string(i) + "/"), "serverHost");
                list->addObject(d);
            }
        }
        chooser->setServers(list);
        engine::ScrollView* area = chooser->getArea();
        const engine::Size view = area->getViewSize();
        const float rowHeight = view.height / 5;
        // The content is never lower than the view. Two rows would take only two fifths of it, so
        // the height stays at that of the view.
        EXPECT_FLOAT_EQ(area->getContentSize().height, std::max(c.rows * rowHeight, view.height));
        EXPECT_EQ(area->isTouchEnabled(), c.scrolls);
        std::vector<CellServerItemLayer*> cells = chooser->cells();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.servers));
        const float content = area->getContentSize().height;
        // Heights grow upwards and a cell is placed by its lower edge, so the first row lies one
        // row height below the top.
        EXPECT_FLOAT_EQ(cells[0]->getPositionY(), content - rowHeight) << "the first row at the top";
        EXPECT_FLOAT_EQ(cells[2]->getPositionX(), 2 * view.width / 3);
        // Six rows bring the last one down to 0. With 4 servers it lies at three fifths of the
        // view, since a short list hangs from the top.
        EXPECT_FLOAT_EQ(cells.back()->getPositionY(), content - c.rows * rowHeight);
        EXPECT_EQ(cells[0]->getButton()->getTitleForState(engine::kControlStateNormal), "S1");
        int lit = 0;
        // Adding the bools counts the visible lights, so a second lit cell would fail the check as
        // well.
        for (CellServerItemLayer* cell : cells) lit += cell->getLight()->isVisible();
        EXPECT_EQ(lit, c.remembered > 0 ? 1 : 0);
        if (c.remembered < 0) {
            EXPECT_EQ(chooser->getChoice(), nullptr);
            // Without a remembered match nothing is chosen, and OK answers with a box. The check
            // before back() matters, as that call is undefined on an empty list.
            chooser->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
            ASSERT_FALSE(boxes().empty());
            EXPECT_EQ(textOf(boxes().back()), "至少选择一个服务器");
        }
        // A tap on a cell hides the light of the one before.
        cells[1]->on_btn_ServerItem(nullptr, engine::kControlEventTouchUpInside);
        cells[2]->on_btn_ServerItem(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_FALSE(cells[1]->getLight()->isVisible());
        EXPECT_TRUE(cells[2]->getLight()->isVisible());
        // All cells share one pointer to the visible light; that is how a tapped cell finds the
        // light it has to put out.
        EXPECT_EQ(CellServerItemLayer::shownLight(), cells[2]->getLight());
        chooser->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(Global::instance()->gameServerUrl, "http://h3/zorv.mb");
        EXPECT_EQ(Global::instance()->serverName, "S3");
        EXPECT_EQ(SaveUserInfo::loadServerID(), 3);
        // Each round has its own chooser, so the old one and its cells leave before the next is
        // opened.
        chooser->removeFromParentAndCleanup(true);
        step(0);
    }
    // The pointer is static and would otherwise still point at a light destroyed with its cell.
    EXPECT_EQ(CellServerItemLayer::shownLight(), nullptr) << "the shared light goes with its cell";
}

// The login button has two ways: without a stored account it opens the account input and sends
// nothing, with one it sends the login itself.
TEST_F(OlderLoginWindowsTest, OlderMainLayerLeadsToTheAccountInputWithoutAStoredAccount) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
    auto* main = dynamic_cast<LoginMainLayer*>(
        Global::openSubUI(LoginMainLayer::kLayoutFile, "LoginMainLayer", LoginMainLayerLoader::loader(), nullptr));
    ASSERT_NE(main, nullptr);
    // The layer is loaded without LoginLayout::open, so the test passes it the animation manager
    // before it enters the scene.
    main->setAnimationManager(LoginLayout::managerOf(main));
    // Hidden before the layer enters, so that a reset on entering which touched the logo would
    // show.
    main->getLogoBack()->setVisible(false);
    scene()->addChild(main);
    EXPECT_FALSE(main->getLogoBack()->isVisible()) << "the reset leaves the logo alone while the tag is 0";
    EXPECT_EQ(main->getAccountLabel()->getString(), "");
    EXPECT_FALSE(main->getLogoutButton()->isVisible());
    // The layer stands at the bottom of the stack although the test never pushed it.
    EXPECT_EQ(LoginWndManager::windows().front(), main);
    stepFor(0.5f);
    main->on_btn_Login(nullptr, engine::kControlEventTouchUpInside);
    // The button is disabled by the press itself, before the input window appears.
    EXPECT_FALSE(main->getLoginButton()->isEnabled());
    stepFor(0.5f);
    EXPECT_EQ(onScene<LoginAccountInputLayer>().size(), 1u);
    EXPECT_TRUE(sent("login").empty());

    // With a stored account the button logs in at once.
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("desk", "pw1234"));
    auto* again = LoginMainLayer::create();
    scene()->addChild(again);
    EXPECT_EQ(again->getAccountLabel(), nullptr);  // made in code: no members
    // This layer has no label or button members, so the press also shows that the handler copes
    // with null ones.
    again->on_btn_Login(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(1));
    // One request in total: the first press, without an account, added none.
    ASSERT_EQ(sent("login").size(), 1u);
    EXPECT_EQ(sent("login")[0].params()["code"], "desk");
}

// registerAction tells by its result whether a request was sent. It refuses different passwords
// and a missing server address, and reports neither in a box.
TEST_F(OlderLoginWindowsTest, CodeBuiltRegistrationSendsOnlyMatchingPasswordsToItsSetting) {
    auto* form = RegisterLayer::create();
    scene()->addChild(form);
    form->box(RegisterLayer::kAccount)->setText("newbie");
    form->box(RegisterLayer::kPassword)->setText("pw1");
    form->box(RegisterLayer::kPasswordAgain)->setText("pw2");
    form->box(RegisterLayer::kPhone)->setText("13800000000");
    EXPECT_EQ(form->box(RegisterLayer::kPassword)->getInputFlag(), engine::EditBoxInputFlag::Password);
    EXPECT_FALSE(form->registerAction()) << "different passwords";
    // With the passwords equal, the missing address is the only reason left for the refusal.
    form->box(RegisterLayer::kPasswordAgain)->setText("pw1");
    EXPECT_FALSE(form->registerAction()) << "no address set";
    EXPECT_EQ(server.requestCount(), 0u);
    // The address is set after the form was made and is still used, so the form reads it when the
    // button acts.
    engine::UserDefault::getInstance()->setStringForKey(RegisterLayer::kServerSetting, server.baseUrl());
    EXPECT_TRUE(form->registerAction());
    ASSERT_TRUE(settle(1));
    const std::vector<RecordedRequest> all = server.requests();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].path, "/zorv/zorv.mb");
    EXPECT_EQ(all[0].field("fn"), "registed");
    const nlohmann::ordered_json params = all[0].params();
    EXPECT_EQ(params["n"], "newbie");
    // The key "p" carries the phone number and "pw" the password, which are easily mixed up.
    EXPECT_EQ(params["p"], "13800000000");
    EXPECT_EQ(params["pw"], "pw1");
    EXPECT_TRUE(boxes().empty()) << "the form shows nothing";
}
