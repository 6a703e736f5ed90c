// The newer join list: four tabs (all, hot, friends, same city), the city and room-name searches, one row a party.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party/PartyListPanel.h"
#include "party/PartyRows.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine
class CursorTextField;

// Read from "paidui_join.ccbi" (layout class "UIPartyJoinLayer"), the party window's content (tag 100). Rows
// are a quarter of the view high, at least four, 820 wide, the first at the top; the hot tab joins at once.
class UIPartyJoinLayer : public PartyListPanel, public engine::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "UIPartyJoinLayer";
    static constexpr const char* kRowFile = "paidui_joinBar.ccbi";
    static constexpr int kTag = 100;
    static constexpr PartyRowsLook kRows{kRowFile, 4, 4, 820, 100};
    static constexpr int kTouchPriority = 1;

    // The party service's list receiver; observes the city picker.
    UIPartyJoinLayer();
    ~UIPartyJoinLayer() override;
    static UIPartyJoinLayer* create();
    // Asks for all parties, selects the first tab, places the tab bar and adds the room-name field.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void loadParty(engine::Array* parties) override;
    void createPartyCell(engine::Array* parties);
    void addExtendWidget();
    void setCity(engine::Ref* city);
    void cityCancel(engine::Ref* unused);

    void onPartyOfAllClicked(engine::Ref* sender, engine::ControlEvent event);
    void onHotPartyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onFriendPartyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onThemePartyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCityBtn(engine::Ref* sender, engine::ControlEvent event);
    void onRoomSearchClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getSelectedTab() const { return m_selected.get(); }
    engine::ControlButton* getTab(int index) const;
    engine::LabelTTF* getCityLabel() const { return m_city.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    void bindOwn(MemberBindings& table) override;
    void select(engine::ControlButton* tab);

    engine::RefPtr<engine::LabelTTF> m_city;          // "cityTTF"
    engine::RefPtr<engine::LabelTTF> m_roomLabel;     // "roomTTF"
    engine::RefPtr<engine::Sprite> m_menuBar;         // "menuBar"
    engine::RefPtr<engine::Sprite> m_citySearch;      // "citySearch"
    engine::RefPtr<engine::ControlButton> m_tabs[4];  // "selectParty1" to "selectParty4"
    engine::RefPtr<engine::ControlButton> m_selected;
    engine::RefPtr<CursorTextField> m_room;
};

class UIPartyJoinLayerLoader
    : public engine::ClassLoader<UIPartyJoinLayerLoader, UIPartyJoinLayer, engine::LayerLoader> {};
