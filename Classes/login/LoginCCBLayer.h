// The channel-1 account form ("denglu.ccbi"); opened on the way to login on channel 1.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "login/LabelEditInput.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Scene;
class Sprite;
}  // namespace engine

class LoginCCBLayer : public BaseWin, public engine::NodeLoaderListener, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "denglu.ccbi";
    static constexpr const char* kClassName = "NewLoginLayer";  // the class name the layout declares
    static constexpr int kAccountTag = 201;
    static constexpr int kPasswordTag = 202;

    ~LoginCCBLayer() override;
    static LoginCCBLayer* create();
    // A new scene holding the form read from its layout.
    static engine::Scene* scene();

    void onExit() override;
    bool init() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    void onLogin(engine::Ref* sender, engine::ControlEvent event);
    void onRegister(engine::Ref* sender, engine::ControlEvent event);
    void onCallBackPwd(engine::Ref* sender, engine::ControlEvent event);
    // Despite its name: opens the registration scene.
    void onExitGame(engine::Ref* sender, engine::ControlEvent event);
    // "LOGIN_ERROR": the boxes go back over their labels.
    void loginError(engine::Ref* object);
    // The login reply's outcome: the player id loads the player; none (a refusal's box closed) reopens the form.
    void loginCompleteCallBack(engine::Ref* object);
    // Bound to nothing.
    void toScene();
    void connectionSuccee();

    const LabelEditInput& account() const { return m_account; }
    const LabelEditInput& password() const { return m_password; }

private:
    engine::RefPtr<engine::Sprite> m_zhSprite;
    engine::RefPtr<engine::Sprite> m_mmSprite;
    engine::RefPtr<engine::Sprite> m_bgSprite;
    engine::RefPtr<engine::LabelTTF> m_userLabel;
    engine::RefPtr<engine::LabelTTF> m_pwdLabel;
    LabelEditInput m_account;
    LabelEditInput m_password;
};

class LoginCCBLayerLoader : public engine::ClassLoader<LoginCCBLayerLoader, LoginCCBLayer, engine::LayerLoader> {};
