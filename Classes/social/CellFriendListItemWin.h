// One player's cell of the older friends window's grid and of the add-friends lists.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/widgets/RowLook.h"
#include "shell/widgets/ShownRows.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "cell_FriendListItem.ccbi" (layout class "CellFriendListItemLayer"); its tag is the shown
// player's id. Holds the record it shows.
class CellFriendListItemWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_FriendListItem.ccbi";
    static constexpr const char* kClassName = "CellFriendListItemLayer";

    static CellFriendListItemWin* create();
    // A cell of the grid that scrolled out, else one read from its layout into the content node.
    static CellFriendListItemWin* spareOrRead(ShownRows& grid, engine::Node* content);
    // The selection mark is hidden whenever the cell enters the screen.
    void onEnter() override;

    // Level "%d", distance "%d米", name and head; mine: one of the player's friends. A cell reused for
    // another player looks as one read afresh first: not deleted, no task.
    void setNeighbor(Neighbor* player, bool mine);
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    bool isMine() const { return m_mine; }
    void setTask(bool task) { m_task = task; }
    bool isTask() const { return m_task; }
    // The deleted mark shows, the cell's timers stop and its button no longer answers; it stays in the grid.
    void deleted();

    // The guide arrow (tag 1000) among the node's children, never a cell of a player whose id is 1000;
    // null when none. Removing takes only the arrow away.
    static engine::Node* guideArrowIn(engine::Node* parent);
    static void removeGuideArrow(engine::Node* parent);

    // A tap (not a drag of the list) opens the player's tip in the shared frame's content.
    void on_btn_FriendCell(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getDistanceLabel() const { return m_distance.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getDeletedMark() const { return m_deleted.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }
    engine::ControlButton* getCellButton() const { return m_button.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_level;        // "lab_FriendLV"
    engine::RefPtr<engine::LabelTTF> m_distance;     // "lab_FriendDistance"
    engine::RefPtr<engine::LabelTTF> m_name;         // "lab_FriendName"
    engine::RefPtr<engine::Sprite> m_head;           // "img_FriendHeadPic"
    engine::RefPtr<engine::Sprite> m_deleted;        // "img_Deleted"
    engine::RefPtr<engine::Sprite> m_choose;         // "img_ItemChoose"
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_FriendCell"
    bool m_mine = false;
    engine::RefPtr<Neighbor> m_neighbor;
    bool m_task = false;
    RowLook m_look;
};

class CellFriendListItemWinLoader
    : public engine::ClassLoader<CellFriendListItemWinLoader, CellFriendListItemWin, engine::LayerLoader> {};
