// The older ranking window, inside the shared frame: four tabs, ten rows a view, the chosen player's head and actions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/widgets/ShownRows.h"
#include "social/RankingChooser.h"

class Rank;
namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "frm_Ranking.ccbi" (layout class "RankingLayer"). Types: 0 luxury, 1 level, 3 popularity, 4 charm.
// An answer for another type than the tab now chosen is left alone. The own place outside 1 to 1000 is drawn
// ".1000" by the number map, whose first glyph stands for '.'.
class RankingLayer : public BaseWin, public RankingChooser {
public:
    static constexpr int kHelpPage = 7;
    static constexpr int kRowsPerView = 10;
    static constexpr int kPositionTag = 123456;
    static constexpr const char* kRowFile = "cell_RankingListItem.ccbi";

    // Help page 7, the frame's help button and animation; observes "RANKING_DATA_OK".
    RankingLayer();
    ~RankingLayer() override;
    static RankingLayer* create();
    // Keeps the head's scale, then the luxury tab.
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;

    void GetRanks(int type);
    void GetRanksCallBack(engine::Ref* answer);
    void UpdateInfo(const std::string* head, const std::string* position);
    void chooseRank(Rank* entry) override;

    void on_btn_Luxurious(engine::Ref*, engine::ControlEvent);
    void on_btn_Level(engine::Ref*, engine::ControlEvent);
    void on_btn_Popularity(engine::Ref*, engine::ControlEvent);
    void on_btn_Charm(engine::Ref*, engine::ControlEvent);
    void on_btn_VisitRanker(engine::Ref*, engine::ControlEvent);
    void on_btn_AddRanker(engine::Ref*, engine::ControlEvent);
    void on_btn_ViewRanker(engine::Ref*, engine::ControlEvent);

    int getType() const { return m_type; }
    Rank* getSelected() const { return m_selected; }
    engine::ScrollView* getList() const { return m_list.get(); }
    engine::Sprite* getMoreMark() const { return m_more.get(); }
    engine::Sprite* getTitle() const { return m_title.get(); }
    engine::ControlButton* getButton(const char* member) const;
    // The own-place text drawn by the number map, or "" when none is drawn.
    std::string positionShown() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    Rank* m_selected = nullptr;                   // an entry of the shown list
    std::vector<engine::RefPtr<Rank>> m_entries;  // the shown list
    ShownRows m_rows;
    engine::RefPtr<engine::Sprite> m_head;            // "img_HeadPic"
    engine::RefPtr<engine::LabelTTF> m_position;      // "lab_RankPosition"
    engine::RefPtr<engine::Sprite> m_title;           // "img_RankOptionTitle"
    engine::RefPtr<engine::ScrollView> m_list;        // "scr_EventContentArea"
    engine::RefPtr<engine::ControlButton> m_tabs[4];  // "btn_Luxurious", "btn_Level", "btn_Popularity", "btn_Charm"
    engine::RefPtr<engine::ControlButton> m_visit;    // "btn_VisitRanker"
    engine::RefPtr<engine::ControlButton> m_add;      // "btn_AddRanker"
    engine::RefPtr<engine::ControlButton> m_view;     // "btn_ViewRanker"
    engine::RefPtr<engine::Sprite> m_more;            // "img_DownTagLeft"
    float m_headScale = 1;
    int m_type = -1;
};

class RankingLayerLoader : public engine::ClassLoader<RankingLayerLoader, RankingLayer, engine::LayerLoader> {};
