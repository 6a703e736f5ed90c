// The secretary's hint, plain or coloured; opened by tapping garbage or a hooligan in the own club.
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

// Each box keeps its own type: OK acts on the type of the box that was answered, so a hint opened
// after a hiring hint does not change what the hiring hint's OK does.
class MsgBoxBySecretary : public FeatureBox {
public:
    static constexpr int kColorLabelTag = 123;
    static constexpr int kTypeHire = 3;

    MsgBoxBySecretary() : FeatureBox(kBoxPriority, kBoxPriority) {}
    static MsgBoxBySecretary* create();
    bool init() override;

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Types 1, 2 and 4 show the text in green inside their sentence through a colour label; any other
    // type shows the text as it is.
    void initInfo(const std::string& text, int type);
    // Type 3 opens the hiring window inside the shared frame on the club scene; every type then closes.
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Cancel(engine::Ref* sender, engine::ControlEvent event);

    int getType() const { return m_type; }
    engine::LabelTTF* getMessageLabel() const { return m_msg.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get(), m_cancel.get()}; }

private:
    void openHiring();

    engine::RefPtr<engine::LabelTTF> m_msg;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::ControlButton> m_cancel;
    engine::RefPtr<engine::Sprite> m_secretary;
    int m_type = 0;
};

class MsgBoxBySecretaryLoader
    : public engine::ClassLoader<MsgBoxBySecretaryLoader, MsgBoxBySecretary, engine::LayerLoader> {};
