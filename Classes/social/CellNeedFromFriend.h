// One friend cell of the outfit ask-friends window; a tap makes it the window's one choice.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class Neighbor;

// Read from "cell_ClothingNeedFromFriend.ccbi" (class "CellClothingNeedFromFriendLayer"); it holds its
// friend and finds its window among its ancestors. Main thread only.
class CellNeedFromFriend : public BaseWin {
public:
    static CellNeedFromFriend* create();

    void UpdateInfo(Neighbor* neighbor);
    void setChoose(bool chosen);
    bool isChosen() const { return m_chosen; }
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    void on_btn_FriendCell(engine::Ref* sender, engine::ControlEvent event);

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
