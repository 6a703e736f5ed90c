// The event list window: one button per event the player takes part in, and the chosen event's panel beside it; opened by nothing on the live road.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ScrollView;
}

class UIActiveButtonNode;

// Read from "huodong_liebiao.ccbi" (layout class "UISalesPromotionRootLayer"); modal (priority 1,
// swallowing). While it lives the hub's event-list slot names it, so its buttons find it.
class UISalesPromotionRootLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong_liebiao.ccbi";
    static constexpr const char* kClassName = "UISalesPromotionRootLayer";
    static constexpr int kTouchPriority = 1;
    static constexpr int kRowsInView = 6;

    UISalesPromotionRootLayer();
    ~UISalesPromotionRootLayer() override;
    static UISalesPromotionRootLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // One button per event row of the player's events, the first one selected.
    void createCell();
    // The panel now shown, and taking it away.
    void setCurrentActiveNode(engine::Node* node) { m_currentPanel = node; }
    engine::Node* getCurrentActiveNode() const { return m_currentPanel; }
    void removeCurrentNode();
    // Makes the button current, giving the previous one back its button; the first button only becomes
    // current through createCell.
    void setCurrentActiveButtonNode(UIActiveButtonNode* button);
    UIActiveButtonNode* getCurrentActiveButtonNode() const { return m_currentButton; }
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }

private:
    engine::RefPtr<engine::ScrollView> m_scrollView;
    UIActiveButtonNode* m_currentButton = nullptr;  // a row of the list, not held
    engine::Node* m_currentPanel = nullptr;         // a child of the window, not held
};

class UISalesPromotionRootLayerLoader
    : public engine::ClassLoader<UISalesPromotionRootLayerLoader, UISalesPromotionRootLayer, engine::LayerLoader> {};
