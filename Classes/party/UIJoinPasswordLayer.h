// The newer password box of a locked party, on the main game layer; OK joins, back closes.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Read from "paidui_key.ccbi" (layout class "UIJoinPasswordLayer"), modal at priority 1. Between edits the
// "password" label shows one '*' a typed character; the request carries the typed text. The box stays open
// after OK, so a wrong password can be corrected.
class UIJoinPasswordLayer : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "UIJoinPasswordLayer";
    static constexpr const char* kJoinedNotification = "JOIN_PARTY_OK";
    static constexpr int kTouchPriority = 1;
    static constexpr int kPasswordLength = 8;

    UIJoinPasswordLayer();
    ~UIJoinPasswordLayer() override;
    static UIJoinPasswordLayer* create();
    // The password field over the label.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void setPartyId(int id) { m_partyId = id; }
    int getPartyId() const { return m_partyId; }
    void addPswEditBox();
    void joinParty();
    void joinPartyCallBack(engine::Ref*) {}

    void onOkClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBackClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPswButtonClicked(engine::Ref*, engine::ControlEvent) {}
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getPasswordBox() const { return m_box.get(); }
    engine::LabelTTF* getPasswordLabel() const { return m_label.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_button;  // "pswBtn"
    engine::RefPtr<engine::LabelTTF> m_label;        // "password"
    engine::RefPtr<engine::EditBox> m_box;
    std::string m_password;  // what was typed; the label shows it masked
    int m_partyId = 0;
};

class UIJoinPasswordLayerLoader
    : public engine::ClassLoader<UIJoinPasswordLayerLoader, UIJoinPasswordLayer, engine::LayerLoader> {};
