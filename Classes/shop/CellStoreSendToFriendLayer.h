// One friend cell of the store's and the depot's gift windows.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "cell_StoreSendToFriend.ccbi" (class "CellStoreSendToFriendLayer"); its user object is the
// friend's Neighbor record. A tap chooses it and posts "store_cell_friend_select". Main thread only.
class CellStoreSendToFriendLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_StoreSendToFriend.ccbi";
    static constexpr const char* kClassName = "CellStoreSendToFriendLayer";
    static constexpr const char* kSelectNotification = "store_cell_friend_select";

    ~CellStoreSendToFriendLayer() override;
    static CellStoreSendToFriendLayer* create();
    // The chosen friend cell, or null; any friend cell going clears it.
    static CellStoreSendToFriendLayer* curCellStoreSendToFriendLayer();
    // Fills a gift window's list with a cell per friend who is not a system account, four a row and three
    // rows a view; a list of at most fixedCount friends does not scroll.
    static void fillFriends(engine::ScrollView* list, int fixedCount);

    void UpdateInfo(int level, const std::string& head, const std::string& nickName);
    void on_btn_FriendCell(engine::Ref* sender, engine::ControlEvent event);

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
};

class CellStoreSendToFriendLayerLoader
    : public engine::ClassLoader<CellStoreSendToFriendLayerLoader, CellStoreSendToFriendLayer, engine::LayerLoader> {};
