// One friend's head in the visiting overlay's strip; a tap visits that friend's club.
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

// Read from "cell_FriendHomeHead.ccbi" (layout class "CellFriendHomeHeadLayer"). Holds the friend it shows.
class ViewFriendHomeCell : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_FriendHomeHead.ccbi";
    static constexpr const char* kClassName = "CellFriendHomeHeadLayer";

    static ViewFriendHomeCell* create();
    using engine::Layer::init;
    // Level "%d", the name (red for a VIP), the head picture and the visited mark of the friend.
    void init(Neighbor* neighbor);
    Neighbor* getNeighbor() const { return m_neighbor.get(); }

    // "on_btn_HeadBack": the friend's club replaces the one on screen.
    void onGoFriendHomeBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getVisitedMark() const { return m_visited.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_visited;  // "img_HadVisited"
    engine::RefPtr<engine::LabelTTF> m_level;  // "lab_FriendLV"
    engine::RefPtr<engine::Sprite> m_head;     // "img_FriendHeadPic"
    engine::RefPtr<engine::LabelTTF> m_name;   // "lab_FriendName"
    engine::RefPtr<Neighbor> m_neighbor;
};

class ViewFriendHomeCellLoader
    : public engine::ClassLoader<ViewFriendHomeCellLoader, ViewFriendHomeCell, engine::LayerLoader> {};
