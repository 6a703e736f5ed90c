// The older registration window; opened only from the older account-input window, which nothing opens.
#pragma once

#include <string>
#include <utility>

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

// Read from "frm_LoginAccountRegister.ccbi" (layout class "LoginAccountRegisterLayer"). It registers nothing
// itself and stores nothing: the account-input window it opens logs in with the credentials, and the
// player logic remembers them once the server accepted them. Tag 10 after OK, 20 after a quick register.
class LoginAccountRegisterLayer : public BaseWin,
                                  public engine::NodeLoaderListener,
                                  public engine::EditBoxDelegate,
                                  public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_LoginAccountRegister.ccbi";
    static constexpr const char* kClassName = "LoginAccountRegisterLayer";
    static constexpr int kTyped = 10;
    static constexpr int kQuick = 20;

    LoginAccountRegisterLayer();
    ~LoginAccountRegisterLayer() override;
    static LoginAccountRegisterLayer* create();

    // A generated account "test%06d" and password "pwd%06d", each number drawn anew from the system's
    // unpredictable source.
    static std::pair<std::string, std::string> quickCredentials();

    void setAnimationManager(engine::AnimationManager* manager);
    void createEditBox();

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_QuickRegister(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);
    void onLoginError(engine::Ref* object);
    void onLoginOk(engine::Ref* object);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::EditBox* getAccountBox() const { return m_accountBox.get(); }
    engine::EditBox* getPasswordBox() const { return m_passwordBox.get(); }

private:
    void showBoxes(bool shown);
    void openAccountInput();

    engine::RefPtr<engine::Layer> m_dark;
    engine::RefPtr<engine::Scale9Sprite> m_passwordBack;
    engine::RefPtr<engine::Scale9Sprite> m_nameBack;
    engine::RefPtr<engine::Scale9Sprite> m_background;
    engine::RefPtr<engine::Layer> m_light;
    engine::RefPtr<engine::Sprite> m_registerTitle;
    engine::RefPtr<engine::Sprite> m_nameTitle;
    engine::RefPtr<engine::Sprite> m_passwordTitle;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::ControlButton> m_quick;
    engine::RefPtr<engine::ControlButton> m_back;
    engine::RefPtr<engine::LabelTTF> m_passwordInput;
    engine::RefPtr<engine::LabelTTF> m_nameInput;
    engine::RefPtr<engine::EditBox> m_accountBox;
    engine::RefPtr<engine::EditBox> m_passwordBox;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class LoginAccountRegisterLayerLoader
    : public engine::ClassLoader<LoginAccountRegisterLayerLoader, LoginAccountRegisterLayer, engine::LayerLoader> {};
