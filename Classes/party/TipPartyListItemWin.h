// The detail tip of an older party list row: name, host, guests, city and drinks, and a join button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine
class PartyListItemWin;

// Read from "tips_PartyListItem.ccbi" (layout class "TipsPartyListItemLayer"), on the root window. Modal at
// priority 1; a touch that begins outside it closes it when it ends.
class TipPartyListItemWin : public TipWin {
public:
    static constexpr const char* kClassName = "TipsPartyListItemLayer";

    static TipPartyListItemWin* create();

    // Shows the row's party.
    void setPartyCell(PartyListItemWin* row);
    // The join button follows the row's VIP rule.
    void checkPartyLevel();
    // Joins through the row and closes the tip.
    void on_btn_JoinParty(engine::Ref* sender, engine::ControlEvent event);

    PartyListItemWin* getRow() const { return m_row.get(); }
    engine::ControlButton* getJoinButton() const { return m_join.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_song;         // "img_SendSong"
    engine::RefPtr<engine::Sprite> m_slots;        // "img_TigerMachine"
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_PartyName"
    engine::RefPtr<engine::LabelTTF> m_owner;      // "lab_PartyOwner"
    engine::RefPtr<engine::LabelTTF> m_count;      // "lab_PartyMemberCount"
    engine::RefPtr<engine::LabelTTF> m_city;       // "lab_PartyCity"
    engine::RefPtr<engine::LabelTTF> m_wine;       // "lab_PartyWine"
    engine::RefPtr<engine::ControlButton> m_join;  // "btn_JoinParty"
    engine::RefPtr<PartyListItemWin> m_row;
};

class TipPartyListItemWinLoader
    : public engine::ClassLoader<TipPartyListItemWinLoader, TipPartyListItemWin, engine::LayerLoader> {};
