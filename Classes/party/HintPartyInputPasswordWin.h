// The older password box of a locked party: the password field, OK joins with it, cancel closes.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party/Party.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
}

// Read from "hint_PartyJoinAndInputPassword.ccbi" (layout class "HintPartyJoinAndInputPasswordLayer"), on the
// row that asked. The field over "lab_Message" shows one '*' a typed character; the request carries the text.
class HintPartyInputPasswordWin : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "HintPartyJoinAndInputPasswordLayer";

    static HintPartyInputPasswordWin* create();
    // The password field over "lab_Message".
    void onEnter() override;

    void setParty(Party* party) { m_party = engine::RefPtr<Party>(party); }
    Party* getParty() const { return m_party.get(); }
    engine::EditBox* getPasswordBox() const { return m_box.get(); }

    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Cancel(engine::Ref* sender, engine::ControlEvent event);
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<engine::LabelTTF> m_message;  // "lab_Message"
    engine::RefPtr<engine::EditBox> m_box;
    engine::RefPtr<Party> m_party;
};

class HintPartyInputPasswordWinLoader
    : public engine::ClassLoader<HintPartyInputPasswordWinLoader, HintPartyInputPasswordWin, engine::LayerLoader> {};
