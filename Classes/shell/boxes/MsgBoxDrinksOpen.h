// The drink-unlocked notice with the drink's picture; built beside the live road, opened by nothing on it.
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

class MsgBoxDrinksOpen : public FeatureBox {
public:
    MsgBoxDrinksOpen() : FeatureBox(kBoxPriority, kButtonPriority) {}
    static MsgBoxDrinksOpen* create();

    // Plays the level-up sound, then takes the touches.
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void initInfo(const std::string& drinkName, const std::string& frameName);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get()}; }

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::ControlButton> m_ok;
};

class MsgBoxDrinksOpenLoader
    : public engine::ClassLoader<MsgBoxDrinksOpenLoader, MsgBoxDrinksOpen, engine::LayerLoader> {};
