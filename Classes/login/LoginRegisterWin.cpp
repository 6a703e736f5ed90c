// The registration window: a new account by hand or with one tap, and back.
#include "login/LoginRegisterWin.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginWin.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

LoginRegisterWin::LoginRegisterWin() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(LoginRegisterWin::registerCompleteCallBack),
                        LoginNotifications::kStcLoginLoginComplete, nullptr);
    center->addObserver(this, callfuncO_selector(LoginRegisterWin::onekeyCompleteCallBack),
                        LoginNotifications::kStcLoginOnekeyComplete, nullptr);
}

LoginRegisterWin::~LoginRegisterWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

LoginRegisterWin* LoginRegisterWin::create() { return engine::createAutoreleased<LoginRegisterWin>(); }

void LoginRegisterWin::setAnimationManager(engine::AnimationManager* manager) { m_form.hook(manager, this); }

void LoginRegisterWin::registerWithTouchDispatcher() { registerAsModal(1); }

void LoginRegisterWin::initEditBox() { m_form.createBoxes(this, this); }

void LoginRegisterWin::onExit() {
    TemplateWin::onExit();
    setAnimationManager(nullptr);
}

void LoginRegisterWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kRegisterSent) return;
    m_pending = kRegisterSent;
    m_form.showBoxes(false);
    const std::string account = m_form.account ? m_form.account->getText() : std::string();
    const std::string password = m_form.password ? m_form.password->getText() : std::string();
    if (account.empty() || password.empty()) {
        GlobalWindows::showMsgBoxError("用户名或密码不能为空!", LoginNotifications::kStcLoginLoginComplete);
        return;
    }
    GlobalWindows::openWaitWin("注册中");
    PlayerLogic::create()->registerUser(AccountForm::credentials(account, password));
}

void LoginRegisterWin::on_btn_QuickRegister(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kOneKeySent) return;
    m_pending = kOneKeySent;
    GlobalWindows::openWaitWin("一键注册中");
    PlayerLogic::create()->oneKey();
}

void LoginRegisterWin::on_btn_Back(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kBack) return;
    m_pending = kBack;
    m_form.quit();
}

void LoginRegisterWin::registerCompleteCallBack(engine::Ref* object) {
    GlobalWindows::closeWaitWin();
    if (auto* id = dynamic_cast<engine::String*>(object)) {
        PlayerLogic::create()->load(id->getCString());
        m_form.quit();
        return;
    }
    m_pending = kIdle;
    m_form.showBoxes(true);
}

void LoginRegisterWin::onekeyCompleteCallBack(engine::Ref* object) {
    GlobalWindows::closeWaitWin();
    m_oneKeyInfo = dynamic_cast<engine::Dictionary*>(object);
    m_form.showBoxes(false);
    m_form.quit();
}

void LoginRegisterWin::completedAnimationSequenceNamed(const char* name) {
    if (std::string_view(name) == "Default Timeline") initEditBox();
    if (!AccountForm::isQuit(name)) return;
    engine::RefPtr<LoginRegisterWin> self(this);
    if (m_pending == kOneKeySent) {
        if (auto* login = LoginLayout::open<LoginWin, LoginWinLoader>(LoginWin::kLayoutFile, LoginWin::kClassName))
            login->setLoginInfo(m_oneKeyInfo.get());
    } else if (m_pending == kBack) {
        engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kCtcLoginGotoLoginmain);
    }
    m_oneKeyInfo = nullptr;
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler LoginRegisterWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(LoginRegisterWin::on_btn_OK)},
                       {"on_btn_QuickRegister", cccontrol_selector(LoginRegisterWin::on_btn_QuickRegister)},
                       {"on_btn_Back", cccontrol_selector(LoginRegisterWin::on_btn_Back)}});
}

bool LoginRegisterWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return target == this && BIND_MEMBERS(m_form.labels(), memberName, node);
}

engine::EditBox* LoginRegisterWin::editBoxNamed(std::string_view labelName) const { return m_form.boxNamed(labelName); }
