// The points exchange panel: VIP points for goods in nine sizes, a recharge button and the goods' tips.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class LabelTTF;
}

// Read from "huodong2_songjifen.ccbi" (layout class "UISendIntegralLayer"). The balance is the own player's
// VIP points ("vipjf"), read on entry, after each exchange and on "ACTIVE2_CHANGE_INTEGRAL".
class UISendIntegralLayer : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong2_songjifen.ccbi";
    static constexpr const char* kClassName = "UISendIntegralLayer";
    static constexpr int kFontTag = 11122233;
    static constexpr const char* kShortText = "积分不足，充值可获取积分";

    UISendIntegralLayer();
    ~UISendIntegralLayer() override;
    static UISendIntegralLayer* create();
    void onEnter() override;
    // Reads the balance again and shows it.
    void refresh(engine::Ref* unused = nullptr);
    // The tip of a tip button's tag (1 to 9), "" for any other.
    static std::string tipText(int tag);

    void exchange(int points);
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    void on100Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on300Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on500Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on1000Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on3000Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on5000Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on10000Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on30000Clicked(engine::Ref* sender, engine::ControlEvent event);
    void on50000Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getScoreLabel() const { return m_score.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    int m_balance = 0;
    engine::RefPtr<engine::LabelTTF> m_score;  // "m_pScoreLabel"
};

class UISendIntegralLayerLoader
    : public engine::ClassLoader<UISendIntegralLayerLoader, UISendIntegralLayer, engine::LayerLoader> {};
