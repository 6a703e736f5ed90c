// The newer task window: daily and main tabs and the free refresh; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "guide/RefreshTask.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class UITaskSpecialLayer;

// Read from "renwu_bg.ccbi" (class "UITaskRootLayer", a name of our choosing: nothing in the game opens the
// window; the new-player guide reaches it through the hub). Its page ("renwu.ccbi", UITaskSpecialLayer)
// is its child. While it lives it is the hub's newer task window and the task logic's refresh listener.
// Main thread only.
class UITaskRootLayer : public BaseWin, public RefreshTask {
public:
    static constexpr const char* kLayoutFile = "renwu_bg.ccbi";
    static constexpr const char* kClassName = "UITaskRootLayer";
    static constexpr const char* kPageFile = "renwu.ccbi";
    static constexpr const char* kPageClass = "UITaskSpecialLayer";
    static constexpr int kTabDaily = 0, kTabMain = 1;

    UITaskRootLayer();
    ~UITaskRootLayer() override;
    static UITaskRootLayer* create();
    bool init() override;
    // The opening tab: main with a done running task, else daily with a done daily task, else main.
    void onEnter() override;
    // Targeted at priority 1, swallowing every touch.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void refresh() override;
    void refreshTaskCallback();
    void judgeWhichTaskIsCompleted();
    void createTask(int tab);
    // "(%d次)" of the VIP row's allowance less the refreshes used; the button off at VIP 0 or none left.
    void setVip();
    void completeSpecialTaskCallBack(engine::Ref* object = nullptr);

    void onNormalBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSpecialBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // The window goes from the club scene.
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRefreshBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getTab() const { return m_tab; }
    UITaskSpecialLayer* getPage() const { return m_page.get(); }
    engine::ControlButton* getDailyButton() const { return m_daily.get(); }
    engine::ControlButton* getMainButton() const { return m_main.get(); }
    engine::ControlButton* getRefreshButton() const { return m_refresh.get(); }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }
    engine::LabelTTF* getRefreshCount() const { return m_refreshCount.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void choose(int tab, engine::ControlButton* button);
    void removePage();

    int m_tab = kTabMain;
    engine::ControlButton* m_current = nullptr;  // one of the bound tab buttons
    engine::RefPtr<UITaskSpecialLayer> m_page;
    engine::RefPtr<engine::ControlButton> m_daily;    // "m_normalBtn"
    engine::RefPtr<engine::ControlButton> m_main;     // "m_specialBtn"
    engine::RefPtr<engine::ControlButton> m_close;    // "m_pCloseBtn"
    engine::RefPtr<engine::ControlButton> m_refresh;  // "m_pRefreshBtn"
    engine::RefPtr<engine::LabelTTF> m_refreshCount;  // "m_pRefreshCountLabel"
};

class UITaskRootLayerLoader : public engine::ClassLoader<UITaskRootLayerLoader, UITaskRootLayer, engine::LayerLoader> {
};
