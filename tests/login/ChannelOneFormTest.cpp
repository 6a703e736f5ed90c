// The channel-1 account form and its registration scene: the label-over-box fields, the login and the ways
// between the two scenes.
#include <gtest/gtest.h>

#include <string>

#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "login/LoginCCBLayer.h"
#include "login/NewRegisterLayer.h"
#include "support/GateTest.h"

namespace {

// Checks the account form and the registration scene by typing into their fields, calling their
// button handlers and looking at the labels, the saved account and the server's requests. A field
// keeps its value in a label between edits and hands it to the box while the player types, so
// tests read value() rather than the box. The saved account links the two scenes: the form fills
// itself from it when it opens, and both login and registration write to it. Tests that depend on
// the starting text must therefore save an account before opening the form.
class ChannelOneFormTest : public GateTest {
protected:
    void SetUp() override {
        GateTest::SetUp();
        Global::instance()->channelId = 1;
    }
    // Replaces the scene and steps one frame so that the new one is running, then returns its
    // first direct child of the type, or null. A pointer from an earlier call should not be used
    // after the scene has been replaced.
    template <class T>
    T* openScene(engine::Scene* next) {
        director()->replaceScene(next);
        step(1 / 60.f);
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
    // Types into a field's box as the player does: begin, type, return.
    static void typeInto(const LabelEditInput& field, const std::string& text) {
        // The ASSERTs end this helper early, so nothing is typed when there is no box or editing
        // does not start.
        ASSERT_NE(field.box(), nullptr);
        ASSERT_TRUE(field.box()->beginEditing());
        engine::InputDriver::typeText(text);
        engine::InputDriver::pressReturn();
    }
    static std::string param(const RecordedRequest& r, const char* key) {
        const auto params = r.params();
        return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : std::string();
    }
};

}  // namespace

// The mask has one star for each character, six for "pw1234", while value() still returns the real
// password. The account must be saved first, because the form reads it as it opens.
TEST_F(ChannelOneFormTest, TheFormShowsTheRememberedAccountAndAMaskedPassword) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("desk", "pw1234"));
    LoginCCBLayer* form = openScene<LoginCCBLayer>(LoginCCBLayer::scene());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->account().label()->getString(), "desk");
    EXPECT_EQ(form->password().label()->getString(), "******");
    EXPECT_EQ(form->password().value(), "pw1234");
    ASSERT_NE(form->getChildByTag(LoginCCBLayer::kAccountTag), nullptr);
    EXPECT_EQ(form->password().box()->getInputFlag(), engine::EditBoxInputFlag::Password);

    // Saving empty strings clears the remembered account; the password label must then be empty
    // too, with no stars left over.
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
    form = openScene<LoginCCBLayer>(LoginCCBLayer::scene());
    EXPECT_EQ(form->account().label()->getString(), "");
    EXPECT_EQ(form->password().label()->getString(), "");
}

TEST_F(ChannelOneFormTest, EditingMovesTheValueBetweenLabelAndBoxAndStopsAtEighteenCharacters) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
    LoginCCBLayer* form = openScene<LoginCCBLayer>(LoginCCBLayer::scene());
    // Of the 26 letters typed, the first 18 stay, which ends the text at "r".
    typeInto(form->account(), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(form->account().value(), "abcdefghijklmnopqr");
    EXPECT_EQ(form->account().label()->getString(), "abcdefghijklmnopqr");
    EXPECT_EQ(form->account().box()->getText(), "") << "between edits the value lives in the label";

    // Two Chinese characters and two letters give four stars: the mask counts characters, not the
    // eight bytes they take in UTF-8.
    typeInto(form->password(), "秘密pw");
    EXPECT_EQ(form->password().value(), "秘密pw");
    EXPECT_EQ(form->password().label()->getString(), "****");
    ASSERT_TRUE(form->password().box()->beginEditing());
    EXPECT_EQ(form->password().box()->getText(), "秘密pw");
    EXPECT_EQ(form->password().label()->getString(), "");
    // Ending the edit without typing must put the same value back behind the mask, so opening a
    // field and leaving it loses nothing.
    form->password().box()->endEditing();
    EXPECT_EQ(form->password().label()->getString(), "****");
}

