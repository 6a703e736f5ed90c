// The tip beside a player who is no friend (the add-friends lists): visit the club or ask for friendship.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "social/FriendsTipBase.h"

// Read from "tips_FriendsOfOther.ccbi" (layout class "TipsFriendsOfOtherLayer") into the shared frame's content.
class FriendsOfOtherTip : public FriendsTipBase {
public:
    static constexpr const char* kLayoutFile = "tips_FriendsOfOther.ccbi";
    static constexpr const char* kClassName = "TipsFriendsOfOtherLayer";

    static FriendsOfOtherTip* create();

    void setNeighbor(Neighbor* player);
    // With true the guide arrow points at the add-friend button; the flag does not stay set.
    void setTask(bool task);

    // Closes the tip and visits the player's club.
    void on_btn_VisitFriend(engine::Ref* sender, engine::ControlEvent event);
    // Closes the tip and asks the player for friendship, with the origin the player was found by.
    void on_btn_AddFriend(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getPlaceLabel() const { return m_place.get(); }
    engine::LabelTTF* getSignLabel() const { return m_sign.get(); }
    engine::Sprite* getVipSprite() const { return m_vip.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;   // "lab_FriendName"
    engine::RefPtr<engine::LabelTTF> m_level;  // "lab_FriendLV"
    engine::RefPtr<engine::LabelTTF> m_place;  // "lab_FriendPlace"
    engine::RefPtr<engine::LabelTTF> m_sign;   // "lab_FriendSignText"
    engine::RefPtr<engine::Sprite> m_vip;      // "img_FriendVip"
    bool m_task = false;
};

class FriendsOfOtherTipLoader
    : public engine::ClassLoader<FriendsOfOtherTipLoader, FriendsOfOtherTip, engine::LayerLoader> {};
