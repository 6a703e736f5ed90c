// One friend's cell of the ask-for-an-outfit window; a tap chooses that friend.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "social/Neighbor.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CellNeedFromFriend;

// The window whose grid holds the cells: told of the cell a tap chose, so that it is the one choice.
class FriendChoice {
public:
    virtual ~FriendChoice() = default;
    virtual void choose(CellNeedFromFriend* cell) = 0;
};

// Read from "cell_ClothingNeedFromFriend.ccbi" (layout class "CellClothingNeedFromFriendLayer"). Holds the
// friend it shows.
class CellNeedFromFriend : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayoutFile = "cell_ClothingNeedFromFriend.ccbi";
    static constexpr const char* kClassName = "CellClothingNeedFromFriendLayer";

    static CellNeedFromFriend* create();

    // Not chosen; level "%d", name and head of the friend.
    void UpdateInfo(Neighbor* neighbor);
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    // A tap on a cell not chosen yet makes it the window's one choice; a tap on the chosen cell does nothing.
    void on_btn_FriendCell(engine::Ref* sender, engine::ControlEvent event);
    // The mark shows exactly when chosen (when the layout has one).
    void setChoose(bool chosen);
    bool isChosen() const { return m_chosen; }

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<Neighbor> m_neighbor;
    engine::RefPtr<engine::LabelTTF> m_level;  // "lab_FriendInfo"
    engine::RefPtr<engine::LabelTTF> m_name;   // "lab_FriendName"
    engine::RefPtr<engine::Sprite> m_head;     // "img_FriendHeadPic"
    engine::RefPtr<engine::Sprite> m_choose;   // "img_ItemChoose"
    bool m_chosen = false;
};

class CellNeedFromFriendLoader
    : public engine::ClassLoader<CellNeedFromFriendLoader, CellNeedFromFriend, engine::LayerLoader> {};
