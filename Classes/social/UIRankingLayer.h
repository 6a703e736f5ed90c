// The newer ranking window: five tabs, seven bars a view, the chosen player's head and figure, the own place and gap.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/RankingBarHolder.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine
class Rank;

// Read from "ranking.ccbi" (layout class "UIRankingLayer") on the club scene; modal at priority 1. Tabs 1 to 5
// ask for the types 0 luxury, 1 level, 2 coins, 3 popularity, 4 charm; an answer asked for another tab than
// the one now chosen is left alone. Tags: 301 the wait indicator, 1 the figure beside "posNode".
class UIRankingLayer : public BaseWin, public RankingBarHolder {
public:
    static constexpr const char* kLayoutFile = "ranking.ccbi";
    static constexpr const char* kClassName = "UIRankingLayer";
    static constexpr int kRowsPerView = 7;
    static constexpr int kWaitTag = 301;
    static constexpr int kFigureTag = 1;
    static constexpr int kTouchPriority = 1;

    // The chosen tab, 1 to 5; 0 after init.
    static int select_menu;

    // Observes "RANKING_DATA_OK".
    UIRankingLayer();
    // Drops the "phb" and "ckbutton" sheets' textures.
    ~UIRankingLayer() override;
    static UIRankingLayer* create();
    bool init() override;
    // The first tab and the own head.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void selectMenu(int tab);
    void loadingRankingData();
    void loadRankingDataOk(engine::Ref* answer);
    void setRankingData();
    void selectRank(int row) override;
    void resetRankUser();

    void onCloseButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu1ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu2ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu3ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu4ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu5ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onLookButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAddFriendButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onVisitButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    int getSelection() const { return m_selection; }
    Rank* getSelected() const { return m_selected.get(); }
    engine::ScrollView* getList() const { return m_list.get(); }
    // A bound button by its layout name ("menu1" ... "addBtn"), or null.
    engine::ControlButton* getButton(const char* member) const;
    // A bound label's text by its layout name ("rankTTF", "nameTTF", "needTTF"), or "".
    std::string textOf(const char* member) const;
    // A bound sprite by its layout name ("icon1", "icon2", "rankIcon", "needIcon", "needImg"), or null.
    engine::Sprite* getSprite(const char* member) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    int count() const;
    void pressTab(engine::Ref* sender, int tab);

    engine::RefPtr<engine::ScrollView> m_list;         // "scrollview"
    engine::RefPtr<engine::ControlButton> m_menus[5];  // "menu1" to "menu5"
    engine::RefPtr<engine::ControlButton> m_info;      // "infoBtn"
    engine::RefPtr<engine::ControlButton> m_visit;     // "visitBtn"
    engine::RefPtr<engine::ControlButton> m_add;       // "addBtn"
    engine::RefPtr<engine::Sprite> m_head;             // "icon1"
    engine::RefPtr<engine::Sprite> m_ownHead;          // "icon2"
    engine::RefPtr<engine::Sprite> m_rankIcon;         // "rankIcon"
    engine::RefPtr<engine::Sprite> m_needIcon;         // "needIcon"
    engine::RefPtr<engine::Sprite> m_needImg;          // "needImg"
    engine::RefPtr<engine::Node> m_posNode;            // "posNode"
    engine::RefPtr<engine::LabelTTF> m_rankText;       // "rankTTF"
    engine::RefPtr<engine::LabelTTF> m_nameText;       // "nameTTF"
    engine::RefPtr<engine::LabelTTF> m_needText;       // "needTTF"
    engine::RefPtr<engine::Sprite> m_rankBar;          // "rankBar"
    int m_selection = 1;
    engine::RefPtr<engine::Array> m_ranks;
    std::string m_position;
    std::string m_gap;
    engine::RefPtr<Rank> m_selected;
};

class UIRankingLayerLoader : public engine::ClassLoader<UIRankingLayerLoader, UIRankingLayer, engine::LayerLoader> {};
