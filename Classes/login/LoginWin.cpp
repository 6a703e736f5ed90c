// The account login window: account and password boxes, login, the way to registration and back.
#include "login/LoginWin.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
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

void LoginWin::setAnimationManager(engine::AnimationManager* manager) { m_form.hook(manager, this); }

void LoginWin::setLoginInfo(engine::Dictionary* info) { m_loginInfo = info; }

void LoginWin::registerWithTouchDispatcher() { registerAsModal(1); }

void LoginWin::initEditBox() {
    if (m_form.account) return;
    m_form.createBoxes(this, this);
    if (!m_loginInfo) return;
    if (m_form.account) m_form.account->setText(ReplyValues::text(m_loginInfo.get(), "name"));
    if (m_form.password) m_form.password->setText(ReplyValues::text(m_loginInfo.get(), "pw"));
}

void LoginWin::onExit() {
    TemplateWin::onExit();
    setAnimationManager(nullptr);
}

void LoginWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kLoginSent || !m_form.account || !m_form.password) return;
    const std::string account = m_form.account->getText();
    const std::string password = m_form.password->getText();
    if (account.empty() || password.empty()) return;
    m_pending = kLoginSent;
    m_form.showBoxes(false);
    GlobalWindows::openWaitWin("游戏登陆中");
    PlayerLogic::create()->login(AccountForm::credentials(account, password));
}

void LoginWin::on_btn_Register(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kToRegister) return;
    m_pending = kToRegister;
    m_form.showBoxes(false);
    m_form.quit();
}

void LoginWin::on_btn_Back(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kBack) return;
    m_pending = kBack;
    m_form.quit();
}

void LoginWin::loginCallBack(engine::Ref* object) {
    GlobalWindows::closeWaitWin();
    if (object) {
        m_form.quit();
        return;
    }
    m_pending = kIdle;
    m_form.showBoxes(true);
}

void LoginWin::completedAnimationSequenceNamed(const char* name) {
    if (std::string_view(name) == "Default Timeline") initEditBox();
    if (!AccountForm::isQuit(name)) return;
    engine::RefPtr<LoginWin> self(this);
    switch (m_pending) {
        case kToRegister:
            LoginLayout::open<LoginRegisterWin, LoginRegisterWinLoader>(LoginRegisterWin::kLayoutFile,
                                                                        LoginRegisterWin::kClassName);
            break;
        case kBack:
            engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kCtcLoginGotoLoginmain);
            break;
        case kLoginSent: PlayerLogic::create()->load(GlobalPlayers::get()->ownUserId); break;
        default: break;
    }
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler LoginWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(LoginWin::on_btn_OK)},
                       {"on_btn_Register", cccontrol_selector(LoginWin::on_btn_Register)},
                       {"on_btn_Back", cccontrol_selector(LoginWin::on_btn_Back)}});
}

bool LoginWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return target == this && BIND_MEMBERS(m_form.labels(), memberName, node);
}

engine::EditBox* LoginWin::editBoxNamed(std::string_view labelName) const { return m_form.boxNamed(labelName); }
