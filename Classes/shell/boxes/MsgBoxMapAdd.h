// The land-added box with the new size and the land's picture; built beside the live road, opened by nothing on it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxMapAdd : public FeatureBox {
public:
    MsgBoxMapAdd() : FeatureBox(kBoxPriority, kButtonPriority) {}
    static MsgBoxMapAdd* create();

    // Plays the enlargement sound, then takes the touches.
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // "%dx%d" and the frame "%s.png" of the picture name.
    void initInfo(int columns, int rows, const std::string& picture);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getSizeLabel() const { return m_size.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get()}; }

private:
    engine::RefPtr<engine::LabelTTF> m_size;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::Sprite> m_icon;
};

class MsgBoxMapAddLoader : public engine::ClassLoader<MsgBoxMapAddLoader, MsgBoxMapAdd, engine::LayerLoader> {};
