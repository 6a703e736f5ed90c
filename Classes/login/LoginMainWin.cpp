// The login main window: the current server, the remembered account and the ways to log in or register.
#include "login/LoginMainWin.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "login/DreskLoginLyaer.h"
#include "login/LoadingForUpdate.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginRegisterWin.h"
#include "login/LoginSelectServersWin.h"
#include "login/LoginWin.h"
#include "login/SDKPalvoLoginLayer.h"
#include "login/VantiroLoginLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {

// The channels that log in through their own platform, not with an own account.
bool platformChannel(int channel) { return channel == 2 || channel == 3 || channel == 5 || channel == 7; }

}  // namespace

// Decides from the channel and the remembered account whether a login goes to a platform scene,
// straight to the server or to the account window. A direct login takes a detour: PlayerLogic
// sends the request, the reply comes back as a notification, and only then does the quit timeline
// run and lead on to loading the player. m_pending links these steps and also blocks repeated
// taps, so it has to be cleared before the same button works again. The observers registered here
// stay until the destructor removes them.
LoginMainWin::LoginMainWin() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic("bg_Main.mp3", true);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(LoginMainWin::gotoLoginMainCallBack),
                        LoginNotifications::kCtcLoginGotoLoginmain, nullptr);
    center->addObserver(this, callfuncO_selector(LoginMainWin::loginCompleteCallBack),
                        LoginNotifications::kStcLoginLoginComplete, nullptr);
    center->addObserver(this, callfuncO_selector(LoginMainWin::selectServersCallBack),
                        LoginNotifications::kLoginTakeServers, nullptr);
}

LoginMainWin::~LoginMainWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

LoginMainWin* LoginMainWin::create() { return engine::createAutoreleased<LoginMainWin>(); }

void LoginMainWin::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager is detached before the assignment drops the reference to it, and only if
    // this window is still its delegate, so a delegate set by someone else survives.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginMainWin::playTimeline(const char* name) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

void LoginMainWin::setGateInfo(GateInfo* info) {
    m_gateInfo = info;
    // A null result, a missing pack list and an empty one all skip the panel; the server label is
    // refreshed in every case.
    if (info && info->packs && info->packs->count() > 0) {
        LoadingForUpdate* panel = LoginLayout::open<LoadingForUpdate, LoadingForUpdateLoader>(
            LoadingForUpdate::kLayoutFile, LoadingForUpdate::kClassName, this);
        if (panel) panel->initUpdateInfo(info);
    }
    if (m_serverName) m_serverName->setString(Global::instance()->serverName);
}

LoadingForUpdate* LoginMainWin::getUpdatePanel() const {
    // The panel is not kept in a field but searched for among the direct children, so the answer
    // is null again once it has been removed.
    for (engine::Node* child : getChildren())
        if (auto* panel = dynamic_cast<LoadingForUpdate*>(child)) return panel;
    return nullptr;
}

void LoginMainWin::initInfo() {
    // Clearing the action here makes the buttons usable again whenever the window enters a scene
    // or is returned to.
    m_pending = kNone;
    const std::string user = SaveUserInfo::loadUser();
    if (m_account) m_account->setString(user.empty() ? std::string("当前帐号:无") : "当前帐号:" + user);
    if (m_serverName) m_serverName->setString(Global::instance()->serverName);
}

void LoginMainWin::onEnter() {
    TemplateWin::onEnter();
    initInfo();
    // On a platform channel the own-account controls are disabled as well as hidden; on other
    // channels they stay as the layout made them.
    if (!platformChannel(Global::instance()->channelId)) return;
    for (engine::ControlButton* button : {m_register.get(), m_logout.get()}) {
        if (!button) continue;
        button->setEnabled(false);
        button->setVisible(false);
    }
    if (m_account) m_account->setVisible(false);
}

void LoginMainWin::onExit() {
    TemplateWin::onExit();
    // The manager lives on with the layout's root; it must not call a window that left.
    setAnimationManager(nullptr);
}

void LoginMainWin::gotoLogin() {
    LoginLayout::open<LoginWin, LoginWinLoader>(LoginWin::kLayoutFile, LoginWin::kClassName);
}

