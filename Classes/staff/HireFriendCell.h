// One friend or assistant in the hire picker's friend tab; the live picker lays it out.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "cell_HireFriend.ccbi" (layout class "CellHireFriendLayer") into the picker's list.
class HireFriendCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_HireFriend.ccbi";
    static constexpr const char* kClassName = "CellHireFriendLayer";
    static constexpr const char* kHireNotification = "hire_select_friend_callback";
    static constexpr const char* kHireFormat = "老板～确定要雇佣您的好友[%s]担当夜店%s吗?";

    static HireFriendCell* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Shows the friend: nickname, level, and its second head picture at the sprite's own scale.
    void createFriendItem(Neighbor* person);
    // Touch down notes where the list stood, touch up inside asks to hire unless the list was dragged.
    void on_btn_HireFriendCell(engine::Ref* sender, engine::ControlEvent event);

    Neighbor* getFriend() const { return m_friend.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }
    engine::Sprite* getHead() const { return m_head.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }

private:
    engine::RefPtr<engine::Sprite> m_choose;         // "img_ItemChoose"
    engine::RefPtr<engine::Sprite> m_head;           // "img_FriendHeadPic"
    engine::RefPtr<engine::LabelTTF> m_name;         // "lab_FriendName"
    engine::RefPtr<engine::LabelTTF> m_info;         // "lab_FriendInfo"
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_HireFriendCell"
    // Held: a friend-list reply rebuilds the table while the picker is open.
    engine::RefPtr<Neighbor> m_friend;
};

class HireFriendCellLoader : public engine::ClassLoader<HireFriendCellLoader, HireFriendCell, engine::LayerLoader> {};
