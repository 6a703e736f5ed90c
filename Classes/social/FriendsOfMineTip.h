// The tip beside a friend's cell: delete the friend, leave a message, visit the friend's club.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "social/FriendsTipBase.h"

namespace engine {
class ControlButton;
}

// Read from "tips_FriendsOfMine.ccbi" (layout class "TipsFriendsOfMineLayer") into the shared frame's content.
class FriendsOfMineTip : public FriendsTipBase {
public:
    static constexpr const char* kLayoutFile = "tips_FriendsOfMine.ccbi";
    static constexpr const char* kClassName = "TipsFriendsOfMineLayer";
    static constexpr const char* kDeleteText = "是否删除好友？";

    static FriendsOfMineTip* create();

    // The friend's lines; a built-in friend (id 100 or less) cannot be deleted or written to, and without
    // buttons (an information-only tip) all three are hidden and disabled.
    void setNeighbor(Neighbor* player, bool withButtons);

    // Asks before deleting; OK posts "FIRENDS_DELETE_OK" with the id. The tip closes.
    void on_btn_DelFriend(engine::Ref* sender, engine::ControlEvent event);
    // Opens the leave-a-message box on the shared frame for the friend; the tip closes.
    void on_btn_SendMsg(engine::Ref* sender, engine::ControlEvent event);
    // Closes the tip and visits the friend's club.
    void on_btn_VisitFriend(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getPlaceLabel() const { return m_place.get(); }
    engine::LabelTTF* getSignLabel() const { return m_sign.get(); }
    engine::Sprite* getVipSprite() const { return m_vip.get(); }
    engine::ControlButton* getDeleteButton() const { return m_delete.get(); }
    engine::ControlButton* getMessageButton() const { return m_message.get(); }
    engine::ControlButton* getVisitButton() const { return m_visit.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;          // "lab_FriendName"
    engine::RefPtr<engine::LabelTTF> m_level;         // "lab_FriendLV"
    engine::RefPtr<engine::LabelTTF> m_place;         // "lab_FriendPlace"
    engine::RefPtr<engine::Sprite> m_vip;             // "img_FriendVip"
    engine::RefPtr<engine::LabelTTF> m_sign;          // "lab_FriendSignText"
    engine::RefPtr<engine::ControlButton> m_delete;   // "btn_DelFriend"
    engine::RefPtr<engine::ControlButton> m_message;  // "btn_SendMsg"
    engine::RefPtr<engine::ControlButton> m_visit;    // "btn_VisitFriend"
};

class FriendsOfMineTipLoader
    : public engine::ClassLoader<FriendsOfMineTipLoader, FriendsOfMineTip, engine::LayerLoader> {};
