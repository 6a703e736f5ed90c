// What the two message inputs (ViewExchange, UISeneMessageBoxLayer) are alike in: one text, send and cancel.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/NamedEditBoxes.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Modal: it claims every touch at priority 1. Each layout names its members and handlers itself.
class MessageInputBox : public BaseWin, public engine::EditBoxDelegate, public NamedEditBoxes {
public:
    // The layout's names of the box's members and handlers.
    struct Names {
        const char* cancel;
        const char* send;
        const char* text;
        const char* title;
        const char* onSend;
        const char* onCancel;
    };

    bool init() override;
    // Empties the text label and lays the edit box over it.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getType() const { return m_type; }
    // The party a party horn advertises.
    void setPartyId(int partyId) { m_partyId = partyId; }
    int getPartyId() const { return m_partyId; }
    // The friend a message goes to; held while the box is open.
    void setNeighbor(Neighbor* neighbor) { m_neighbor = neighbor; }
    Neighbor* getNeighbor() const { return m_neighbor.get(); }

    // Sends by type (1 message, 2 redeem code, 3 party horn), then the box goes; an empty code or horn
    // is refused with its notice.
    void onSendBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    engine::LabelTTF* getTextLabel() const { return m_text.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }
    engine::Sprite* getTitle() const { return m_title.get(); }
    engine::ControlButton* getSendButton() const { return m_send.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // Out of line: the members' kinds are complete only in the source.
    explicit MessageInputBox(const Names& names);
    ~MessageInputBox() override;
    // An empty redeem code: its notice, the box staying.
    virtual void refuseEmptyCode();
    virtual void close();

    int m_type = -1;
    engine::RefPtr<engine::ControlButton> m_send;
    engine::RefPtr<engine::ControlButton> m_cancel;
    engine::RefPtr<engine::LabelTTF> m_text;  // the text between edits
    engine::RefPtr<engine::EditBox> m_box;
    engine::RefPtr<engine::Sprite> m_title;

private:
    Names m_names;
    int m_partyId = -1;
    engine::RefPtr<Neighbor> m_neighbor;
};
