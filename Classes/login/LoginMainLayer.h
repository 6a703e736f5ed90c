// The older login main layer: account, server, login, register, change-server; built beside the live road.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class GateInfo;

// Reads like the live login main window ("frm_LoginMain.ccbi", whose class name the live window's loader
// takes); it is made only through create(). It is the root of the older login window stack. The tag
// records which button led to "Quit Timeline": 10 login, 20 register, 30 change server.
class LoginMainLayer : public BaseWin, public engine::NodeLoaderListener, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_LoginMain.ccbi";
    static constexpr int kLogin = 10;
    static constexpr int kRegister = 20;
    static constexpr int kChangeServer = 30;

    LoginMainLayer();
    ~LoginMainLayer() override;
    static LoginMainLayer* create();

    void onEnter() override;
    void onExit() override;
    // Releases the animation manager, every bound member and the observers.
    void clear();
    void setAnimationManager(engine::AnimationManager* manager);
    void setGateInfo(GateInfo* info);

    void onLoginError(engine::Ref* object);
    void onLoginOk(engine::Ref* object);
    void openServerListView(engine::Ref* servers);
    void on_btn_Login(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Register(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_ChageServer(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Logout(engine::Ref* sender, engine::ControlEvent event);
    void completedAnimationSequenceNamed(const char* name) override;

    engine::LabelTTF* getAccountLabel() const { return m_account.get(); }
    engine::ControlButton* getLoginButton() const { return m_login.get(); }
    engine::ControlButton* getLogoutButton() const { return m_logout.get(); }
    engine::Sprite* getLogoBack() const { return m_logoBack.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void observe();
    void leave(int tag);
    void setButtons(bool on);
    void loginWithStored();

    engine::RefPtr<engine::Layer> m_content;
    engine::RefPtr<engine::Layer> m_dark;
    engine::RefPtr<engine::ControlButton> m_login;
    engine::RefPtr<engine::Sprite> m_nowServer;
    engine::RefPtr<engine::LabelTTF> m_serverName;
    engine::RefPtr<engine::ControlButton> m_changeServer;
    engine::RefPtr<engine::Sprite> m_character;
    engine::RefPtr<engine::ControlButton> m_register;
    engine::RefPtr<engine::ControlButton> m_logout;
    engine::RefPtr<engine::Sprite> m_logoBack;
    engine::RefPtr<engine::LabelTTF> m_account;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class LoginMainLayerLoader : public engine::ClassLoader<LoginMainLayerLoader, LoginMainLayer, engine::LayerLoader> {};
