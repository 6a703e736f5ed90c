// The older login main layer: account line, server name, login, register, change-server and log-out.
#include "login/LoginMainLayer.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "login/GateInfo.h"
#include "login/GateLogic.h"
#include "login/LoadingForUpdate.h"
#include "login/LoginAccountInputLayer.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginRegisterWin.h"
#include "login/LoginServerChooseLayer.h"
#include "login/LoginWndManager.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Runs the older login screen, where a button either acts at once or first plays a closing
// animation. In the second case leave() stores a tag and starts "Quit Timeline", and
// completedAnimationSequenceNamed goes on from that tag when the animation ends. Notifications
// bring the answers: an error makes the buttons usable again, a server list opens the chooser.
// Observers are added here only, and clear() removes them with all bound members, so a cleared
// layer no longer reacts.
LoginMainLayer::LoginMainLayer() {
    LoginWndManager::InitRoot(this);
    observe();
}

LoginMainLayer::~LoginMainLayer() {
    // Runs again here for a layer that never entered the stage; a second call finds null members
    // and changes nothing.
    clear();
    LoginWndManager::forget(this);
}

LoginMainLayer* LoginMainLayer::create() { return engine::createAutoreleased<LoginMainLayer>(); }

void LoginMainLayer::observe() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(LoginMainLayer::onLoginError), LoginNotifications::kLoginError,
                        nullptr);
    center->addObserver(this, callfuncO_selector(LoginMainLayer::onLoginOk), LoginNotifications::kPlayerlogicLoginOk,
                        nullptr);
    center->addObserver(this, callfuncO_selector(LoginMainLayer::openServerListView),
                        LoginNotifications::kLoginTakeServers, nullptr);
}

void LoginMainLayer::clear() {
    // Goes through the setter so that the manager, which may outlive this layer, loses its
    // delegate before the reference is dropped.
    setAnimationManager(nullptr);
    m_content = nullptr;
    m_dark = nullptr;
    m_login = nullptr;
    m_nowServer = nullptr;
    m_serverName = nullptr;
    m_changeServer = nullptr;
    m_character = nullptr;
    m_register = nullptr;
    m_logout = nullptr;
    m_logoBack = nullptr;
    m_account = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void LoginMainLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginMainLayer::onEnter() {
    engine::Layer::onEnter();
    // Used as a plain refresh of buttons, account line and log-out button. It has to follow the
    // base onEnter, because onLoginError returns at once while the layer is not running.
    onLoginError(nullptr);
    if (m_serverName) m_serverName->setString(Global::instance()->serverName);
}

void LoginMainLayer::onExit() {
    // After this the bound members are null, hence the null checks before each use in the other
    // methods.
    clear();
    engine::Layer::onExit();
}

void LoginMainLayer::setButtons(bool on) {
    for (engine::ControlButton* button : {m_login.get(), m_register.get(), m_changeServer.get()})
        if (button) button->setEnabled(on);
}

void LoginMainLayer::onLoginError(engine::Ref*) {
    if (!isRunning()) return;
    // A tag above 0 means that leave() has run, so the closing animation has to be undone: the
    // logo and its children are shown again and the return timeline plays.
    if (getTag() > 0) {
        if (m_logoBack) {
            m_logoBack->setVisible(true);
            for (engine::Node* child : m_logoBack->getChildren()) child->setVisible(true);
        }
        if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("BackNormal Timeline");
    }
    setButtons(true);
    if (!m_account) return;
    const std::string user = SaveUserInfo::loadUser();
    // Without a stored user the line is blank and the log-out button hidden.
    m_account->setString(user.empty() ? std::string() : "当前账号:" + user);
    if (m_logout) m_logout->setVisible(!user.empty());
}

void LoginMainLayer::onLoginOk(engine::Ref*) {}

// Sends the stored account as it is; callers check first that a user name is stored. The outcome
// is not returned here.
void LoginMainLayer::loginWithStored() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(SaveUserInfo::loadUser()), "code");
    params->setObject(engine::String::create(SaveUserInfo::loadPassword()), "password");
    PlayerLogic::create()->login(params);
}

void LoginMainLayer::leave(int tag) {
    // Disabled first, so that a second button cannot replace the tag while the timeline plays.
    setButtons(false);
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
    // The tag is read when the timeline ends, so it has to be set in the same call that starts it.
    setTag(tag);
}

