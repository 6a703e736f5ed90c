// The ask-friends-for-an-outfit window, the shared frame's content opened by the wardrobe for an outfit.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "data/FashionConfig.h"
#include "social/CellNeedFromFriend.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "frm_ClothingNeedFromFriend.ccbi" (layout class "ClothingNeedFromFriendLayer"). The outfit's
// picture and charm over a grid of the player's real friends (ids above 100), four to a row; one chosen
// friend is asked for the outfit.
class NeedFromFriendWin : public engine::Layer,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::EditBoxDelegate,
                          public FriendChoice {
public:
    static constexpr const char* kLayoutFile = "frm_ClothingNeedFromFriend.ccbi";
    static constexpr const char* kClassName = "ClothingNeedFromFriendLayer";
    static constexpr const char* kNoFriendText = "老板!请至少选择一个好友";
    static constexpr const char* kCharmFormat = "魅力值 ：%d";

    static NeedFromFriendWin* create();

    // The outfit's picture ("%s.png" of its code) and, for kind 1, its charm, else its name. Null does nothing.
    void InitMenu(FashionConfig* item, int kind);
    // The grid of the real friends, run once by the opener.
    void InitItemCell();
    void setSelCell(CellNeedFromFriend* cell);
    // The chosen cell, if any, is chosen no longer.
    void clearOldCellSell();
    CellNeedFromFriend* getSelCell() const { return m_selected.get(); }
    // A cell a tap chose: the previous choice is dropped and the cell taken.
    void choose(CellNeedFromFriend* cell) override;
    // The chosen friend is asked for the outfit ("sendRequset", type 0); without one, the player is told to
    // choose. The window stays.
    void on_btn_SendToFriend(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getView() const { return m_view.get(); }
    engine::LabelTTF* getCharmLabel() const { return m_charm.get(); }
    engine::ScrollView* getList() const { return m_list.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_view;       // "img_ClothingView"
    engine::RefPtr<engine::LabelTTF> m_charm;    // "lab_ClothingCharm"
    engine::RefPtr<engine::ScrollView> m_list;   // "scr_FriendArea"
    int m_kind = 0;
    engine::RefPtr<FashionConfig> m_item;
    engine::RefPtr<CellNeedFromFriend> m_selected;
};

class NeedFromFriendWinLoader
    : public engine::ClassLoader<NeedFromFriendWinLoader, NeedFromFriendWin, engine::LayerLoader> {};
