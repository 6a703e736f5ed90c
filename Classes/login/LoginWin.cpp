// The account login window: account and password boxes, login, the way to registration and back.
#include "login/LoginWin.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "login/LoginLayout.h"
#include "login/LoginNotifications.h"
#include "login/LoginRegisterWin.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"

// Turns the two text boxes into a login request and decides where the window leads once it has
// quit. The buttons record their step in m_pending, which also stops a repeated tap, and quitEnded
// reads it to open the registration window or load the player. The one-tap account must be set
// before initEditBox runs, because its name and password are copied in only when the boxes are
// made.
LoginWin* LoginWin::create() { return engine::createAutoreleased<LoginWin>(); }

void LoginWin::setLoginInfo(engine::Dictionary* info) { m_oneTapAccount = info; }

void LoginWin::initEditBox() {
    // Boxes are made once; a later call returns here and leaves the typed text alone.
    if (m_form.account) return;
    m_form.createBoxes(this, this);
    if (!m_oneTapAccount) return;
    if (m_form.account) m_form.account->setText(ReplyValues::text(m_oneTapAccount.get(), "name"));
    if (m_form.password) m_form.password->setText(ReplyValues::text(m_oneTapAccount.get(), "pw"));
}

void LoginWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kLoginSent || !m_form.account || !m_form.password) return;
    const std::string account = m_form.account->getText();
    const std::string password = m_form.password->getText();
    // An empty field ends the tap before m_pending is set, so the button works again at once.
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
    // Registration is not opened here: quitEnded does that when it finds kToRegister in m_pending.
    m_form.quit();
}

// Null is the only refusal; the content of a reply is not looked at here.
bool LoginWin::acceptReply(engine::Ref* reply) { return reply != nullptr; }

void LoginWin::quitEnded() {
    switch (m_pending) {
        case kToRegister:
            LoginLayout::open<LoginRegisterWin, LoginRegisterWinLoader>(LoginRegisterWin::kLayoutFile,
                                                                        LoginRegisterWin::kClassName);
            break;
        // The load goes by ownUserId, so that id must be in place before the window has quit.
        case kLoginSent: PlayerLogic::create()->load(GlobalPlayers::get()->ownUserId); break;
        default: break;
    }
}

engine::SEL_CCControlHandler LoginWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveForm(selectorName, cccontrol_selector(LoginWin::on_btn_OK),
                       {"on_btn_Register", cccontrol_selector(LoginWin::on_btn_Register)});
}
