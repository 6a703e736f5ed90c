// The registration window: a new account by hand or with one tap, and back.
#include "login/LoginRegisterWin.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginWin.h"
#include "shell/hub/GlobalWindows.h"

// Sends a registration in one of two ways and handles each reply on its own path. Typed
// credentials go out through registerUser, and acceptReply loads the player from the returned id.
// The one-tap request is answered by the notification observed here; its account is held in
// m_oneTapAccount until quitEnded passes it to a new login window. m_pending records which way was
// taken.
LoginRegisterWin::LoginRegisterWin() {
    engine::NotificationCenter::getInstance()->addObserver(this,
                                                           callfuncO_selector(LoginRegisterWin::onekeyCompleteCallBack),
                                                           LoginNotifications::kStcLoginOnekeyComplete, nullptr);
}

LoginRegisterWin* LoginRegisterWin::create() { return engine::createAutoreleased<LoginRegisterWin>(); }

void LoginRegisterWin::initEditBox() { m_form.createBoxes(this, this); }

void LoginRegisterWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kRegisterSent) return;
    m_pending = kRegisterSent;
    // The boxes are hidden before the check, so they are out of the way of both the error message
    // and the wait window.
    m_form.showBoxes(false);
    // A box missing from the form counts as empty text and ends in the same error.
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
    // quitEnded reads this value later to tell a one-tap exit from other ways of closing.
    m_pending = kOneKeySent;
    GlobalWindows::openWaitWin("一键注册中");
    PlayerLogic::create()->oneKey();
}

bool LoginRegisterWin::acceptReply(engine::Ref* reply) {
    // Only a String counts as an id. Null or another type loads nothing and returns false.
    auto* id = dynamic_cast<engine::String*>(reply);
    if (id) PlayerLogic::create()->load(id->getCString());
    return id != nullptr;
}

void LoginRegisterWin::onekeyCompleteCallBack(engine::Ref* object) {
    GlobalWindows::closeWaitWin();
    // Anything but a Dictionary becomes null, yet the form still quits.
    m_oneTapAccount = dynamic_cast<engine::Dictionary*>(object);
    m_form.showBoxes(false);
    m_form.quit();
}

void LoginRegisterWin::quitEnded() {
    // The login window opens only after a one-tap registration, and it gets the account before the
    // reference is dropped below.
    if (m_pending == kOneKeySent)
        if (auto* login = LoginLayout::open<LoginWin, LoginWinLoader>(LoginWin::kLayoutFile, LoginWin::kClassName))
            login->setLoginInfo(m_oneTapAccount.get());
    m_oneTapAccount = nullptr;
}

engine::SEL_CCControlHandler LoginRegisterWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveForm(selectorName, cccontrol_selector(LoginRegisterWin::on_btn_OK),
                       {"on_btn_QuickRegister", cccontrol_selector(LoginRegisterWin::on_btn_QuickRegister)});
}
