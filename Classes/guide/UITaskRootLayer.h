// The newer task window: daily and main tabs and the free refresh; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "guide/TaskTabsWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class UITaskSpecialLayer;

// Read from "renwu_bg.ccbi" (class "UITaskRootLayer", a name of our choosing: nothing in the game opens the
// window; the new-player guide reaches it through the hub). Its page ("renwu.ccbi", UITaskSpecialLayer)
// is its child. While it lives it is the hub's newer task window and the task logic's refresh listener.
// Main thread only.
class UITaskRootLayer : public TaskTabsWin {
public:
    static constexpr const char* kLayoutFile = "renwu_bg.ccbi";
    static constexpr const char* kClassName = "UITaskRootLayer";
    static constexpr const char* kPageFile = "renwu.ccbi";
    static constexpr const char* kPageClass = "UITaskSpecialLayer";

    UITaskRootLayer();
    ~UITaskRootLayer() override;
    static UITaskRootLayer* create();
    // Opens on the tab judgeWhichTaskIsCompleted chooses.
    void onEnter() override;
    // Targeted at priority 1, swallowing every touch.
    void registerWithTouchDispatcher() override;

    // The main tab hides the refresh.
    void createTask(int tab) override;

    void onNormalBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSpecialBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // The window goes from the club scene.
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRefreshBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    UITaskSpecialLayer* getPage() const { return m_page.get(); }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }
    // "(%d次)" of the free refreshes.
    engine::LabelTTF* getRefreshCount() const { return m_count.get(); }

private:
    void bindOwn(MemberBindings& table) override;
    engine::SEL_CCControlHandler resolveOwn(const char* selectorName) override;
    void removeContent() override;

    engine::RefPtr<UITaskSpecialLayer> m_page;
    engine::RefPtr<engine::ControlButton> m_close;  // "m_pCloseBtn"
};

class UITaskRootLayerLoader : public engine::ClassLoader<UITaskRootLayerLoader, UITaskRootLayer, engine::LayerLoader> {
};
