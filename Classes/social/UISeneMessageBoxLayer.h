// The newer message input: a message for a friend, a redeem code or a party horn; opened by the hub's openers.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/NamedEditBoxes.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "xiaoxikuang.ccbi" (layout class "UISeneMessageBoxLayer"); the friend's information card
// opens it through Global::sendMsgToFriends. Modal: it claims every touch at priority 1.
class UISeneMessageBoxLayer : public engine::Layer,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner,
                              public engine::EditBoxDelegate,
                              public NamedEditBoxes {
public:
    static UISeneMessageBoxLayer* create();
    bool init() override;
    // Empties the text label and lays the edit box over it.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // 1 a message for a friend, 2 a redeem code, 3 a party horn: the title and, for a code, the
    // placeholder and the send button's look. Called once the box has entered.
    void setType(int type);
    int getType() const { return m_type; }
    // The party a party horn advertises.
    void setPartyId(int partyId) { m_partyId = partyId; }
    int getPartyId() const { return m_partyId; }
    // The friend a message goes to; held while the box is open.
    void setNeighbor(Neighbor* neighbor) { m_neighbor = neighbor; }
    Neighbor* getNeighbor() const { return m_neighbor.get(); }

    // Sends by type (an empty code or horn is refused and the box stays), then clears the hub's
    // broadcast-open flag and removes the box.
    void onSendBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Clears the hub's broadcast-open flag and removes the box.
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    engine::LabelTTF* getTextLabel() const { return m_text.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }
    engine::Sprite* getTitle() const { return m_icon.get(); }
    engine::ControlButton* getSendButton() const { return m_send.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    int m_partyId = -1;
    engine::RefPtr<engine::ControlButton> m_send;    // "m_pSendBtn"
    engine::RefPtr<engine::ControlButton> m_cancel;  // "m_pCancelBtn"
    engine::RefPtr<engine::LabelTTF> m_text;         // "m_pTextPositionLabel": the text between edits
    engine::RefPtr<engine::EditBox> m_box;
    int m_type = -1;
    engine::RefPtr<Neighbor> m_neighbor;
    engine::RefPtr<engine::Sprite> m_icon;   // "m_pIconSprite"
    bool m_closed = false;
};

class UISeneMessageBoxLayerLoader
    : public engine::ClassLoader<UISeneMessageBoxLayerLoader, UISeneMessageBoxLayer, engine::LayerLoader> {};
