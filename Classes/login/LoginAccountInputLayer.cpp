// The older account-input window; its live part opens the character creation window.
#include "login/LoginAccountInputLayer.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "login/LoginAccountRegisterLayer.h"
#include "login/LoginCreateRoleWin.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginWndManager.h"
#include "shell/hub/MemberBindings.h"

// Runs an account form from its opening animation to a login or a move to registration. When
// "Default Timeline" ends, the edit boxes are laid over the labels and filled; OK sends their text
// to the player logic, and the answer comes back as a notification that either shows the boxes
// again or plays "Quit Timeline". The layer's tag carries the reason for leaving from the button
// handlers to the end of that timeline, so the two must agree. This static flag outlives each
// window and tells openRegistration whether older windows on the stack are to be erased. Opening
// the character creation window needs no instance.
bool LoginAccountInputLayer::bReg = false;

LoginAccountInputLayer::LoginAccountInputLayer() {
    // Registering in the constructor lets the window hear login results before it has entered a
    // scene; the destructor takes both registrations back.
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(LoginAccountInputLayer::onLoginError), LoginNotifications::kLoginError,
                        nullptr);
    center->addObserver(this, callfuncO_selector(LoginAccountInputLayer::onLoginOk),
                        LoginNotifications::kPlayerlogicLoginOk, nullptr);
}

LoginAccountInputLayer::~LoginAccountInputLayer() {
    // No login notification may reach a destroyed window, so the observers go first.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The manager is reference-counted and can outlive this window, so it must not keep a delegate
    // pointer to it. The check leaves alone a delegate that somebody else has set since.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    // Done in the destructor so that LoginWndManager is told however the window comes to its end.
    LoginWndManager::forget(this);
}

LoginAccountInputLayer* LoginAccountInputLayer::create() {
    return engine::createAutoreleased<LoginAccountInputLayer>();
}

// Does nothing without a running scene. The window's loader is registered in a fresh library under
// the class name the layout uses, and this has to happen before the file is read.
void LoginAccountInputLayer::ShowLoginCreateCharacterLayer() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    engine::RefPtr<engine::NodeLoaderLibrary> library(engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    library->registerNodeLoader("LoginCreateCharacterLayer", LoginCreateRoleWinLoader::loader());
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library.get()));
    // The cast gives null both when reading fails and when the root node is of another type;
    // either way the error is logged and the scene stays as it was.
    auto* window = dynamic_cast<LoginCreateRoleWin*>(reader->readNodeGraphFromFile("frm_LoginCreateCharacter.ccbi"));
    if (!window) {
        engine::logText(engine::LogLevel::Error, "frm_LoginCreateCharacter.ccbi: " + reader->getLastError());
        return;
    }
    // Handed over before addChild, so the window already has its manager when it joins the scene.
    window->setAnimationManager(reader->getAnimationManager());
    running->addChild(window);
}

// Gives up the old manager before taking the new one. Passing the same manager again clears the
// delegate and sets it anew; passing null just detaches.
void LoginAccountInputLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

// Works in two stages. The registration window calls it with fill false, before the boxes exist,
// so the pair is only kept; completedAnimationSequenceNamed calls it again with fill true once
// they are there. For example, ("test000042", "pwd000917", false) changes nothing on screen until
// "Default Timeline" ends.
void LoginAccountInputLayer::quickreg(const std::string& account, const std::string& password, bool fill) {
    // The second call may pass these same members in as arguments; assigning a std::string to
    // itself leaves it intact.
    m_pendingAccount = account;
    m_pendingPassword = password;
    if (!fill) return;
    // Labels and boxes are each checked, since a label is missing if the layout did not bind it
    // and a box if it has not been made yet.
    if (m_nameInput) m_nameInput->setString(account);
    if (m_passwordInput) m_passwordInput->setString(password);
    if (m_accountBox) m_accountBox->setText(account);
    if (m_passwordBox) m_passwordBox->setText(password);
}

void LoginAccountInputLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_background) m_background->setAnchorPoint(engine::Point(0, 0));
    // Only a window with a positive tag plays its opening here. The boxes are created at the end
    // of that timeline, so without it they do not appear.
    if (getTag() > 0 && m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}

void LoginAccountInputLayer::showBoxes(bool shown) {
    // Either box is null until the opening timeline has ended, so hiding or showing before then is
    // harmless.
    for (engine::EditBox* box : {m_accountBox.get(), m_passwordBox.get()})
        if (box) box->setVisible(shown);
}

