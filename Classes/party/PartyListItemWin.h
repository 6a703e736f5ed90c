// One party of the older party list: number, name, host, guests, lock and VIP marks, and the join button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/Party.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Read from "cell_PartyListItem.ccbi" (layout class "CellPartyListItemLayer"). A tap (not a drag of the
// list) selects the row and opens its tip; a guest whose VIP level is below the party's cannot join.
class PartyListItemWin : public BaseWin {
public:
    static constexpr const char* kClassName = "CellPartyListItemLayer";
    static constexpr const char* kTipFile = "tips_PartyListItem.ccbi";
    static constexpr const char* kPasswordFile = "hint_PartyJoinAndInputPassword.ccbi";

    static PartyListItemWin* create();
    // Hides the highlight and keeps the head picture's scale.
    void onEnter() override;

    void setParty(Party* party);
    Party* getParty() const { return m_party.get(); }
    // Hides the highlight.
    void deSelect();
    // The own party and free parties join at once; any other locked party asks for its password.
    void joinParty();
    // Whether the own player's VIP level admits the party.
    static bool admits(const Party* party);

    void on_btn_PartyItemBack(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_JoinParty(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getJoinButton() const { return m_join.get(); }
    engine::Node* getHighlight() const { return m_choose.get(); }
    engine::Sprite* getLockTag() const { return m_lock.get(); }
    engine::Sprite* getVipMark() const { return m_vip.get(); }
    engine::LabelTTF* getLabel(const char* member) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_head;         // "img_HeadPic"
    engine::RefPtr<engine::LabelTTF> m_index;      // "lab_MessageIndex"
    engine::RefPtr<engine::LabelTTF> m_count;      // "lab_PartyMemberCount"
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_PartyName"
    engine::RefPtr<engine::LabelTTF> m_owner;      // "lab_PartyOwner"
    engine::RefPtr<engine::Sprite> m_lock;         // "img_LockTag"
    engine::RefPtr<engine::Node> m_choose;         // "img_ItemChoose"
    engine::RefPtr<engine::Sprite> m_vip;          // "img_VipLevel"
    engine::RefPtr<engine::ControlButton> m_join;  // "btn_JoinParty"
    engine::RefPtr<Party> m_party;
    float m_headScale = 1;
};

class PartyListItemWinLoader
    : public engine::ClassLoader<PartyListItemWinLoader, PartyListItemWin, engine::LayerLoader> {};
