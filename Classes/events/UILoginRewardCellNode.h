// One day cell of the consecutive-login rewards window.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class LoginRewardConfig;

// Read from "denglu_jiangli_cell.ccbi" (layout class "UILoginRewardCellNode").
class UILoginRewardCellNode : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "denglu_jiangli_cell.ccbi";
    static constexpr const char* kClassName = "UILoginRewardCellNode";

    static UILoginRewardCellNode* create();

    // The row's day, amount, name and icon; the focus shows on the player's login day.
    void initInfo(const LoginRewardConfig* row);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::Sprite* getFocus() const { return m_focus.get(); }
    engine::LabelTTF* getDayLabel() const { return m_day.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }

private:
    engine::RefPtr<engine::Sprite> m_focus;
    engine::RefPtr<engine::LabelTTF> m_day;
    engine::RefPtr<engine::LabelTTF> m_count;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::Sprite> m_icon;
};

class UILoginRewardCellNodeLoader
    : public engine::ClassLoader<UILoginRewardCellNodeLoader, UILoginRewardCellNode, engine::LayerLoader> {};
