// The activity items of the activity points panel: a done mark per item and the point total.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class Active;

// Read from "xindongzhi.ccbi" (layout class "UIActiveDegreePointLayer") onto the activity points panel;
// modal at priority 1.
class UIActiveDegreePointLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "xindongzhi.ccbi";
    static constexpr const char* kClassName = "UIActiveDegreePointLayer";
    static constexpr int kItems = 15;

    static UIActiveDegreePointLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Item k's mark shows while its value is -1 (done today); the label shows the points of those done.
    void setInfo(const Active* record);
    void onClosedBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getTotalPoint() const { return m_total; }
    engine::Sprite* getMark(int item) const { return item >= 1 && item <= kItems ? m_marks[item - 1].get() : nullptr; }
    engine::LabelTTF* getTotalLabel() const { return m_totalLabel.get(); }

private:
    std::array<engine::RefPtr<engine::Sprite>, kItems> m_marks;
    engine::RefPtr<engine::LabelTTF> m_totalLabel;
    int m_total = 0;
};

class UIActiveDegreePointLayerLoader
    : public engine::ClassLoader<UIActiveDegreePointLayerLoader, UIActiveDegreePointLayer, engine::LayerLoader> {};
