// The redeem-code input box; opened from the main screen's exchange button through the hub.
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

// Read from "hint_Exchange.ccbi" (layout class "HintBoxExchageLayer"); only type 2 (a redeem code) is ever
// set. Modal: it claims every touch at priority 1.
class ViewExchange : public engine::Layer,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner,
                     public engine::EditBoxDelegate,
                     public NamedEditBoxes {
public:
    static ViewExchange* create();
    bool init() override;
    // Empties the text label and lays the edit box over it.
    void onEnter() override;
    // Whatever closed the box, leaving the screen clears the hub's broadcast-open flag.
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // 1 message, 2 redeem code (its placeholder), 3 party horn: the title. Called once the box has entered.
    void setType(int type);
    int getType() const { return m_type; }
    void setPartyId(int partyId) { m_partyId = partyId; }
    void setNeighbor(Neighbor* neighbor) { m_neighbor = neighbor; }

    // Sends by type; an empty code removes the box before its notice. Then the box goes.
    void onSendBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Removes the box.
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    engine::LabelTTF* getTextLabel() const { return m_text.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }
    engine::Sprite* getTitle() const { return m_title.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    int m_partyId = -1;
    engine::RefPtr<engine::ControlButton> m_ok;      // "btn_OK"
    engine::RefPtr<engine::ControlButton> m_cancel;  // "btn_Cancel"
    engine::RefPtr<engine::LabelTTF> m_text;         // "lab_Message": the text between edits
    engine::RefPtr<engine::EditBox> m_box;
    int m_type = -1;
    engine::RefPtr<Neighbor> m_neighbor;
    engine::RefPtr<engine::Sprite> m_title;  // "img_Title"
};

class ViewExchangeLoader : public engine::ClassLoader<ViewExchangeLoader, ViewExchange, engine::LayerLoader> {};
