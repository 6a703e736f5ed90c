// The secretary's confirmation in decoration mode; opened from the decorate bar's OK, cancel and recover-all buttons.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/core/Ref.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxBySec : public FeatureBox {
public:
    MsgBoxBySec() : FeatureBox(kBoxPriority, kBoxPriority) {}
    static MsgBoxBySec* create();

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void initInfo(const std::string& text, int mode);
    // Mode 0 puts the newly placed items back, 1 confirms the decoration, 2 abandons it; then closes.
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Cancel(engine::Ref* sender, engine::ControlEvent event);

    int getMode() const { return m_mode; }
    engine::LabelTTF* getMessageLabel() const { return m_msg.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get(), m_cancel.get()}; }

private:
    engine::RefPtr<engine::LabelTTF> m_msg;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::ControlButton> m_cancel;
    engine::RefPtr<engine::Sprite> m_secretary;
    int m_mode = -1;
};

class MsgBoxBySecLoader : public engine::ClassLoader<MsgBoxBySecLoader, MsgBoxBySec, engine::LayerLoader> {};