void LoginMainWin::on_btn_Login(engine::Ref*, engine::ControlEvent) {
    // A second tap is ignored while a login is under way. The mark goes away through initInfo, a
    // null login reply or the end of the quit timeline.
    if (m_pending == kLogin) return;
    m_pending = kLogin;
    engine::Director* director = engine::Director::getInstance();
    // Platform channels replace the whole scene and return before the saved account is read.
    // Channel 7, for example, shares the scene of channel 3, while channel 1 falls through to the
    // account login below.
    switch (Global::instance()->channelId) {
        case 2: director->replaceScene(DreskLoginLyaer::scene()); return;
        case 3:
        case 7: director->replaceScene(SDKPalvoLoginLayer::scene()); return;
        case 5: director->replaceScene(VantiroLoginLayer::scene()); return;
        default: break;
    }
    const std::string user = SaveUserInfo::loadUser();
    // m_pending stays kLogin here, so when the timeline ends completedAnimationSequenceNamed finds
    // no saved user and opens the account window.
    if (user.empty()) {
        playTimeline("Quit Timeline");
        return;
    }
    // With a saved user no timeline starts yet: the window stays up until loginCompleteCallBack
    // gets the reply.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(user), "code");
    params->setObject(engine::String::create(SaveUserInfo::loadPassword()), "password");
    Global::openWaitWin("游戏登陆中");
    PlayerLogic::create()->login(params);
}

void LoginMainWin::on_btn_Register(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kRegister) return;
    m_pending = kRegister;
    playTimeline("Quit Timeline");
}

void LoginMainWin::on_btn_Logout(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kSwitchAccount) return;
    m_pending = kSwitchAccount;
    playTimeline("Quit Timeline");
}

void LoginMainWin::on_btn_ChageServer(engine::Ref*, engine::ControlEvent) {
    Global::showMsgBoxError("暂不开放选服功能");
}

void LoginMainWin::completedAnimationSequenceNamed(const char* name) {
    // The end of any other timeline, such as "BackNormal Timeline", must not trigger the action.
    // The text is compared, not the pointer, and name must not be null.
    if (std::string_view(name) != "Quit Timeline") return;
    // The action is copied and cleared first, so that a window left beneath the next one accepts
    // taps when it is shown again.
    const int pending = m_pending;
    m_pending = kNone;
    // Removing itself may release this window.
    engine::RefPtr<LoginMainWin> self(this);
    switch (pending) {
        case kLogin:
            // kLogin arrives here by two routes, and the saved user tells them apart: empty means
            // nobody could be logged in, otherwise the server has accepted the login and the
            // player can be loaded.
            if (SaveUserInfo::loadUser().empty()) {
                gotoLogin();
            } else {
                PlayerLogic::create()->load(Global::instance()->ownUserId);
                removeFromParentAndCleanup(true);
            }
            break;
        case kRegister:
            LoginLayout::open<LoginRegisterWin, LoginRegisterWinLoader>(LoginRegisterWin::kLayoutFile,
                                                                        LoginRegisterWin::kClassName);
            break;
        case kSwitchAccount: gotoLogin(); break;
        case kChooseServer:
            if (auto* chooser = LoginLayout::open<LoginSelectServersWin, LoginSelectServersWinLoader>(
                    LoginSelectServersWin::kLayoutFile, LoginSelectServersWin::kClassName))
                chooser->initSelectServersInfo(m_servers.get());
            break;
        default: break;
    }
}

void LoginMainWin::gotoLoginMainCallBack(engine::Ref*) {
    initInfo();
    playTimeline("BackNormal Timeline");
}

void LoginMainWin::loginCompleteCallBack(engine::Ref* object) {
    // A non-null object means success and plays the window out with m_pending still set. A null
    // one only frees the login button; a pending registration or account switch is left alone.
    if (object) {
        playTimeline("Quit Timeline");
    } else if (m_pending == kLogin) {
        m_pending = kNone;
    }
}

void LoginMainWin::selectServersCallBack(engine::Ref* object) {
    // An object that is not an Array leaves m_servers null.
    m_servers = dynamic_cast<engine::Array*>(object);
    playTimeline("Quit Timeline");
}

engine::SEL_CCControlHandler LoginMainWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Logout", cccontrol_selector(LoginMainWin::on_btn_Logout)},
                       {"on_btn_ChageServer", cccontrol_selector(LoginMainWin::on_btn_ChageServer)},
                       {"on_btn_Login", cccontrol_selector(LoginMainWin::on_btn_Login)},
                       {"on_btn_Register", cccontrol_selector(LoginMainWin::on_btn_Register)}});
}

bool LoginMainWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Only members addressed to this window are bound; for another target the answer is false and
    // nothing is stored.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_ServerName", m_serverName)
                            .add("lab_CurrectAccount", m_account)
                            .add("lab_Version", m_version)
                            .add("btn_Logout", m_logout)
                            .add("btn_Register", m_register),
                        memberName, node);
}
