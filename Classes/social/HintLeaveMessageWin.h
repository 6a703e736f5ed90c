// The older leave-a-message box; opened from the friend tip of the older friends window.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/NamedEditBoxes.h"
#include "social/Neighbor.h"

namespace engine {
class LabelTTF;
}

// Read from "hint_LeaveMessage.ccbi" (layout class "HintBoxLeaveMessageLayer") onto the shared frame. The
// label "lab_Message" is the box's placeholder: hidden while text is typed. Modal at priority 1.
class HintLeaveMessageWin : public BaseWin, public engine::EditBoxDelegate, public NamedEditBoxes {
public:
    static constexpr int kMaxLength = 16;

    static HintLeaveMessageWin* create();
    bool init() override;
    // Lays the edit box over the label.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The friend the message goes to; held while the box is open.
    void setNeighbor(Neighbor* neighbor) { m_neighbor = neighbor; }
    Neighbor* getNeighbor() const { return m_neighbor.get(); }

    // Leaves the box's text (an empty one too) for the friend ("liuyan"), then the box goes.
    void on_btn_Send(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Cancel(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    engine::LabelTTF* getMessageLabel() const { return m_message.get(); }
    engine::EditBox* getEditBox() const { return m_box.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<engine::LabelTTF> m_message;  // "lab_Message"
    engine::RefPtr<engine::EditBox> m_box;
    engine::RefPtr<Neighbor> m_neighbor;
};

class HintLeaveMessageWinLoader
    : public engine::ClassLoader<HintLeaveMessageWinLoader, HintLeaveMessageWin, engine::LayerLoader> {};
