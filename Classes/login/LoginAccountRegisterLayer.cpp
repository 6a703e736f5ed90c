// The older registration window: an account typed in or generated, handed to a new account-input window.
#include "login/LoginAccountRegisterLayer.h"

#include <cstdio>
#include <random>
#include <string_view>

#include "engine/core/NotificationCenter.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "login/LoginAccountInputLayer.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginWndManager.h"
#include "shell/hub/MemberBindings.h"

// Collects an account and password, typed or generated, and passes them to a newly opened
// account-input window; no login is sent from here. The opening timeline ends with the creation of
// blank edit boxes. Both OK and quick register play "Quit Timeline" and leave a tag, and only when
// that timeline ends does openAccountInput use the tag to choose the source of the credentials.
// The boxes therefore have to outlive the button press, even though they are hidden by then.
LoginAccountRegisterLayer::LoginAccountRegisterLayer() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(LoginAccountRegisterLayer::onLoginError),
                        LoginNotifications::kLoginError, nullptr);
    center->addObserver(this, callfuncO_selector(LoginAccountRegisterLayer::onLoginOk),
                        LoginNotifications::kPlayerlogicLoginOk, nullptr);
}

LoginAccountRegisterLayer::~LoginAccountRegisterLayer() {
    // Ends the constructor's registrations, so a late login notification cannot call into a
    // destroyed window.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Clears the delegate only while it is still this window; the manager may live on with other
    // holders.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    LoginWndManager::forget(this);
}

LoginAccountRegisterLayer* LoginAccountRegisterLayer::create() {
    return engine::createAutoreleased<LoginAccountRegisterLayer>();
}

std::pair<std::string, std::string> LoginAccountRegisterLayer::quickCredentials() {
    // Generated credentials are a password: never from the game's seedable source.
    std::random_device source;
    // Both ends are included, giving a million values that all fit the six digits of the format.
    std::uniform_int_distribution<int> number(0, 999999);
    // Sixteen bytes are ample: "test" with six digits and the closing zero takes 11, "pwd" takes
    // 10.
    char account[16];
    char password[16];
    // Padded with zeros to a fixed length: 42 becomes "test000042". The password below uses a
    // second draw, so its number does not follow from the account's.
    std::snprintf(account, sizeof account, "test%06d", number(source));
    std::snprintf(password, sizeof password, "pwd%06d", number(source));
    return {account, password};
}

// Detaches from the previous manager before adopting the next, so at most one manager reports
// timeline ends to this window. Null is accepted and leaves it without one.
void LoginAccountRegisterLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginAccountRegisterLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_background) m_background->setAnchorPoint(engine::Point(0, 0));
    // With a tag of zero or less the opening is not played from here, and the boxes that depend on
    // its end are not made.
    if (getTag() > 0 && m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}

void LoginAccountRegisterLayer::createEditBox() {
    // Guards against a second set of boxes, and against wiping typed text, if the opening timeline
    // ends again.
    if (m_accountBox) return;
    // Text that the layout put in the labels is cleared before the boxes are laid over them.
    // Unlike the account-input window, this form starts blank and loads no saved account.
    if (m_nameInput) m_nameInput->setString("");
    if (m_passwordInput) m_passwordInput->setString("");
    m_accountBox = LoginLayout::olderBoxOver(m_nameInput.get(), false, this, this);
    m_passwordBox = LoginLayout::olderBoxOver(m_passwordInput.get(), true, this, this);
}

void LoginAccountRegisterLayer::showBoxes(bool shown) {
    // Skips boxes that do not exist yet, so a login error arriving during the opening animation
    // does no harm.
    for (engine::EditBox* box : {m_accountBox.get(), m_passwordBox.get()})
        if (box) box->setVisible(shown);
}

void LoginAccountRegisterLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    // The null test on box matters before the boxes are made, when a null argument would equal the
    // null member.
    if (box && box == m_accountBox.get() && m_nameInput) m_nameInput->setString(box->getText());
    if (box && box == m_passwordBox.get() && m_passwordInput) m_passwordInput->setString(box->getText());
}

