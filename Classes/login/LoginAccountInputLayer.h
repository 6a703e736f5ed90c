// The older account-input window; nothing opens the window, but its live part opens the character creation window.
#pragma once

#include <string>

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Read from "frm_LoginAccountInput.ccbi" (layout class "LoginAccountInputLayer"). The layer's tag tells why
// it leaves: 10 for the registration window, 20 after a login. It lives on the login window stack.
class LoginAccountInputLayer : public BaseWin,
                               public engine::NodeLoaderListener,
                               public engine::EditBoxDelegate,
                               public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_LoginAccountInput.ccbi";
    static constexpr const char* kClassName = "LoginAccountInputLayer";
    static constexpr int kToRegister = 10;
    static constexpr int kLoggedIn = 20;

    LoginAccountInputLayer();
    ~LoginAccountInputLayer() override;
    static LoginAccountInputLayer* create();

    // Reads "frm_LoginCreateCharacter.ccbi" with the character creation window's loader under the
    // class name "LoginCreateCharacterLayer" and adds the window to the running scene.
    static void ShowLoginCreateCharacterLayer();

    // Shared with the older login main layer: the registration window was opened from there.
    static bool bReg;

    // Keeps the credentials for the boxes; with fill, writes them into the labels and the boxes now.
    void quickreg(const std::string& account, const std::string& password, bool fill);
    void setAnimationManager(engine::AnimationManager* manager);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Register(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);
    void onLoginError(engine::Ref* object);
    void onLoginOk(engine::Ref* object);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::EditBox* getAccountBox() const { return m_accountBox.get(); }
    engine::EditBox* getPasswordBox() const { return m_passwordBox.get(); }
    engine::LabelTTF* getNameLabel() const { return m_nameInput.get(); }

private:
    void showBoxes(bool shown);
    void openRegistration();

    std::string m_pendingAccount;
    std::string m_pendingPassword;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::Layer> m_dark;
    engine::RefPtr<engine::Layer> m_content;
    engine::RefPtr<engine::Scale9Sprite> m_background;
    engine::RefPtr<engine::Layer> m_light;
    engine::RefPtr<engine::Sprite> m_registerTitle;
    engine::RefPtr<engine::Scale9Sprite> m_nameBack;
    engine::RefPtr<engine::Sprite> m_nameTitle;
    engine::RefPtr<engine::LabelTTF> m_nameInput;
    engine::RefPtr<engine::Scale9Sprite> m_passwordBack;
    engine::RefPtr<engine::Sprite> m_passwordTitle;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::ControlButton> m_register;
    engine::RefPtr<engine::ControlButton> m_back;
    engine::RefPtr<engine::LabelTTF> m_passwordInput;
    engine::RefPtr<engine::EditBox> m_accountBox;
    engine::RefPtr<engine::EditBox> m_passwordBox;
};

class LoginAccountInputLayerLoader
    : public engine::ClassLoader<LoginAccountInputLayerLoader, LoginAccountInputLayer, engine::LayerLoader> {};
