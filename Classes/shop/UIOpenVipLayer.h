// The VIP packs page of VIP levels 3, 5, 7 and 10, each claimed once; shown by the activity window's VIP tab.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
}

// Read from "huodong2_openvip.ccbi" (class "UIOpenVipLayer") into the activity window. A pack's button is on
// while the own VIP level reaches it and the taken-pack list does not name it; a claim turns it off at
// once. The tip buttons (tags 1 to 14) explain the rewards in the one tip bubble. Main thread only.
class UIOpenVipLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_openvip.ccbi";
    static constexpr const char* kClassName = "UIOpenVipLayer";
    static constexpr int kFontLabelTag = 101;

    ~UIOpenVipLayer() override;
    static UIOpenVipLayer* create();
    bool init() override;
    void onEnter() override;

    // The text of the reward tip of the tag; empty for a tag outside 1 to 14.
    static std::string tipText(int tag);
    // Whether the taken-pack list (",3,5,") names the level between two commas.
    static bool taken(const std::string& list, int level);

    void setRewardState();
    void onLookVipClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOpenVipClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOpenVip3Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onOpenVip5Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onOpenVip7Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onOpenVip10Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getRewardButton(int level) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void claim(int level);
    void openVipInfo();

    engine::RefPtr<engine::ControlButton> m_open;      // "m_pOpenButton"
    engine::RefPtr<engine::ControlButton> m_reward3;   // "m_pReward3Button"
    engine::RefPtr<engine::ControlButton> m_reward5;   // "m_pReward5Button"
    engine::RefPtr<engine::ControlButton> m_reward7;   // "m_pReward7Button"
    engine::RefPtr<engine::ControlButton> m_reward10;  // "m_pReward10Button"
};

class UIOpenVipLayerLoader : public engine::ClassLoader<UIOpenVipLayerLoader, UIOpenVipLayer, engine::LayerLoader> {};