// Empty fields are sent without a check in the form, and the server is left to refuse them. While
// the login runs, both boxes sit at (0, -200), below the scene's origin; either outcome
// notification brings them back to the positions recorded before the first press.
TEST_F(ChannelOneFormTest, LoginSendsTheFieldsAsTheyAreAndParksTheBoxesUntilTheOutcome) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
    server.script("login", R"({"ret":"102"})");
    LoginCCBLayer* form = openScene<LoginCCBLayer>(LoginCCBLayer::scene());
    const engine::Point home = form->account().box()->getPosition();
    const engine::Point homePassword = form->password().box()->getPosition();
    form->onLogin(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(form->account().box()->getPosition(), engine::Point(0, -200));
    EXPECT_EQ(form->password().box()->getPosition(), engine::Point(0, -200));
    ASSERT_TRUE(settle(1));
    const auto logins = server.requestsNamed("login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(param(logins[0], "code"), "");
    EXPECT_EQ(param(logins[0], "password"), "");
    EXPECT_EQ(param(logins[0], "platform"), "1");

    engine::NotificationCenter::getInstance()->postNotification("LOGIN_ERROR", nullptr);
    EXPECT_EQ(form->account().box()->getPosition(), home);

    // A refusal's box, once closed, brings the boxes back too: the player can try again.
    form->onLogin(nullptr, engine::kControlEventTouchUpInside);
    // Posted without an account id and without waiting for the second request's answer, so the
    // return of the boxes depends on this notification alone.
    engine::NotificationCenter::getInstance()->postNotification("stc_login_login_complete", nullptr);
    EXPECT_EQ(form->account().box()->getPosition(), home);
    EXPECT_EQ(form->password().box()->getPosition(), homePassword);
}

TEST_F(ChannelOneFormTest, AnAcceptedLoginRemembersTheAccountAndLoadsThePlayer) {
    LoginCCBLayer* form = openScene<LoginCCBLayer>(LoginCCBLayer::scene());
    typeInto(form->account(), "desk01");
    typeInto(form->password(), "pw5678");
    form->onLogin(nullptr, engine::kControlEventTouchUpInside);
    // No answer has been waited for yet: the account and password are already saved when onLogin
    // returns.
    EXPECT_EQ(SaveUserInfo::loadUser(), "desk01");
    EXPECT_EQ(SaveUserInfo::loadPassword(), "pw5678");
    ASSERT_TRUE(deliverUntil([&] { return !server.requestsNamed("getPlayer").empty(); }));
    EXPECT_EQ(param(server.requestsNamed("login")[0], "password"), "pw5678");
}

TEST_F(ChannelOneFormTest, RegisterAndPasswordButtonsOnlyPointToTheWebsite) {
    LoginCCBLayer* form = openScene<LoginCCBLayer>(LoginCCBLayer::scene());
    // The list of shown boxes is shared by the whole engine, so boxes from earlier tests would
    // upset the count of two.
    engine::clearShownMessageBoxes();
    form->onRegister(nullptr, engine::kControlEventTouchUpInside);
    form->onCallBackPwd(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 2u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "跳转到注册网站");
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "ok");
    EXPECT_EQ(engine::shownMessageBoxes()[1].text, "跳转到找回密码网站");
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ChannelOneFormTest, TheRegistrationSceneRegistersAndItsOneTapAccountReturnsToTheForm) {
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("", ""));
    // The old form is asked for its children after its scene has been replaced, so the test needs
    // its own reference to keep it alive.
    engine::RefPtr<LoginCCBLayer> form(openScene<LoginCCBLayer>(LoginCCBLayer::scene()));
    form->onExitGame(nullptr, engine::kControlEventTouchUpInside);
    step(1 / 60.f);
    NewRegisterLayer* registration = nullptr;
    // Keeps the first match and passes over later children; it stays null if the registration
    // scene did not open.
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        registration = registration ? registration : dynamic_cast<NewRegisterLayer*>(child);
    ASSERT_NE(registration, nullptr) << "despite its name, the exit button opens the registration";
    EXPECT_EQ(form->getChildByTag(LoginCCBLayer::kAccountTag), nullptr) << "the form's boxes go with it";

    server.script("registed", R"({"ret":"103"})");
    typeInto(registration->account(), "newbie");
    typeInto(registration->password(), "pw0001");
    registration->onRegister(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(param(server.requestsNamed("registed")[0], "code"), "newbie");
    // The typed account is saved although the server answered with ret 103, and the registration
    // layer remains in use for the next step.
    EXPECT_EQ(SaveUserInfo::loadUser(), "newbie");

    registration->onOneKeyRegister(nullptr, engine::kControlEventTouchUpInside);
    // The count covers both requests, the typed registration and the one-tap one. The step after
    // it lets the change of scene take place.
    ASSERT_TRUE(settle(2));
    step(1 / 60.f);
    LoginCCBLayer* back = nullptr;
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        back = back ? back : dynamic_cast<LoginCCBLayer*>(child);
    ASSERT_NE(back, nullptr) << "the one-tap account leads back to the form";
    EXPECT_FALSE(back->account().value().empty());
    EXPECT_EQ(back->account().value(), SaveUserInfo::loadUser());
    // The one-tap account must have replaced "newbie" in the store; otherwise the form would have
    // opened with the old name.
    EXPECT_NE(SaveUserInfo::loadUser(), "newbie");
}
