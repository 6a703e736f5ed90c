// The account login window: account and password boxes, login, the way to registration and back.
#include "login/LoginWin.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginRegisterWin.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

LoginWin::LoginWin() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(LoginWin::loginCallBack),
                                                           LoginNotifications::kStcLoginLoginComplete, nullptr);
}

LoginWin::~LoginWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

LoginWin* LoginWin::create() { return engine::createAutoreleased<LoginWin>(); }

void LoginWin::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginWin::setLoginInfo(engine::Dictionary* info) { m_loginInfo = info; }

void LoginWin::registerWithTouchDispatcher() { registerAsModal(1); }

void LoginWin::initEditBox() {
    if (m_account) return;
    m_account = LoginLayout::editBoxOver(m_nameLabel.get(), "请输入用户名", false, this, this);
    m_password = LoginLayout::editBoxOver(m_passwordLabel.get(), "请输入密码", true, this, this);
    if (m_loginInfo) {
        if (m_account) m_account->setText(ReplyValues::text(m_loginInfo.get(), "name"));
        if (m_password) m_password->setText(ReplyValues::text(m_loginInfo.get(), "pw"));
    }
}

void LoginWin::showBoxes(bool shown) {
    for (engine::EditBox* box : {m_account.get(), m_password.get()}) {
        if (!box) continue;
        box->setVisible(shown);
        box->setEnabled(shown);
    }
}

void LoginWin::onExit() {
    TemplateWin::onExit();
    setAnimationManager(nullptr);
}

void LoginWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kLoginSent || !m_account || !m_password) return;
    const std::string account = m_account->getText();
    const std::string password = m_password->getText();
    if (account.empty() || password.empty()) return;
    m_pending = kLoginSent;
    showBoxes(false);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(account), "code");
    params->setObject(engine::String::create(password), "password");
    GlobalWindows::openWaitWin("游戏登陆中");
    PlayerLogic::create()->login(params);
}

void LoginWin::on_btn_Register(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kToRegister) return;
    m_pending = kToRegister;
    showBoxes(false);
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
}

void LoginWin::on_btn_Back(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kBack) return;
    m_pending = kBack;
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
}

void LoginWin::loginCallBack(engine::Ref* object) {
    GlobalWindows::closeWaitWin();
    if (object) {
        if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
        return;
    }
    m_pending = kIdle;
    showBoxes(true);
}

void LoginWin::completedAnimationSequenceNamed(const char* name) {
    const std::string_view timeline(name);
    if (timeline == "Default Timeline") {
        initEditBox();
        return;
    }
    if (timeline != "Quit Timeline") return;
    engine::RefPtr<LoginWin> self(this);
    switch (m_pending) {
        case kToRegister:
            LoginLayout::open<LoginRegisterWin, LoginRegisterWinLoader>(LoginRegisterWin::kLayoutFile,
                                                                         LoginRegisterWin::kClassName);
            break;
        case kBack: engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kCtcLoginGotoLoginmain); break;
        case kLoginSent: PlayerLogic::create()->load(GlobalPlayers::get()->ownUserId); break;
        default: break;
    }
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler LoginWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName,
                                                        {{"on_btn_OK", cccontrol_selector(LoginWin::on_btn_OK)},
                                                         {"on_btn_Register", cccontrol_selector(LoginWin::on_btn_Register)},
                                                         {"on_btn_Back", cccontrol_selector(LoginWin::on_btn_Back)}});
}

bool LoginWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_NameInput", m_nameLabel).add("lab_PasswordInput", m_passwordLabel),
                        memberName, node);
}

engine::EditBox* LoginWin::editBoxNamed(std::string_view labelName) const {
    if (labelName == "lab_NameInput") return m_account.get();
    if (labelName == "lab_PasswordInput") return m_password.get();
    return nullptr;
}
