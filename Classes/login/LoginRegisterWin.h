// The registration window, by hand or with one tap; opened from the login main window's register button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "login/AccountFormWin.h"

// Built from "frm_LoginAccountRegister.ccbi" (layout class "LoginAccountRegisterLayer").
class LoginRegisterWin : public AccountFormWin {
public:
    static constexpr const char* kLayoutFile = "frm_LoginAccountRegister.ccbi";
    static constexpr const char* kClassName = "LoginAccountRegisterLayer";

    LoginRegisterWin();
    static LoginRegisterWin* create();

    void initEditBox() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onekeyCompleteCallBack(engine::Ref* object);

    // The steps its own buttons start.
    enum Pending { kOneKeySent = 1, kRegisterSent = 2 };
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_QuickRegister(engine::Ref* sender, engine::ControlEvent event);

private:
    // The registration reply: the new account's id loads it, anything else gives the boxes back.
    bool acceptReply(engine::Ref* reply) override;
    void quitEnded() override;
};

class LoginRegisterWinLoader
    : public engine::ClassLoader<LoginRegisterWinLoader, LoginRegisterWin, engine::LayerLoader> {};
