// The new-year luxury milestones panel: seven cells, one per milestone, in a list four cells a view.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

// Read from "huodong3_xinnianxinqixiang.ccbi" (layout class "UISpringActiveA"); its cells from
// "huodong3_xinnianxinqixiang_jiangli.ccbi".
class UISpringActiveA : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong3_xinnianxinqixiang.ccbi";
    static constexpr const char* kClassName = "UISpringActiveA";
    static constexpr int kCells = 7;

    static UISpringActiveA* create();
    // Builds the cells and writes the own luxury.
    void onEnter() override;
    void createCells();
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getList() const { return m_list.get(); }
    engine::LabelTTF* getGoldLabel() const { return m_gold.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_list;  // "m_pScrollView"
    engine::RefPtr<engine::LabelTTF> m_gold;    // "m_pGoldLabel"
};

class UISpringActiveALoader : public engine::ClassLoader<UISpringActiveALoader, UISpringActiveA, engine::LayerLoader> {
};
