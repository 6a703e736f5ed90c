// The carnival panel of the activity window: the login day's three tasks, their rewards and the day's final reward.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "huodong2_jianianhua.ccbi" (layout class "UICarnivalLayer") as tab 4's panel once the states
// arrive. The day is the login-day count (day 7's row from the eighth day on, though the window opens the
// panel only before it); the row's lists give rewards A, B, C (first entries) and final rewards A and B
// (the fourth list's first two). A reward the row lacks leaves its slot as the layout made it.
class UICarnivalLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_jianianhua.ccbi";
    static constexpr const char* kClassName = "UICarnivalLayer";
    static constexpr int kTipHolderTag = 101;

    ~UICarnivalLayer() override;
    static UICarnivalLayer* create();
    bool init() override;
    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The states of "1" to "4" (0 not earned, 1 claimable, 2 claimed); nothing without a dictionary.
    void setRewardState(engine::Dictionary* states);
    // Shows the tip bubble with the text at the child n of the child tagged 101.
    void showTips(const std::string& text, int index);

    void onARewardBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBRewardBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCRewardBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onFinalRewardBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtn1Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtn2Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtn3Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtn4Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtn5Clicked(engine::Ref* sender, engine::ControlEvent event);

    // Claim buttons and marks: 0 to 2 tasks A to C, 3 the final reward.
    engine::ControlButton* getClaimButton(int i) const { return i >= 0 && i < 4 ? m_buttons[i].get() : nullptr; }
    engine::Sprite* getClaimedMark(int i) const { return i >= 0 && i < 4 ? m_marks[i].get() : nullptr; }
    // Rewards: 0 to 2 A to C, 3 and 4 final A and B.
    engine::LabelTTF* getRewardCount(int i) const { return i >= 0 && i < 5 ? m_counts[i].get() : nullptr; }
    engine::LabelTTF* getTaskLabel(int i) const { return i >= 0 && i < 3 ? m_tasks[i].get() : nullptr; }
    const std::string& getRewardCode(int i) const { return m_codes[i]; }

private:
    void claim(int number, engine::Ref* sender);
    void tip(int n);

    std::array<engine::RefPtr<engine::Sprite>, 5> m_pictures;  // A, B, C, final A, final B
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_tasks;
    std::array<engine::RefPtr<engine::Sprite>, 4> m_marks;
    std::array<engine::RefPtr<engine::LabelTTF>, 5> m_counts;
    std::array<engine::RefPtr<engine::ControlButton>, 4> m_buttons;
    std::array<std::string, 5> m_codes;
};

class UICarnivalLayerLoader : public engine::ClassLoader<UICarnivalLayerLoader, UICarnivalLayer, engine::LayerLoader> {
};
