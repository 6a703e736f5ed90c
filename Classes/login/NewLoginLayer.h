// The older account form with a login and a registration mode; opened only from the older role info form.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scene;
class Sprite;
}  // namespace engine

// Read from "denglu.ccbi" (layout class "NewLoginLayer"). Each value lives in the label over its box
// between edits; the password label shows only masks while the layer keeps the clear text. Credentials
// are remembered only after the server accepted the login or registration, the password in the
// protected store.
class NewLoginLayer : public BaseWin, public engine::NodeLoaderListener, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "denglu.ccbi";
    static constexpr const char* kClassName = "NewLoginLayer";
    static constexpr int kAccountBox = 201;
    static constexpr int kPasswordBox = 202;
    static constexpr int kAccountLabel = 301;
    static constexpr int kPasswordLabel = 302;

    NewLoginLayer();
    ~NewLoginLayer() override;
    static NewLoginLayer* create();
    static engine::Scene* scene();
    bool init() override;

    void onLogin(engine::Ref* sender, engine::ControlEvent event);
    void onRegister(engine::Ref* sender, engine::ControlEvent event);
    void toLogin(engine::Ref* sender, engine::ControlEvent event);
    void toRegister(engine::Ref* sender, engine::ControlEvent event);
    void onAgreement(engine::Ref* sender, engine::ControlEvent event);
    void onAutoLogin(engine::Ref* sender, engine::ControlEvent event);
    void readAreement(engine::Ref* sender, engine::ControlEvent event);
    void moveToRegister();
    void notSetInfo(engine::Ref* object);
    void loginComplete(engine::Ref* object);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    bool isRemembering() const { return m_remember; }
    engine::Sprite* getRememberTick() const { return m_autoLoginGG.get(); }
    engine::LabelTTF* labelAt(int tag) const;
    // The typed value: the account label's text, or the kept password.
    std::string accountValue() const;
    const std::string& passwordValue() const { return m_password; }
    // Sets the password value as if typed (the label shows its masks).
    void setPasswordValue(const std::string& password);

private:
    void loginMode();
    void buildInput();

    engine::RefPtr<engine::Sprite> m_autoLoginGG;
    engine::RefPtr<engine::Sprite> m_gsGG;
    engine::RefPtr<engine::Sprite> m_autoLoginSprite;
    engine::RefPtr<engine::Sprite> m_zhSprite;
    engine::RefPtr<engine::Sprite> m_mmSprite;
    engine::RefPtr<engine::Sprite> m_bgSprite;
    engine::RefPtr<engine::ControlButton> m_loginButton;
    engine::RefPtr<engine::ControlButton> m_registerButton;
    engine::RefPtr<engine::ControlButton> m_areeButton;
    engine::RefPtr<engine::ControlButton> m_autoLoginButton;
    engine::RefPtr<engine::ControlButton> m_gsAreeButton;
    engine::RefPtr<engine::ControlButton> m_toLoginButton;
    engine::RefPtr<engine::ControlButton> m_toRegisterButton;
    bool m_remember = false;
    bool m_agreement = false;
    std::string m_password;  // the clear password; its label shows masks
    // What the next accepted login or registration remembers; empty while none waits.
    bool m_rememberOnAccept = false;
    std::string m_sentAccount;
    std::string m_sentPassword;
};

class NewLoginLayerLoader : public engine::ClassLoader<NewLoginLayerLoader, NewLoginLayer, engine::LayerLoader> {};
