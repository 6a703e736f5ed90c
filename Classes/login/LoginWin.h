// The account login window: account and password, login, registration and back; opened from the login main window.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "login/AccountFormWin.h"

// Built from "frm_LoginAccountInput.ccbi" (layout class "LoginAccountInputLayer"). The typed password goes
// to the login request only; the window keeps no copy of it.
class LoginWin : public AccountFormWin {
public:
    static constexpr const char* kLayoutFile = "frm_LoginAccountInput.ccbi";
    static constexpr const char* kClassName = "LoginAccountInputLayer";

    static LoginWin* create();

    // A one-tap registration's "name" and "pw", for the boxes once they exist.
    void setLoginInfo(engine::Dictionary* info);
    void initEditBox() override;

    // The steps its own buttons start.
    enum Pending { kLoginSent = 1, kToRegister = 2 };
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Register(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    // The login reply: a user record logs in, anything else gives the boxes back.
    bool acceptReply(engine::Ref* reply) override;
    void quitEnded() override;
};

class LoginWinLoader : public engine::ClassLoader<LoginWinLoader, LoginWin, engine::LayerLoader> {};
