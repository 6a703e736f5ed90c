// The activity window with its five activity tabs; opened from the feature menu's quest button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ScrollView;
}

class UISecondActiveButtonNode;

// Read from "huodong2_bg.ccbi" (layout class "UISecondActiveRootLayer"); modal (priority 1, swallowing; a
// touch anywhere first takes the tip bubble away). The tab column "m_pScrollView" holds the five tabs
// (activity points, spending reward, flash sale, VIP packs, carnival), a sixth of the column each; the
// selected tab's panel is a child of the window. While it lives the hub's activity-window slot names it.
class UISecondActiveRootLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_bg.ccbi";
    static constexpr const char* kClassName = "UISecondActiveRootLayer";
    static constexpr int kTabs = 5;
    static constexpr int kRowsInView = 6;
    static constexpr int kTouchPriority = 1;
    // The layout's mark of the panel area's middle.
    static constexpr int kAreaTag = 200;

    UISecondActiveRootLayer();
    ~UISecondActiveRootLayer() override;
    static UISecondActiveRootLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // 0 opened from the activities button, 1 from the sales-promotion buttons.
    void setOpenMode(int mode) { m_openMode = mode; }
    int getOpenMode() const { return m_openMode; }
    // The five tabs, the first selected (once; a second call changes nothing).
    void createCell();
    void setCurrentActiveButtonNode(UISecondActiveButtonNode* button) { m_currentButton = button; }
    UISecondActiveButtonNode* getCurrentActiveButtonNode() const { return m_currentButton; }
    // The panel now shown, and taking it away.
    void setCurrentNode(engine::Node* node) { m_currentPanel = node; }
    // The panel shown, or null once it has left the window (a panel may close itself).
    engine::Node* getCurrentNode() const {
        return m_currentPanel && m_currentPanel->getParent() == this ? m_currentPanel.get() : nullptr;
    }
    void removeCurrentNode();
    // Adds a tab's panel: a window-sized panel lays itself out; a smaller one is centred on the panel area.
    void addPanel(engine::Node* panel);
    // "UPDATE_ACTIVE_UI": the current tab's panel made afresh.
    void updateUI();
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }

private:
    engine::RefPtr<engine::ScrollView> m_scrollView;
    UISecondActiveButtonNode* m_currentButton = nullptr;  // a tab in the column, not held
    engine::RefPtr<engine::Node> m_currentPanel;          // held: a panel that closes itself leaves no dangling pointer
    int m_openMode = 1;
};

class UISecondActiveRootLayerLoader
    : public engine::ClassLoader<UISecondActiveRootLayerLoader, UISecondActiveRootLayer, engine::LayerLoader> {};
