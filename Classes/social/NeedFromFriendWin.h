// The ask-friends window of an outfit: the outfit above a grid of friends, one of whom is asked for it; opened from the wardrobe.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "social/NeedFromFriendChooser.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

class CellNeedFromFriend;
class FashionConfig;

// Read from "frm_ClothingNeedFromFriend.ccbi" (class "ClothingNeedFromFriendLayer") as a page of the shared
// frame. The friends other than the built-in ones, four to a row; one chosen at a time, asked with a
// letter of type 2. Main thread only.
class NeedFromFriendWin : public BaseWin, public engine::EditBoxDelegate, public NeedFromFriendChooser {
public:
    static constexpr const char* kCellLayoutFile = "cell_ClothingNeedFromFriend.ccbi";
    static constexpr const char* kCellClassName = "CellClothingNeedFromFriendLayer";
    static constexpr int kFixedCount = 12;

    static NeedFromFriendWin* create();

    // Nothing for a null row. Kind 1 (an outfit) shows its charm, any other its name.
    void InitMenu(FashionConfig* item, int kind);
    void InitItemCell();
    void setSelCell(CellNeedFromFriend* cell);
    void clearOldCellSell();
    // A cell was chosen: the earlier one is un-chosen and this one becomes the selection.
    void friendCellChosen(CellNeedFromFriend* cell) override;
    // "on_btn_NeedFromFriend": asks the chosen friend, or says to choose one; the window stays.
    void on_btn_SendToFriend(engine::Ref* sender, engine::ControlEvent event);

    CellNeedFromFriend* getSelectedCell() const { return m_selected; }
    FashionConfig* getItem() const { return m_item.get(); }
    engine::ScrollView* getFriendArea() const { return m_friends.get(); }
    engine::LabelTTF* getCharmLabel() const { return m_charm.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_view;         // "img_ClothingView"
    engine::RefPtr<engine::LabelTTF> m_charm;      // "lab_ClothingCharm"
    engine::RefPtr<engine::ScrollView> m_friends;  // "scr_FriendArea"
    int m_kind = 1;
    engine::RefPtr<FashionConfig> m_item;
    CellNeedFromFriend* m_selected = nullptr;  // a cell of the grid, which holds it
};

class NeedFromFriendWinLoader
    : public engine::ClassLoader<NeedFromFriendWinLoader, NeedFromFriendWin, engine::LayerLoader> {};
