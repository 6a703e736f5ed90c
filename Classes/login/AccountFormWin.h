// The base of the login and registration windows: the account form, its timelines and the steps both take.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "engine/layout/AnimationManager.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "login/AccountForm.h"
#include "shell/hub/NamedEditBoxes.h"
#include "shell/hub/TemplateWin.h"

// Modal at priority 1. "Default Timeline" makes the boxes; the end of "Quit Timeline" takes the pending step
// and closes the window. Each window adds its own steps between kIdle and kBack.
class AccountFormWin : public TemplateWin,
                       public engine::AnimationManagerDelegate,
                       public engine::EditBoxDelegate,
                       public NamedEditBoxes {
public:
    enum FormStep { kIdle = 0, kBack = 3 };

    // Hears the login-complete notice, the answer to the form either window sends.
    AccountFormWin();
    ~AccountFormWin() override;

    void setAnimationManager(engine::AnimationManager* manager);
    // Makes the account and password boxes over the layout's labels.
    virtual void initEditBox() = 0;

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Once: the quit timeline, whose end goes back to the login main window.
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);

    // "lab_NameInput" or "lab_PasswordInput".
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    int getPending() const { return m_pending; }
    engine::EditBox* getAccountBox() const { return m_form.account.get(); }
    engine::EditBox* getPasswordBox() const { return m_form.password.get(); }

protected:
    // "on_btn_OK", the window's own second button and "on_btn_Back".
    engine::SEL_CCControlHandler resolveForm(const char* selectorName, engine::SEL_CCControlHandler ok,
                                             std::pair<const char*, engine::SEL_CCControlHandler> second);
    // What the window does with its form's reply; true when the reply accepts the form.
    virtual bool acceptReply(engine::Ref* reply) = 0;
    // The end of the quit timeline, after kBack's way back; the window closes after it.
    virtual void quitEnded() = 0;

    AccountForm m_form;
    int m_pending = kIdle;
    // A one-tap registration's "name" and "pw": the registration window holds them only until the login
    // window takes them for its boxes.
    engine::RefPtr<engine::Dictionary> m_oneTapAccount;

private:
    // Accepted, the window quits; refused, the boxes come back for another try.
    void replied(engine::Ref* reply);
};
