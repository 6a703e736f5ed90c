// The new-feature box; its hub opener has no caller, so nothing on the live road opens it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxSystemOpen : public FeatureBox {
public:
    MsgBoxSystemOpen() : FeatureBox(kBoxPriority, kButtonPriority) {}
    static MsgBoxSystemOpen* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // The icon and name keep what the layout shows.
    void initInfo() {}
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getOkButton() const { return m_ok.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get()}; }

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::ControlButton> m_ok;
};

class MsgBoxSystemOpenLoader
    : public engine::ClassLoader<MsgBoxSystemOpenLoader, MsgBoxSystemOpen, engine::LayerLoader> {};
