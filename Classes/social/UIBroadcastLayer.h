// The horn-broadcast input for a world message: the text, the horn kind, send and cancel; opened by Global::openBroadcast.
#pragma once

#include <string>
#include <string_view>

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

// Read from "hint_HornWordSay.ccbi" (layout class "HintHornWorldSayLayer"), modal at priority 1. Kinds: 0 normal,
// 1 love, 2 birthday, 4 king. The edit box hides while a notice box ("TipOnEnter" to "TipOnExit") is shown.
class UIBroadcastLayer : public BaseWin, public engine::EditBoxDelegate, public NamedEditBoxes {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr int kMaxLength = 40;
    static constexpr const char* kEmptyText = "用了小喇叭至少说点什么吧！";

    UIBroadcastLayer();
    ~UIBroadcastLayer() override;
    static UIBroadcastLayer* create();
    bool init() override;
    // The edit box over "lab_Message" and the normal kind marked.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // 0 the world horn, the only type that sends; it also drops the layout's node 101.
    void setType(int type);
    int getType() const { return m_type; }
    void setMsgType(int kind) { m_kind = kind; }
    int getMsgType() const { return m_kind; }

    void onTypeABtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTypeBBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTypeCBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTypeDBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Sends the text (an empty one only gets the notice), clears the hub's flag and closes.
    void onSendBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Cancel: clears the hub's broadcast-open flag and removes the window.
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void tipOnEnter(engine::Ref* unused);
    void tipOnExit(engine::Ref* unused);

    engine::EditBox* getEditBox() const { return m_box.get(); }
    // The box over "lab_Message".
    engine::EditBox* editBoxNamed(std::string_view labelName) const override {
        return labelName == "lab_Message" ? m_box.get() : nullptr;
    }
    engine::LabelTTF* getMessageLabel() const { return m_message.get(); }
    // The kind button marked selected, or null.
    static engine::ControlButton* markedButton();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<engine::ControlButton> m_send;    // "btn_Send"
    engine::RefPtr<engine::ControlButton> m_cancel;  // "btn_Cancel"
    engine::RefPtr<engine::LabelTTF> m_message;      // "lab_Message"
    engine::RefPtr<engine::EditBox> m_box;
    int m_type = -1;
    int m_kind = 0;
    engine::RefPtr<engine::ControlButton> m_normal;  // "btn_CheckNormal"
};

class UIBroadcastLayerLoader
    : public engine::ClassLoader<UIBroadcastLayerLoader, UIBroadcastLayer, engine::LayerLoader> {};