void LoginMainLayer::on_btn_Login(engine::Ref*, engine::ControlEvent) {
    // With a stored account the window stays as it is: no tag, no closing animation.
    if (!SaveUserInfo::loadUser().empty()) return loginWithStored();
    leave(kLogin);
}

void LoginMainLayer::on_btn_Register(engine::Ref*, engine::ControlEvent) { leave(kRegister); }

void LoginMainLayer::on_btn_ChageServer(engine::Ref*, engine::ControlEvent) { leave(kChangeServer); }

void LoginMainLayer::on_btn_Logout(engine::Ref*, engine::ControlEvent) {
    // The stored account is emptied before going back to the login, since a stored user name would
    // make the login button sign in directly.
    SaveUserInfo::saveUserAndPassword("", "");
    Global::toLogin(nullptr);
}

void LoginMainLayer::completedAnimationSequenceNamed(const char* name) {
    if (std::string_view(name) != "Quit Timeline") return;
    engine::log(engine::LogLevel::Info, "this->getTag()=%d", getTag());
    // Opening the next window or clearing may drop the last outside reference, so this one keeps
    // the layer alive until the function returns.
    engine::RefPtr<LoginMainLayer> self(this);
    switch (getTag()) {
        case kLogin: {
            // Set before the window opens: false on the login path, true on the register path.
            LoginAccountInputLayer::bReg = false;
            // on_btn_Login leaves with this tag only when no user is stored, so this applies if
            // one was stored before the timeline ended.
            if (m_login && !m_login->getTitleForState(engine::kControlStateNormal).empty() &&
                !SaveUserInfo::loadUser().empty())
                return loginWithStored();
            // The layer is cleared only once the next window is open. If it cannot be read,
            // members and observers stay in place.
            if (LoginLayout::open<LoginAccountInputLayer, LoginAccountInputLayerLoader>(
                    LoginAccountInputLayer::kLayoutFile, LoginAccountInputLayer::kClassName))
                clear();
            return;
        }
        case kRegister:
            LoginAccountInputLayer::bReg = true;
            if (LoginLayout::open<LoginRegisterWin, LoginRegisterWinLoader>(LoginRegisterWin::kLayoutFile,
                                                                            LoginRegisterWin::kClassName))
                clear();
            return;
        // No clear() here: the layer must keep its observers, as the server list arrives by
        // notification and openServerListView shows it.
        case kChangeServer: GateLogic::create()->takeServers(); return;
        default: return;
    }
}

void LoginMainLayer::openServerListView(engine::Ref* servers) {
    auto* chooser = LoginLayout::open<LoginServerChooseLayer, LoginServerChooseLayerLoader>(
        LoginServerChooseLayer::kLayoutFile, LoginServerChooseLayer::kClassName);
    // A payload that is not an Array is passed on as null.
    if (chooser) chooser->setServers(dynamic_cast<engine::Array*>(servers));
}

void LoginMainLayer::setGateInfo(GateInfo* info) {
    // The update panel opens only for at least one pack, and as a child of this layer, not of the
    // running scene. Null info or an empty list merely refreshes the server name.
    if (info && info->packs && info->packs->count() > 0) {
        LoadingForUpdate* panel = LoginLayout::open<LoadingForUpdate, LoadingForUpdateLoader>(
            LoadingForUpdate::kLayoutFile, LoadingForUpdate::kClassName, this);
        if (panel) panel->initUpdateInfo(info);
    }
    if (m_serverName) m_serverName->setString(Global::instance()->serverName);
}

engine::SEL_CCControlHandler LoginMainLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_ChageServer", cccontrol_selector(LoginMainLayer::on_btn_ChageServer)},
                       {"on_btn_Login", cccontrol_selector(LoginMainLayer::on_btn_Login)},
                       {"on_btn_Register", cccontrol_selector(LoginMainLayer::on_btn_Register)},
                       {"on_btn_Logout", cccontrol_selector(LoginMainLayer::on_btn_Logout)}});
}

bool LoginMainLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names meant for another target are refused, so only this layer's own members are bound.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Content", m_content)
                            .add("lay_Dark", m_dark)
                            .add("btn_Login", m_login)
                            .add("img_NowServer", m_nowServer)
                            .add("lab_ServerName", m_serverName)
                            .add("btn_ChageServer", m_changeServer)
                            .add("img_Character", m_character)
                            .add("btn_Register", m_register)
                            .add("btn_Logout", m_logout)
                            .add("img_LogoBack", m_logoBack)
                            .add("lab_CurrectAccount", m_account),
                        memberName, node);
}
