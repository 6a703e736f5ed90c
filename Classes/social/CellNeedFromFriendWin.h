// One friend's cell of the ask-for-a-drink-material window; a tap chooses that friend.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "cell_WineNeedFromFriend.ccbi" (layout class "CellWineNeedFromFriendLayer"); its tag is the
// friend's id. A tap posts "DISCARD_SELECT" with that id (every other cell drops its mark), then shows its
// own mark and posts "CELL_FRIEND_SELECT" with its friend. Holds the friend it shows.
class CellNeedFromFriendWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_WineNeedFromFriend.ccbi";
    static constexpr const char* kClassName = "CellWineNeedFromFriendLayer";

    ~CellNeedFromFriendWin() override;
    static CellNeedFromFriendWin* create();
    // Observes "DISCARD_SELECT"; the mark is hidden.
    void onEnter() override;

    // Tag, "LV:%d", name and head of the friend.
    void setNeighbor(Neighbor* neighbor);
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    void on_btn_FriendCell(engine::Ref* sender, engine::ControlEvent event);
    // The mark shows and "CELL_FRIEND_SELECT" is posted with the friend.
    void select();
    // "DISCARD_SELECT" (an id as text): the mark hides unless the id is this cell's.
    void discardSelect(engine::Ref* idText);

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_level;  // "lab_FriendInfo"
    engine::RefPtr<engine::LabelTTF> m_name;   // "lab_FriendName"
    engine::RefPtr<engine::Sprite> m_head;     // "img_FriendHeadPic"
    engine::RefPtr<engine::Sprite> m_choose;   // "img_ItemChoose"
    engine::RefPtr<Neighbor> m_neighbor;
};

class CellNeedFromFriendWinLoader
    : public engine::ClassLoader<CellNeedFromFriendWinLoader, CellNeedFromFriendWin, engine::LayerLoader> {};
