// The spending reward panel of the activity window: the gold spent and the seven reward levels.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

// Read from "huodong2_leijixiaofei.ccbi" (layout class "UIGoldCostActiveLayer") as tab 1's panel. The
// levels (UIGoldCostCellNode) fill "m_pScrollView", a quarter of the view each, level 0 at the top.
class UIGoldCostActiveLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_leijixiaofei.ccbi";
    static constexpr const char* kClassName = "UIGoldCostActiveLayer";
    static constexpr int kLevels = 7;
    static constexpr int kRowsInView = 4;

    static UIGoldCostActiveLayer* create();
    bool init() override;
    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The gold spent ("%d").
    void initInfo();
    // The seven levels (once).
    void createCell();
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::LabelTTF* getGoldLabel() const { return m_gold.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_gold;
    engine::RefPtr<engine::ScrollView> m_scrollView;
    bool m_built = false;
};

class UIGoldCostActiveLayerLoader
    : public engine::ClassLoader<UIGoldCostActiveLayerLoader, UIGoldCostActiveLayer, engine::LayerLoader> {};
