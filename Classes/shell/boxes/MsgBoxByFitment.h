// The decoration summary: luxury, coins and gold changes, closed by OK; opened when a live decoration is saved.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
// Declares a box that is bound from a layout, filled by one call and closed by its OK button. The
// loader at the end creates it, the binding overrides connect its nodes and handler by name, and
// the base class handles touches and closing.
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxByFitment : public FeatureBox {
public:
    // Layer and button share -2147483646, so OK is asked first only because the base registers it
    // after the layer.
    MsgBoxByFitment() : FeatureBox(kBoxPriority, kBoxPriority) {}
    static MsgBoxByFitment* create();

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Each change "+%d" from 1 up, else "%d".
    void initInfo(int luxury, int coins, int cash);
    void on_btn_OK(engine::Ref* sender, engine::ControlEvent event);

    // The label getters return null until the layout has bound the matching name.
    engine::LabelTTF* getLuxuryLabel() const { return m_luxury.get(); }
    engine::LabelTTF* getCoinsLabel() const { return m_coins.get(); }
    engine::LabelTTF* getCashLabel() const { return m_cash.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get()}; }

private:
    // These references are filled while the layout is read, and they keep the nodes alive as long
    // as the box holds them.
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::LabelTTF> m_coins;
    engine::RefPtr<engine::LabelTTF> m_cash;
    engine::RefPtr<engine::LabelTTF> m_luxury;
    engine::RefPtr<engine::Sprite> m_secretary;
};

class MsgBoxByFitmentLoader : public engine::ClassLoader<MsgBoxByFitmentLoader, MsgBoxByFitment, engine::LayerLoader> {
};
