// The older party creation box: name, password, guest count (5 to 50) and the cost, which the coins must cover.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/NamedEditBoxes.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Read from "hint_PartyCreate.ccbi" (layout class "PartyCreateLayer"), on the list window; modal at priority 1.
// The cost is that of a two-hour party of the club's size: trunc(C x R x 400 / 1000) x 1000 x 2.
class HintPartyCreateWin : public BaseWin, public engine::EditBoxDelegate, public NamedEditBoxes {
public:
    static constexpr const char* kClassName = "PartyCreateLayer";
    static constexpr int kNameTag = 101;
    static constexpr int kPasswordTag = 102;
    static constexpr int kFewestGuests = 5;
    static constexpr int kMostGuests = 50;
    static constexpr int kTouchPriority = 1;

    static HintPartyCreateWin* create();
    bool init() override;
    // The two fields, then 10 guests and the cost.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Kept within 5 to 50.
    void setPeople(int count);
    void setFunds();
    int getPeople() const { return m_people; }
    int getCost() const { return m_cost; }
    // The cost of a club of columns x rows.
    static int costOf(int columns, int rows);

    void on_btn_CreateParty(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_NumberAdd(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_NumberReduce(engine::Ref* sender, engine::ControlEvent event);
    void btn_btn_Close(engine::Ref* sender, engine::ControlEvent event);
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::EditBox* field(int tag) const;
    // "lab_PartyName" and "lab_PartyPassword": the boxes over them.
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;
    engine::ControlButton* getCreateButton() const { return m_create.get(); }
    engine::LabelTTF* getCostLabel() const { return m_costLabel.get(); }
    engine::LabelTTF* getNumberLabel() const { return m_number.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void addField(engine::LabelTTF* label, int tag, bool password);
    engine::LabelTTF* labelOf(const engine::EditBox* box) const;

    engine::RefPtr<engine::LabelTTF> m_nameLabel;      // "lab_PartyName"
    engine::RefPtr<engine::LabelTTF> m_passwordLabel;  // "lab_PartyPassword"
    engine::RefPtr<engine::LabelTTF> m_number;         // "lab_Number"
    engine::RefPtr<engine::LabelTTF> m_costLabel;      // "lab_PartyNeedToCost"
    engine::RefPtr<engine::ControlButton> m_create;    // "btn_CreateParty"
    int m_people = 10;
    int m_cost = 0;
};

class HintPartyCreateWinLoader
    : public engine::ClassLoader<HintPartyCreateWinLoader, HintPartyCreateWin, engine::LayerLoader> {};
