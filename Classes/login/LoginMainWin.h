// The login main window: current server, remembered account, login and register; opened after the gate request.
#pragma once

#include "engine/core/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "login/GateInfo.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class LoadingForUpdate;

// Built from "frm_LoginMain.ccbi" (layout class "LoginMainLayer"). A pressed button sets the pending
// action and plays "Quit Timeline"; its end acts on the pending action.
class LoginMainWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    enum Pending { kNone = 0, kLogin = 1, kRegister = 2, kSwitchAccount = 3, kChooseServer = 4 };

    LoginMainWin();
    ~LoginMainWin() override;
    static LoginMainWin* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    // Adds the update panel when the gate result lists packs to download (null: none) and shows the server.
    void setGateInfo(GateInfo* info);
    // The gate result handed over, or null.
    GateInfo* getGateInfo() const { return m_gateInfo.get(); }
    // Idle again; the account and server labels refilled.
    void initInfo();
    // Opens the account login window on the running scene; this window stays beneath it.
    void gotoLogin();

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void gotoLoginMainCallBack(engine::Ref* object);
    void loginCompleteCallBack(engine::Ref* object);
    void selectServersCallBack(engine::Ref* object);

    void on_btn_Login(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Register(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Logout(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_ChageServer(engine::Ref* sender, engine::ControlEvent event);

    int getPending() const { return m_pending; }
    engine::Array* getServerList() const { return m_servers.get(); }
    engine::LabelTTF* getServerLabel() const { return m_serverName.get(); }
    engine::LabelTTF* getAccountLabel() const { return m_account.get(); }
    engine::ControlButton* getLogoutButton() const { return m_logout.get(); }
    engine::ControlButton* getRegisterButton() const { return m_register.get(); }
    LoadingForUpdate* getUpdatePanel() const;

private:
    void playTimeline(const char* name);

    int m_pending = kNone;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::Array> m_servers;
    engine::RefPtr<engine::LabelTTF> m_serverName;     // "lab_ServerName"
    engine::RefPtr<engine::LabelTTF> m_account;        // "lab_CurrectAccount"
    engine::RefPtr<engine::LabelTTF> m_version;        // "lab_Version", the layout's own text
    engine::RefPtr<engine::ControlButton> m_logout;    // "btn_Logout"
    engine::RefPtr<engine::ControlButton> m_register;  // "btn_Register"
    engine::RefPtr<GateInfo> m_gateInfo;
};

class LoginMainWinLoader : public engine::ClassLoader<LoginMainWinLoader, LoginMainWin, engine::LayerLoader> {};
