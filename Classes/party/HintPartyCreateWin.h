// The older party creation box: name, password, guest count (5 to 50) and the cost, which the coins must cover.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party/PartyCreateWin.h"
#include "shell/hub/NamedEditBoxes.h"

// Read from "hint_PartyCreate.ccbi" (layout class "PartyCreateLayer"), on the list window; modal at priority 1.
// The cost is that of a two-hour party of the club's size: trunc(C x R x 400 / 1000) x 1000 x 2.
class HintPartyCreateWin : public PartyCreateWin, public NamedEditBoxes {
public:
    static constexpr const char* kClassName = "PartyCreateLayer";
    static constexpr int kFewestGuests = 5;
    static constexpr int kMostGuests = 50;

    HintPartyCreateWin();
    static HintPartyCreateWin* create();
    bool init() override;
    // The two fields, then 10 guests and the cost.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Kept within 5 to 50.
    void setPeople(int count);
    void setFunds();
    // The cost of a club of columns x rows.
    static int costOf(int columns, int rows);

    void on_btn_CreateParty(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_NumberAdd(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_NumberReduce(engine::Ref* sender, engine::ControlEvent event);
    void btn_btn_Close(engine::Ref* sender, engine::ControlEvent event);

    // "lab_PartyName" and "lab_PartyPassword": the boxes over them.
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;
    // A label over an empty box hides while the box is typed into.
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::ControlButton* getCreateButton() const { return m_start.get(); }
    engine::LabelTTF* getCostLabel() const { return m_costLabel.get(); }
    engine::LabelTTF* getNumberLabel() const { return m_number.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::LabelTTF* labelOf(const engine::EditBox* box) const;

    engine::RefPtr<engine::LabelTTF> m_number;  // "lab_Number"
};

class HintPartyCreateWinLoader
    : public engine::ClassLoader<HintPartyCreateWinLoader, HintPartyCreateWin, engine::LayerLoader> {};
