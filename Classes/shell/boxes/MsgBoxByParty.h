// The party income summary: three incomes and a reward; its hub opener has no caller, so the live road never opens it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class MsgBoxByParty : public FeatureBox {
public:
    MsgBoxByParty() : FeatureBox(kBoxPriority, kBoxPriority) {}
    static MsgBoxByParty* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void initInfo(int incomeA, int incomeB, int incomeC, int reward);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getLabel(int index) const;  // 0 to 2 the incomes, 3 the reward

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get()}; }

private:
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::LabelTTF> m_labels[4];
};

class MsgBoxByPartyLoader : public engine::ClassLoader<MsgBoxByPartyLoader, MsgBoxByParty, engine::LayerLoader> {};
