// The money toast over the club; opened when the own club's buildings load after a reply that brought money.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxAddMoney : public FeatureBox {
public:
    static constexpr float kShowSeconds = 3.5f;
    static constexpr float kShrinkSeconds = 0.3f;

    // At the priority of ordinary buttons, asked before those registered earlier.
    MsgBoxAddMoney() : FeatureBox(1, 1) {}
    static MsgBoxAddMoney* create();

    void onEnter() override;
    // Any touch that reaches the toast ends it and starts the coin shower of the amount.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void initInfo(int amount);
    // Removes the toast; may release it.
    void clear();

    int getAmount() const { return m_amount; }
    engine::LabelTTF* getMoneyLabel() const { return m_money.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_money;
    engine::RefPtr<engine::Sprite> m_secretary;
    int m_amount = 0;
};

class MsgBoxAddMoneyLoader : public engine::ClassLoader<MsgBoxAddMoneyLoader, MsgBoxAddMoney, engine::LayerLoader> {};
