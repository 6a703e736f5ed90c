// One party of the older party list: number, name, host, guests, lock and VIP marks, and the join button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/Party.h"
#include "party/PartyRowWin.h"

// Read from "cell_PartyListItem.ccbi" (layout class "CellPartyListItemLayer"). A tap (not a drag of the
// list) selects the row and opens its tip; a guest whose VIP level is below the party's cannot join.
class PartyListItemWin : public PartyRowWin {
public:
    static constexpr const char* kClassName = "CellPartyListItemLayer";
    static constexpr const char* kTipFile = "tips_PartyListItem.ccbi";
    static constexpr const char* kPasswordFile = "hint_PartyJoinAndInputPassword.ccbi";

    PartyListItemWin();
    static PartyListItemWin* create();
    // Hides the highlight and keeps the head picture's scale.
    void onEnter() override;

    void setParty(Party* party);
    // Hides the highlight.
    void deSelect();
    // The own party and free parties join at once; any other locked party asks for its password in a box
    // over the row, covering the window wherever the row lies.
    void joinParty();
    // Whether the own player's VIP level admits the party.
    static bool admits(const Party* party);

    void on_btn_PartyItemBack(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_JoinParty(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getHighlight() const { return m_choose.get(); }
    engine::Sprite* getLockTag() const { return m_lock.get(); }
    engine::Sprite* getVipMark() const { return m_vip.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Node> m_choose;  // "img_ItemChoose"
    engine::RefPtr<engine::Sprite> m_vip;   // "img_VipLevel"
    float m_headScale = 1;
};

class PartyListItemWinLoader
    : public engine::ClassLoader<PartyListItemWinLoader, PartyListItemWin, engine::LayerLoader> {};
