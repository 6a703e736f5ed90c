// The wealth-management cash-back panel: 3000 gold paid back a part a day, the received and untaken amounts.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "huodong3_licai.ccbi" (layout class "UISpringFinancial"). The own "canTake": 0 nothing to take,
// 1 can take today, 2 taken today; "backCash" the amount still untaken.
class UISpringFinancial : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong3_licai.ccbi";
    static constexpr const char* kClassName = "UISpringFinancial";
    static constexpr int kTotal = 3000;

    static UISpringFinancial* create();
    void initInfo();
    void onClicked(engine::Ref* sender, engine::ControlEvent event);

    // "m_pGoldLabel1" to "m_pGoldLabel7" by number.
    engine::LabelTTF* getGoldLabel(int n) const { return n >= 1 && n <= 7 ? m_gold[n - 1].get() : nullptr; }
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getTakenFlag() const { return m_flag.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_gold[7];      // "m_pGoldLabel1" to "m_pGoldLabel7"
    engine::RefPtr<engine::ControlButton> m_button;  // "m_pButton"
    engine::RefPtr<engine::Sprite> m_flag;           // "m_pRewardAFlagSprite"
};

class UISpringFinancialLoader
    : public engine::ClassLoader<UISpringFinancialLoader, UISpringFinancial, engine::LayerLoader> {};
