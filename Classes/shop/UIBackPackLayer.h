// The backpack window: props, rewards and materials; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shop/ItemGridWin.h"

namespace engine {
class ControlButton;
class ScrollView;
}  // namespace engine

// Read from "beibao.ccbi" (class "UIBackPackLayer", a name of our choosing: nothing in the game opens the
// window). Two cells a row, three rows to a view: props cells ("daoju.ccbi") on tab 0, material cells
// ("cailiao.ccbi") on tabs 1 and 2. While it is on stage it is the item service's listener. Main thread only.
class UIBackPackLayer : public ItemGridWin {
public:
    static constexpr const char* kLayoutFile = "beibao.ccbi";
    static constexpr const char* kClassName = "UIBackPackLayer";
    static constexpr int kColumns = 2;
    static constexpr int kRowsShown = 3;
    static constexpr int kTabProps = 0, kTabRewards = 1, kTabMaterials = 2;

    UIBackPackLayer();
    static UIBackPackLayer* create();
    // The grid of the props tab, and the item service's listener.
    void onEnter() override;
    // Targeted at priority 1, swallowing every touch: the window is modal.
    void registerWithTouchDispatcher() override;

    // The owned items changed: the grid is built again where it was scrolled to.
    void replaceItemCallBack() override;

    void onPropsBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRewardBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMaterialBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onClosedBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getTab() const { return m_tab; }
    engine::ScrollView* getGrid() const { return m_grid.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void chooseTab(int tab);
    void removeCells();
    void fill();

    bool m_firstFill = true;
    int m_count = 0;
    float m_cellWidth = 0, m_cellHeight = 0, m_contentHeight = 0;
    engine::Point m_savedOffset;
    engine::Node* m_container = nullptr;            // the grid's container, held by the grid
    engine::RefPtr<engine::ScrollView> m_grid;      // "v"
    engine::RefPtr<engine::ControlButton> m_close;  // "c"
};

class UIBackPackLayerLoader : public engine::ClassLoader<UIBackPackLayerLoader, UIBackPackLayer, engine::LayerLoader> {
};