void LoginAccountInputLayer::completedAnimationSequenceNamed(const char* name) {
    // Wrapped in a string_view so that == compares the characters and not the pointers; name must
    // not be null.
    const std::string_view timeline(name);
    if (timeline == "Default Timeline") {
        // The null checks keep existing boxes if the timeline is played again; only their text is
        // filled afresh.
        if (!m_accountBox) m_accountBox = LoginLayout::olderBoxOver(m_nameInput.get(), false, this, this);
        if (!m_passwordBox) m_passwordBox = LoginLayout::olderBoxOver(m_passwordInput.get(), true, this, this);
        // The account alone decides: credentials handed over earlier win over the saved ones, and
        // a pending password without an account is ignored. Saved values loaded here become the
        // pending pair in turn.
        if (!m_pendingAccount.empty()) quickreg(m_pendingAccount, m_pendingPassword, true);
        else quickreg(SaveUserInfo::loadUser(), SaveUserInfo::loadPassword(), true);
        return;
    }
    // The quit timeline also plays after a login, but with tag kLoggedIn, and then no window is
    // opened from here.
    if (timeline == "Quit Timeline" && getTag() == kToRegister) openRegistration();
}

void LoginAccountInputLayer::openRegistration() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    // Keeps this window alive until the method returns, as erasing layers from the stack may drop
    // the last other reference to it.
    engine::RefPtr<LoginAccountInputLayer> self(this);
    auto* window = LoginLayout::open<LoginAccountRegisterLayer, LoginAccountRegisterLayerLoader>(
        LoginAccountRegisterLayer::kLayoutFile, LoginAccountRegisterLayer::kClassName, running);
    // If the layout cannot be opened, the flag and the window stack stay untouched.
    if (!window) return;
    // The flag alternates between openings. Starting from false, the first opening sets it and
    // pushes the window; the next one clears it and erases two back layers before pushing, which
    // keeps the stack from growing with each round between the two forms.
    if (bReg) {
        bReg = false;
        LoginWndManager::EraseBackLayer();
        LoginWndManager::EraseBackLayer();
    } else {
        bReg = true;
    }
    LoginWndManager::PushLayer(window);
}

void LoginAccountInputLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    // The box is tested for null first because an uncreated m_accountBox is null too and would
    // otherwise compare equal. The label then takes over the typed text.
    if (box && box == m_accountBox.get() && m_nameInput) m_nameInput->setString(box->getText());
    if (box && box == m_passwordBox.get() && m_passwordInput) m_passwordInput->setString(box->getText());
}

void LoginAccountInputLayer::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    // Both texts are read before the boxes are hidden; a box not yet made counts as empty and ends
    // in the matching message. The account is checked first, so with both empty only its message
    // appears.
    const std::string account = m_accountBox ? m_accountBox->getText() : std::string();
    const std::string password = m_passwordBox ? m_passwordBox->getText() : std::string();
    if (account.empty()) return engine::messageBox("用户名不能为空!", "提示");
    if (password.empty()) return engine::messageBox("密码不能为空!", "提示");
    // The boxes stay hidden while the login is under way; onLoginError brings them back with their
    // text for another try.
    showBoxes(false);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(account), "code");
    params->setObject(engine::String::create(password), "password");
    // The player logic remembers the account only once the server has accepted it.
    PlayerLogic::create()->login(params);
}

void LoginAccountInputLayer::on_btn_Register(engine::Ref*, engine::ControlEvent) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    // completedAnimationSequenceNamed reads this tag when the quit timeline ends; without it the
    // animation would finish and no registration window would open.
    setTag(kToRegister);
    showBoxes(false);
}

void LoginAccountInputLayer::on_btn_Back(engine::Ref*, engine::ControlEvent) {}

void LoginAccountInputLayer::onLoginError(engine::Ref*) { showBoxes(true); }

// Leaves the boxes as on_btn_OK left them, hidden, and marks the exit as a login so that the end
// of the timeline does not lead to registration.
void LoginAccountInputLayer::onLoginOk(engine::Ref*) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    setTag(kLoggedIn);
}

// Links the control names in the layout to the handlers. The names must match the layout's
// spelling exactly; the target is not looked at.
engine::SEL_CCControlHandler LoginAccountInputLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(LoginAccountInputLayer::on_btn_OK)},
                       {"on_btn_Register", cccontrol_selector(LoginAccountInputLayer::on_btn_Register)},
                       {"on_btn_Back", cccontrol_selector(LoginAccountInputLayer::on_btn_Back)}});
}

// Takes only names meant for this object and answers false for any other target. The two input
// labels matter most: the edit boxes are placed over them, and quickreg writes into them.
bool LoginAccountInputLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Dark", m_dark)
                            .add("lay_Content", m_content)
                            .add("img_Background", m_background)
                            .add("img_Light", m_light)
                            .add("img_RegisterTitle", m_registerTitle)
                            .add("img_NameBack", m_nameBack)
                            .add("img_NameTitle", m_nameTitle)
                            .add("lab_NameInput", m_nameInput)
                            .add("img_PasswordBack", m_passwordBack)
                            .add("img_PasswordTitle", m_passwordTitle)
                            .add("btn_OK", m_ok)
                            .add("btn_Register", m_register)
                            .add("btn_Back", m_back)
                            .add("lab_PasswordInput", m_passwordInput),
                        memberName, node);
}
