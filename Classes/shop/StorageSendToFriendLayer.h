// The depot's gift page: one unit of a material to a chosen friend; opened from the depot's material tip.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "frm_DepotSendToFriend.ccbi" (class "DepotSendToFriendLayer") as a page of the shared frame
// over the depot; its user object is the gift's row (ItemConfig, or FashionConfig for an outfit). The
// friends other than the built-in ones, four to a row; the send button is off until one is chosen, and
// the page stays after a send. Main thread only.
class StorageSendToFriendLayer : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr int kFixedCount = 12;

    StorageSendToFriendLayer();
    ~StorageSendToFriendLayer() override;
    static StorageSendToFriendLayer* create();
    static StorageSendToFriendLayer* curStorageSendToFriendLayer();
    void onEnter() override;

    // Either part may be null, which leaves it as it is.
    void InitMenu(const char* iconFrame, const char* name);
    void InitItemCell();
    void friendSelected(engine::Ref* object);
    void on_btn_SendToFriend(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getSendButton() const { return m_send.get(); }
    engine::ScrollView* getFriendArea() const { return m_friends.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_icon;         // "img_ItemIcon"
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_MaterialName"
    engine::RefPtr<engine::ScrollView> m_friends;  // "scr_FriendArea"
    engine::RefPtr<engine::ControlButton> m_send;  // "btn_SendToFriend"
};

class StorageSendToFriendLayerLoader
    : public engine::ClassLoader<StorageSendToFriendLayerLoader, StorageSendToFriendLayer, engine::LayerLoader> {};
