// The account login window: account and password, login, registration and back; opened from the login main window.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "login/AccountForm.h"
#include "shell/hub/NamedEditBoxes.h"
#include "shell/hub/TemplateWin.h"

// Built from "frm_LoginAccountInput.ccbi" (layout class "LoginAccountInputLayer"). The typed password goes
// to the login request only; the window keeps no copy of it.
class LoginWin : public TemplateWin,
                 public engine::AnimationManagerDelegate,
                 public engine::EditBoxDelegate,
                 public NamedEditBoxes {
public:
    static constexpr const char* kLayoutFile = "frm_LoginAccountInput.ccbi";
    static constexpr const char* kClassName = "LoginAccountInputLayer";
    enum Pending { kIdle = 0, kLoginSent = 1, kToRegister = 2, kBack = 3 };

    LoginWin();
    ~LoginWin() override;
    static LoginWin* create();

    void setAnimationManager(engine::AnimationManager* manager);
    // A one-tap registration's "name" and "pw", for the boxes once they exist.
    void setLoginInfo(engine::Dictionary* info);
    void initEditBox();
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Register(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // "lab_NameInput" or "lab_PasswordInput".
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    int getPending() const { return m_pending; }
    engine::EditBox* getAccountBox() const { return m_form.account.get(); }
    engine::EditBox* getPasswordBox() const { return m_form.password.get(); }

private:
    // The login reply: a user record logs in, anything else gives the boxes back.
    void loginCallBack(engine::Ref* object);

    AccountForm m_form;
    int m_pending = kIdle;
    engine::RefPtr<engine::Dictionary> m_loginInfo;
};

class LoginWinLoader : public engine::ClassLoader<LoginWinLoader, LoginWin, engine::LayerLoader> {};
