// The newer OK/Cancel box the guide presses through the hub; built beside the live road, opened by nothing on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class CommonMessage;

// On entering the scene it registers itself, then its OK, cancel and close buttons (every button of the
// layout that calls the box), at priority -1, swallowing (the buttons are asked first); it claims every touch that begins. An answer posts the
// chosen name with its object (an empty name posts nothing) and removes the box; it answers at most
// once and keeps the objects alive until it is destroyed. The current box is the hub's
// messageBoxLayer from its construction to its destruction.
class UIMessageBoxLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "msgbox_NewOKCancel.ccbi";
    static constexpr const char* kClassName = "UIMessageBoxLayer";
    static constexpr int kTouchPriority = -1;

    UIMessageBoxLayer();
    ~UIMessageBoxLayer() override;
    static UIMessageBoxLayer* create();
    using engine::Layer::init;
    // Copies the names and objects of the request, each when present, and shows its text.
    bool init(CommonMessage* request);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // "onCCControlOkClicked"; "onCCControlCancelClicked" and "onCCControlCloseClicked".
    void onCCControlOkClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCCControlCancelClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getOkButton() const { return m_ok.get(); }
    engine::ControlButton* getCancelButton() const { return m_cancel.get(); }
    engine::LabelTTF* getMessageLabel() const { return m_message.get(); }
    const std::string& getOkName() const { return m_okName; }
    const std::string& getCancelName() const { return m_cancelName; }

private:
    void answer(const std::string& name, engine::Ref* object);
    void removeRegistrations();

    std::vector<engine::RefPtr<engine::ControlButton>> m_buttons;  // registered above the box, while on stage
    engine::RefPtr<engine::ControlButton> m_ok;                    // "okButton"
    engine::RefPtr<engine::ControlButton> m_cancel;                // "cancelButton"
    engine::RefPtr<engine::LabelTTF> m_message;                    // "messageBox"
    std::string m_okName;
    std::string m_cancelName;
    engine::RefPtr<engine::Ref> m_okObject;
    engine::RefPtr<engine::Ref> m_cancelObject;
    bool m_answered = false;
};

class UIMessageBoxLayerLoader
    : public engine::ClassLoader<UIMessageBoxLayerLoader, UIMessageBoxLayer, engine::LayerLoader> {};
