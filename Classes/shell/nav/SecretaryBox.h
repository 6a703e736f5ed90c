// A box the secretary speaks: a message with OK and cancel, the secretary standing beside it.
#pragma once

#include "engine/core/Ref.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// The members and handlers its two layouts share; what OK does is each box's own.
class SecretaryBox : public FeatureBox {
public:
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    virtual void on_btn_OK(engine::Ref* sender, engine::ControlEvent event) = 0;
    void on_btn_Cancel(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getMessageLabel() const { return m_msg.get(); }

protected:
    // Out of line: the members' kinds are complete only in the source.
    SecretaryBox();
    ~SecretaryBox() override;
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get(), m_cancel.get()}; }

    engine::RefPtr<engine::LabelTTF> m_msg;

private:
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::ControlButton> m_cancel;
    engine::RefPtr<engine::Sprite> m_secretary;
};
