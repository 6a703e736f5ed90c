// The ask-friends-for-a-drink-material window; opened from the older level-up tip's help buttons.
#pragma once

#include "data/ItemObj.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "frm_WineNeedFromFriend.ccbi" (layout class "WineNeedFromFriend") as the content of the shared
// frame. The wanted material over a grid of the player's real friends (ids above 100), twelve cells at
// once and twelve more every 0.2 s; the chosen friend ("CELL_FRIEND_SELECT") is asked for the material.
class WineNeedFromFriendWin : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr float kBatchInterval = 0.2f;

    ~WineNeedFromFriendWin() override;
    static WineNeedFromFriendWin* create();
    // Observes "CELL_FRIEND_SELECT", sizes the grid and lays out the first batch, then the rest every 0.2 s.
    void onEnter() override;

    // The wanted material: its picture ("%s.png" of its code) and its name; the ask button waits for a friend.
    void setItemObj(const ItemObj* item);
    // "CELL_FRIEND_SELECT" (a Neighbor): that friend is chosen and the ask button answers.
    void setNeighbor(engine::Ref* neighbor);
    // The chosen friend is asked for the material ("sendRequset", type 1); the button stays on for asking again.
    void on_btn_NeedFromFriend(engine::Ref* sender, engine::ControlEvent event);
    // The grid's size for the friends, from the first cell.
    void preLoadFriends();
    // Lays out the next batch of cells.
    void loadFriends(float dt = 0);

    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::ControlButton* getAskButton() const { return m_ask.get(); }
    engine::ScrollView* getList() const { return m_list.get(); }
    Neighbor* getChosen() const { return m_chosen.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_list;    // "scr_FriendArea"
    engine::RefPtr<engine::LabelTTF> m_name;      // "lab_ItemName"
    engine::RefPtr<engine::Sprite> m_icon;        // "img_ItemIcon"
    engine::RefPtr<engine::ControlButton> m_ask;  // "btn_NeedFromFriend"
    engine::RefPtr<ItemObj> m_item;               // held for its code only
    engine::RefPtr<Neighbor> m_chosen;
    engine::RefPtr<engine::Array> m_friends;
    int m_columnWidth = 0;
    int m_rowHeight = 0;
    int m_contentHeight = 0;
    int m_next = 0;
};

class WineNeedFromFriendWinLoader
    : public engine::ClassLoader<WineNeedFromFriendWinLoader, WineNeedFromFriendWin, engine::LayerLoader> {};
