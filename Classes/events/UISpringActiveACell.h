// One luxury milestone of the new-year panel: its picture, its claim button and the taken mark, with tips.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "huodong3_xinnianxinqixiang_jiangli.ccbi" (layout class "UISpringActiveACell"). Milestones 500,
// 1000, 5000, 10000, 30000, 50000, 80000 luxury for cells 0 to 6. States: 0 below, 1 reached, 2 taken.
class UISpringActiveACell : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong3_xinnianxinqixiang_jiangli.ccbi";
    static constexpr const char* kClassName = "UISpringActiveACell";
    static constexpr int kFontTag = 101;

    static UISpringActiveACell* create();
    static int milestoneOf(int index);
    // The tip code of a cell and a tip button's tag; "" for none.
    static std::string tipCode(int index, int tag);

    void initInfo(int index);
    int getIndex() const { return m_index; }
    int getState() const { return m_state; }
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getTakenFlag() const { return m_flag.get(); }
    engine::Sprite* getShowSprite() const { return m_show.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    int m_index = 0;
    int m_state = 0;
    engine::RefPtr<engine::Sprite> m_show;           // "m_pShowSprite"
    engine::RefPtr<engine::Sprite> m_flag;           // "m_pRewardAFlagSprite"
    engine::RefPtr<engine::ControlButton> m_button;  // "m_pButton"
};

class UISpringActiveACellLoader
    : public engine::ClassLoader<UISpringActiveACellLoader, UISpringActiveACell, engine::LayerLoader> {};
