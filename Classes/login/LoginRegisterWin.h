// The registration window, by hand or with one tap; opened from the login main window's register button.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "login/AccountForm.h"
#include "shell/hub/NamedEditBoxes.h"
#include "shell/hub/TemplateWin.h"

// Built from "frm_LoginAccountRegister.ccbi" (layout class "LoginAccountRegisterLayer").
class LoginRegisterWin : public TemplateWin,
                         public engine::AnimationManagerDelegate,
                         public engine::EditBoxDelegate,
                         public NamedEditBoxes {
public:
    static constexpr const char* kLayoutFile = "frm_LoginAccountRegister.ccbi";
    static constexpr const char* kClassName = "LoginAccountRegisterLayer";
    enum Pending { kIdle = 0, kOneKeySent = 1, kRegisterSent = 2, kBack = 3 };

    LoginRegisterWin();
    ~LoginRegisterWin() override;
    static LoginRegisterWin* create();

    void setAnimationManager(engine::AnimationManager* manager);
    void initEditBox();

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void registerCompleteCallBack(engine::Ref* object);
    void onekeyCompleteCallBack(engine::Ref* object);
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_QuickRegister(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);

    // "lab_NameInput" or "lab_PasswordInput".
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    int getPending() const { return m_pending; }
    engine::EditBox* getAccountBox() const { return m_form.account.get(); }
    engine::EditBox* getPasswordBox() const { return m_form.password.get(); }

private:
    AccountForm m_form;
    int m_pending = kIdle;
    // The one-tap reply's "name" and "pw", held only until the login window takes them.
    engine::RefPtr<engine::Dictionary> m_oneKeyInfo;
};

class LoginRegisterWinLoader
    : public engine::ClassLoader<LoginRegisterWinLoader, LoginRegisterWin, engine::LayerLoader> {};
