// The older add-friends window, the shared frame's content opened by the friends window's add cell.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/FriendGrid.h"
#include "social/FriendSourceButtons.h"

namespace engine {
class ControlButton;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "frm_FriendsAdd.ccbi" (layout class "FriendsAddLayer"). Three source tabs (recommended,
// nearby, phone contacts) over a grid of players who are no friends, the sex filter and the add-by-name
// box. A tab's answer fills the grid twelve cells at once and twelve more every 0.5 s; an answer for a tab
// that is no longer shown is ignored.
class AddFriendsWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "frm_FriendsAdd.ccbi";
    static constexpr const char* kClassName = "FriendsAddLayer";
    // Tabs: none yet, recommended, nearby, phone contacts. Filters: all, men (gender 1), women (gender 0).
    enum menuType { kNoTab = 0, kRecommended = 1, kNearby = 2, kPhone = 3 };
    enum selectType { kAll = 1, kMen = 2, kWomen = 3 };

    AddFriendsWin();
    ~AddFriendsWin() override;
    static AddFriendsWin* create();
    // Observes "Recommend_Friend_Message" and "SearchFriend_Neighboring".
    bool init() override;
    // The recommended tab, then the batches every 0.5 s.
    void onEnter() override;
    // The guide arrow of the grid goes.
    void onExit() override;

    void on_btn_Recommend(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_SearchNear(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_ImportFromPhone(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_All(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Man(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Woman(engine::Ref* sender, engine::ControlEvent event);
    // The add-by-name box over this window.
    void on_btn_AddSureFriend(engine::Ref* sender, engine::ControlEvent event);

    // A tab other than the current one: its button marks it (disabled), the grid empties, the filter goes
    // back to all and the tab's players are asked for. Leaving the recommended or nearby tab gives its
    // button back; the phone tab's button stays disabled once pressed.
    void selectMenuEvent(int tab, engine::ControlButton* button);
    // A filter other than the current one filters the last answer again, without a request.
    void selectTypeEvent(engine::ControlButton* button, int filter);
    // Empties the grid.
    void clear();
    // Asks for the current tab's players (recommended or nearby; the phone tab asks for nothing) and drops
    // the last answer.
    void preloading();
    // "Recommend_Friend_Message" and "SearchFriend_Neighboring" (an array of Neighbor): taken only while
    // their tab is shown.
    void loadFriendsOk(engine::Ref* players);
    void loadNearFriendsOk(engine::Ref* players);
    // The last answer, filtered, laid out from its first batch.
    void refresh();
    // Lays out the next batch of cells.
    void loadFriends(float dt = 0);

    // Set by the add cell in task mode: the first recommended player carries the guide arrow.
    void setTask(bool task) { m_task = task; }
    bool isTask() const { return m_task; }

    int getMenuType() const { return m_menuType; }
    int getSelectType() const { return m_selectType; }
    engine::ScrollView* getList() const { return m_list.get(); }
    engine::ControlButton* getRecommendButton() const { return m_sources.recommend.get(); }
    engine::ControlButton* getNearbyButton() const { return m_nearby.get(); }
    engine::ControlButton* getPhoneButton() const { return m_sources.phone.get(); }
    engine::ControlButton* getAllButton() const { return m_all.get(); }
    engine::ControlButton* getManButton() const { return m_man.get(); }
    engine::ControlButton* getWomanButton() const { return m_woman.get(); }
    const FriendGrid& getGrid() const { return m_grid; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* makeCell(int i);
    void markFilter(engine::Node* button);
    void takeAnswer(int tab, engine::Ref* players);

    engine::RefPtr<engine::ScrollView> m_list;       // "scr_FriendAddArea"
    engine::RefPtr<engine::Sprite> m_filterMark;     // "img_MenuChoose"
    FriendSourceButtons m_sources;                   // "btn_Recommend", "btn_ImportFromPhone"
    engine::RefPtr<engine::ControlButton> m_nearby;  // "btn_SearchNear"
    engine::RefPtr<engine::ControlButton> m_byName;  // "btn_AddSureFriend"
    engine::RefPtr<engine::ControlButton> m_all;     // "btn_All"
    engine::RefPtr<engine::ControlButton> m_man;     // "btn_Man"
    engine::RefPtr<engine::ControlButton> m_woman;   // "btn_Woman"
    int m_menuType = kNoTab;
    int m_selectType = kAll;
    engine::RefPtr<engine::Array> m_lastReply;
    engine::RefPtr<engine::Array> m_shown;
    FriendGrid m_grid;
    int m_taskCell = -1;  // the cell that carries the task, once shown
    bool m_task = false;
};

class AddFriendsWinLoader : public engine::ClassLoader<AddFriendsWinLoader, AddFriendsWin, engine::LayerLoader> {};
