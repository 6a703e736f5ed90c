// One row of the older ranking list: badge, position, name and ranked value; a tap selects the player.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/widgets/RowLook.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine
class Rank;

// Read from "cell_RankingListItem.ccbi" (layout class "CellRankingListItemLayer"); its user data is its Rank.
class CellRankingListItemLayer : public BaseWin {
public:
    static constexpr const char* kClassName = "CellRankingListItemLayer";
    ~CellRankingListItemLayer() override;
    static CellRankingListItemLayer* create();

    // The badge for the first three places, then the three texts.
    void UpdateInfo(int position, const std::string& positionText, const std::string& name, const std::string& value);
    void on_btn_RankingListItem(engine::Ref* sender, engine::ControlEvent event);
    // Marks this row's button selected (disabled), the last one enabled again.
    void markSelected();
    // The row, read afresh or scrolled out and reused, shows the entry at that place (from 1): its texts, its
    // tap choosing that entry, and its button selected only when the entry is the chosen one.
    void showRank(int position, Rank* entry, bool selected);

    engine::Sprite* getBadge() const { return m_badge.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::LabelTTF* getValueLabel() const { return m_value.get(); }
    engine::LabelTTF* getPlaceLabel() const { return m_ranking.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    static engine::ControlButton* lastSelected();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_badge;          // "img_ChampionState"
    engine::RefPtr<engine::LabelTTF> m_ranking;      // "lab_Ranking"
    engine::RefPtr<engine::LabelTTF> m_name;         // "lab_PlayerName"
    engine::RefPtr<engine::LabelTTF> m_value;        // "lab_RankOptionValue"
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_RankingListItem"
    RowLook m_look;
};

class CellRankingListItemLayerLoader
    : public engine::ClassLoader<CellRankingListItemLayerLoader, CellRankingListItemLayer, engine::LayerLoader> {};
