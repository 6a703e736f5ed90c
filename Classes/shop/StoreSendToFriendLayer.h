// The older store's gift window: the chosen goods above a grid of friends, sent as a gift letter.
#pragma once

#include <string>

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

// Read from "frm_StoreSendToFriend.ccbi" (class "StoreSendToFriendLayer") as the content of the shared
// frame; its user object is the goods row (ItemConfig or FashionConfig). The send button is off until a
// friend is chosen. Main thread only; one gift window at a time.
class StoreSendToFriendLayer : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_StoreSendToFriend.ccbi";
    static constexpr const char* kClassName = "StoreSendToFriendLayer";
    // Up to this many friends the grid does not scroll.
    static constexpr int kFixedCount = 12;

    StoreSendToFriendLayer();
    ~StoreSendToFriendLayer() override;
    static StoreSendToFriendLayer* create();
    static StoreSendToFriendLayer* curStoreSendToFriendLayer();
    void onEnter() override;

    void InitMenu(const std::string& iconFrame, const std::string& goodsName);
    // The friends other than the built-in ones, four to a row, three rows to the view.
    void InitItemCell();
    void friendSelected(engine::Ref* object);
    void on_btn_SendToFriend(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getSendButton() const { return m_send.get(); }
    engine::ScrollView* getFriendArea() const { return m_friends.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // Back to the previous content of the frame, and this window gone.
    void leave();

    engine::RefPtr<engine::Sprite> m_icon;         // "img_ItemIcon"
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_ItemName"
    engine::RefPtr<engine::ScrollView> m_friends;  // "scr_FriendArea"
    engine::RefPtr<engine::ControlButton> m_send;  // "btn_SendToFriend"
};

class StoreSendToFriendLayerLoader
    : public engine::ClassLoader<StoreSendToFriendLayerLoader, StoreSendToFriendLayer, engine::LayerLoader> {};
