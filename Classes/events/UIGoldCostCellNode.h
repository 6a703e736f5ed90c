// One level of the spending reward panel: its picture, its claim and the tips of its rewards.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "huodong2_leijixiaofei_jiangli.ccbi" (layout class "UIGoldCostCellNode"). Level i (0 to 6)
// needs 200, 500, 1000, 3000, 5000, 10000 or 30000 gold spent and may be claimed once (the player's
// "event2" list names the amounts claimed). Its tip buttons, tagged 0 to 5, describe its rewards.
class UIGoldCostCellNode : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_leijixiaofei_jiangli.ccbi";
    static constexpr const char* kClassName = "UIGoldCostCellNode";
    static constexpr int kLevels = 7;
    static constexpr int kTips = 6;
    static constexpr int kFontTag = 101;

    ~UIGoldCostCellNode() override;
    static UIGoldCostCellNode* create();
    bool init() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The gold a level needs and claims; 0 for another index.
    static int amountOf(int index);
    // The reward code of a level's tip button (tag 0 to 5); "" for an empty one.
    static std::string codeOf(int index, int tag);

    void initInfo(int index);
    void changeShowSprite(int index);
    // Enough gold spent and the level not yet claimed.
    bool isReward() const;
    std::string getTipsContent(int tag) const;
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getIndex() const { return m_index; }
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getShowSprite() const { return m_show.get(); }

private:
    engine::RefPtr<engine::Sprite> m_show;
    engine::RefPtr<engine::ControlButton> m_button;
    int m_index = 0;
};

class UIGoldCostCellNodeLoader
    : public engine::ClassLoader<UIGoldCostCellNodeLoader, UIGoldCostCellNode, engine::LayerLoader> {};
