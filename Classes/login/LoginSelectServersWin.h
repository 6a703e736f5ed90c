// The server choice window, the gate's servers as a grid; opened from the login main window's server button.
#pragma once

#include "engine/core/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "login/ServerChoiceParts.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class ScrollView;
}  // namespace engine

class LoginSelectServersCell;

// Built from "frm_LoginServerChoose.ccbi" (layout class "LoginServerChooseLayer").
class LoginSelectServersWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_LoginServerChoose.ccbi";
    static constexpr const char* kClassName = "LoginServerChooseLayer";
    // From this many servers on the grid scrolls.
    static constexpr int kScrollFrom = 15;
    enum Pending { kIdle = 0, kCurrent = 1, kConfirming = 2, kBack = 3 };

    static LoginSelectServersWin* create();

    void setAnimationManager(engine::AnimationManager* manager);
    // Keeps the list of ServerInfo, titles the current-server button and builds the grid (null: none).
    void initSelectServersInfo(engine::Array* servers);

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_ServerItem(engine::Ref* sender, engine::ControlEvent event);

    int getPending() const { return m_pending; }
    engine::ScrollView* getScrollView() const { return m_parts.area.get(); }
    // The cells in list order.
    std::vector<LoginSelectServersCell*> cells() const;

private:
    void quit();

    int m_pending = kIdle;
    ServerChoiceParts m_parts;
    engine::RefPtr<engine::Array> m_servers;
};

class LoginSelectServersWinLoader
    : public engine::ClassLoader<LoginSelectServersWinLoader, LoginSelectServersWin, engine::LayerLoader> {};
