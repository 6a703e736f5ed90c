// The registration window: a new account by hand or with one tap, and back.
#include "login/LoginRegisterWin.h"

#include <string_view>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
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

void LoginRegisterWin::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginRegisterWin::registerWithTouchDispatcher() { registerAsModal(1); }

void LoginRegisterWin::initEditBox() {
    if (m_account) return;
    m_account = LoginLayout::editBoxOver(m_nameLabel.get(), "请输入用户名", false, this, this);
    m_password = LoginLayout::editBoxOver(m_passwordLabel.get(), "请输入密码", true, this, this);
}

void LoginRegisterWin::showBoxes(bool shown) {
    for (engine::EditBox* box : {m_account.get(), m_password.get()}) {
        if (!box) continue;
        box->setVisible(shown);
        box->setEnabled(shown);
    }
}

void LoginRegisterWin::quit() {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
}

void LoginRegisterWin::onExit() {
    TemplateWin::onExit();
    setAnimationManager(nullptr);
}

void LoginRegisterWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kRegisterSent) return;
    m_pending = kRegisterSent;
    showBoxes(false);
    const std::string account = m_account ? m_account->getText() : std::string();
    const std::string password = m_password ? m_password->getText() : std::string();
    if (account.empty() || password.empty()) {
        GlobalWindows::showMsgBoxError("用户名或密码不能为空!", LoginNotifications::kStcLoginLoginComplete);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(account), "code");
    params->setObject(engine::String::create(password), "password");
    GlobalWindows::openWaitWin("注册中");
    PlayerLogic::create()->registerUser(params);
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
    quit();
}

void LoginRegisterWin::registerCompleteCallBack(engine::Ref* object) {
    GlobalWindows::closeWaitWin();
    if (auto* id = dynamic_cast<engine::String*>(object)) {
        PlayerLogic::create()->load(id->getCString());
        quit();
        return;
    }
    m_pending = kIdle;
    showBoxes(true);
}

void LoginRegisterWin::onekeyCompleteCallBack(engine::Ref* object) {
    GlobalWindows::closeWaitWin();
    m_oneKeyInfo = dynamic_cast<engine::Dictionary*>(object);
    showBoxes(false);
    quit();
}

void LoginRegisterWin::completedAnimationSequenceNamed(const char* name) {
    const std::string_view timeline(name);
    if (timeline == "Default Timeline") {
        initEditBox();
        return;
    }
    if (timeline != "Quit Timeline") return;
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
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_NameInput", m_nameLabel).add("lab_PasswordInput", m_passwordLabel),
                        memberName, node);
}

engine::EditBox* LoginRegisterWin::editBoxNamed(std::string_view labelName) const {
    if (labelName == "lab_NameInput") return m_account.get();
    if (labelName == "lab_PasswordInput") return m_password.get();
    return nullptr;
}