void LoginAccountRegisterLayer::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    // These copies serve only the checks for empty input. openAccountInput reads the boxes again
    // after the quit timeline, which is why they are hidden and not removed.
    const std::string account = m_accountBox ? m_accountBox->getText() : std::string();
    const std::string password = m_passwordBox ? m_passwordBox->getText() : std::string();
    if (account.empty()) return engine::messageBox("用户名不能为空!", "提示");
    if (password.empty()) return engine::messageBox("密码不能为空!", "提示");
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    // Tells openAccountInput to take the typed text; a tag other than kTyped or kQuick would let
    // the timeline end with nothing opened.
    setTag(kTyped);
    showBoxes(false);
}

// Skips the checks for empty input, since whatever was typed is ignored: the credentials are
// generated once the quit timeline has ended.
void LoginAccountRegisterLayer::on_btn_QuickRegister(engine::Ref*, engine::ControlEvent) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    setTag(kQuick);
    showBoxes(false);
}

void LoginAccountRegisterLayer::on_btn_Back(engine::Ref*, engine::ControlEvent) {}

void LoginAccountRegisterLayer::onLoginError(engine::Ref*) { showBoxes(true); }

void LoginAccountRegisterLayer::onLoginOk(engine::Ref*) {}

// The opening timeline leads to the boxes and the quit timeline to the next window, the latter
// only if one of the two buttons has left its tag. Other timelines are ignored. The name must not
// be null.
void LoginAccountRegisterLayer::completedAnimationSequenceNamed(const char* name) {
    const std::string_view timeline(name);
    if (timeline == "Default Timeline") return createEditBox();
    if (timeline == "Quit Timeline" && (getTag() == kTyped || getTag() == kQuick)) openAccountInput();
}

void LoginAccountRegisterLayer::openAccountInput() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    // Holds this window until the method ends, in case opening the next one or changing the stack
    // releases it.
    engine::RefPtr<LoginAccountRegisterLayer> self(this);
    std::pair<std::string, std::string> credentials;
    // The caller lets only kTyped and kQuick through, so the other branch means a quick register.
    if (getTag() == kTyped) {
        credentials = {m_accountBox ? m_accountBox->getText() : std::string(),
                       m_passwordBox ? m_passwordBox->getText() : std::string()};
    } else {
        credentials = quickCredentials();
    }
    auto* input = LoginLayout::open<LoginAccountInputLayer, LoginAccountInputLayerLoader>(
        LoginAccountInputLayer::kLayoutFile, LoginAccountInputLayer::kClassName, running);
    // When the window cannot be opened, the credentials are dropped and nothing is pushed on the
    // stack.
    if (!input) return;
    // fill is false because the new window makes its boxes only at the end of its own opening
    // timeline. It then finds this pair pending and prefers it to the saved account.
    input->quickreg(credentials.first, credentials.second, false);
    LoginWndManager::PushLayer(input);
}

// Button names from the layout are matched to handlers by exact spelling, whatever the target.
engine::SEL_CCControlHandler LoginAccountRegisterLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(LoginAccountRegisterLayer::on_btn_OK)},
                       {"on_btn_QuickRegister", cccontrol_selector(LoginAccountRegisterLayer::on_btn_QuickRegister)},
                       {"on_btn_Back", cccontrol_selector(LoginAccountRegisterLayer::on_btn_Back)}});
}

// Binds nodes only when this window is the target. createEditBox later relies on the two input
// labels being set here.
bool LoginAccountRegisterLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                          engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Dark", m_dark)
                            .add("img_PasswordBack", m_passwordBack)
                            .add("img_NameBack", m_nameBack)
                            .add("img_Background", m_background)
                            .add("img_Light", m_light)
                            .add("img_RegisterTitle", m_registerTitle)
                            .add("img_NameTitle", m_nameTitle)
                            .add("img_PasswordTitle", m_passwordTitle)
                            .add("btn_OK", m_ok)
                            .add("btn_QuickRegister", m_quick)
                            .add("btn_Back", m_back)
                            .add("lab_PasswordInput", m_passwordInput)
                            .add("lab_NameInput", m_nameInput),
                        memberName, node);
}
