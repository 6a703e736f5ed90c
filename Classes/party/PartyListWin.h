// The older party list window, inside the shared frame: tabs, search, quick join, the create box and one row a party.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyListPanel.h"
#include "party/PartyRows.h"

namespace engine {
class Array;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "frm_PartyList.ccbi" (layout class "PartyListLayer"). Rows are a sixth of the view high, at
// least four of them, 820 wide, the first at the top; "img_DownTagLeft" shows while rows lie below the view.
class PartyListWin : public PartyListPanel, public engine::EditBoxDelegate, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_PartyList.ccbi";
    static constexpr const char* kClassName = "PartyListLayer";
    static constexpr const char* kRowFile = "cell_PartyListItem.ccbi";
    static constexpr const char* kCreateFile = "hint_PartyCreate.ccbi";
    static constexpr int kHelpPage = 9;
    static constexpr PartyRowsLook kRows{kRowFile, 6, 4, 820, 100};
    enum PartyType { kAll = 1, kFriends = 2, kSameCity = 3 };

    // Help page 9, the frame's help button and animation; the party service's list receiver.
    PartyListWin();
    static PartyListWin* create();
    // The search field, the first tab, the scroll delegate and the per-frame mark update.
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;
    void update(float dt) override;

    // Moves the highlight to the button (when given) and asks for that list.
    void menuChoose(engine::Ref* button, int type);
    void loadParty(engine::Array* parties) override;
    void createPartyCell(engine::Array* parties);

    void on_btn_All(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_FriendParty(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_SameCityParty(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_SearchID(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_CreateParty(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_QuickJoinParty(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::Sprite* getMoreMark() const { return m_moreMark.get(); }
    engine::Sprite* getTabMark() const { return m_tabMark.get(); }
    engine::EditBox* getSearchBox() const { return m_search.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    void bindOwn(MemberBindings& table) override;

    engine::RefPtr<engine::Sprite> m_tabMark;        // "img_MenuChoose"
    engine::RefPtr<engine::LabelTTF> m_searchLabel;  // "lab_InputText"
    engine::RefPtr<engine::Sprite> m_moreMark;       // "img_DownTagLeft"
    engine::RefPtr<engine::EditBox> m_search;
};

class PartyListWinLoader : public engine::ClassLoader<PartyListWinLoader, PartyListWin, engine::LayerLoader> {};
