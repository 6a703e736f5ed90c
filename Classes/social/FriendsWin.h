// The older friends window: the player's friends as a grid in the shared frame; opened from the feature menu.
#pragma once

#include <set>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/FriendGrid.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine
class AddFriendListItem;
class CellFriendListItemWin;

// Read from "frm_Friends.ccbi" (layout class "FriendsLayer"). The add cell comes first, then one cell per
// friend of the chosen filter in the friend table's order, twelve cells at once and twelve more every 0.5 s.
// Only the cells near the view are built; the others as they scroll in.
class FriendsWin : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "frm_Friends.ccbi";
    static constexpr const char* kClassName = "FriendsLayer";
    static constexpr int kHelpPage = 4;
    // Filters: none chosen yet, all, men (gender 1), women (gender 0).
    enum selectType { kNone = 0, kAll = 1, kMen = 2, kWomen = 3 };

    // Help page 4 and the frame's help button; the frame's "Default Timeline" plays again.
    FriendsWin();
    ~FriendsWin() override;
    static FriendsWin* create();
    // Observes "FIRENDS_DELETE_OK".
    bool init() override;
    // All friends, then the batches every 0.5 s.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The frame's help button goes, and the guide arrow of the list.
    void onExit() override;

    void on_btn_All(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Man(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Woman(engine::Ref* sender, engine::ControlEvent event);

    // A filter other than the current one rebuilds the grid from the friend table.
    void preloading(int type);
    // Lays out the next batch of cells.
    void loadFriends(float dt = 0);
    // "FIRENDS_DELETE_OK" (the friend id as text): that friend's cell shows it is deleted.
    void delFriendCallBack(engine::Ref* idText);
    // With true the add cell carries the guide arrow and opens the add-friends window in task mode.
    void setTask(bool task);

    int getSelectType() const { return m_selectType; }
    engine::ScrollView* getList() const { return m_list.get(); }
    engine::Array* getShownFriends() const { return m_shown.get(); }
    const FriendGrid& getGrid() const { return m_grid; }
    // Among the cells built now.
    AddFriendListItem* addCell() const;
    CellFriendListItemWin* friendCell(int id) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void markFilter(engine::Ref* button);
    engine::Node* makeCell(int i);

    engine::RefPtr<engine::ScrollView> m_list;    // "scr_ItemArea"
    engine::RefPtr<engine::Sprite> m_filterMark;  // "img_MenuChoose"
    engine::RefPtr<engine::Array> m_shown;
    FriendGrid m_grid;
    std::set<int> m_deleted;  // friends deleted while the window is open
    int m_selectType = kNone;
    bool m_task = false;
};

class FriendsWinLoader : public engine::ClassLoader<FriendsWinLoader, FriendsWin, engine::LayerLoader> {};
