// The hooligan game's result: won or lost, winnings and today's fights; opened when the game's result is booked.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

class DefendMessage;
namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Not touch-enabled: only its OK button takes touches, and the screen below stays usable.
class MsgBoxDefend : public FeatureBox {
public:
    static constexpr const char* kOkNotification = "DEFEND_CALLBACK_OK";
    static constexpr int kWonTag = 1;
    static constexpr int kLostTag = 2;

    MsgBoxDefend() : FeatureBox(kBoxPriority, kBoxPriority, false) {}
    static MsgBoxDefend* create();

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // A null record shows neither picture and only the challenge line.
    void initInfo(const DefendMessage* message);
    // Writes the text into the item sprite's child with tag 1.
    void setItemName(const std::string& name);
    void onOkButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getBackground() const { return m_background.get(); }
    engine::LabelTTF* getMoneyLabel() const { return m_money.get(); }
    engine::LabelTTF* getExpLabel() const { return m_exp.get(); }
    engine::Sprite* getItem() const { return m_item.get(); }
    engine::LabelTTF* getChallengeLabel() const { return m_challenge.get(); }

private:
    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<engine::LabelTTF> m_money;
    engine::RefPtr<engine::LabelTTF> m_exp;
    engine::RefPtr<engine::Sprite> m_item;
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::LabelTTF> m_challenge;
    bool m_showItem = false;  // when on, a won result shows the item's picture and name instead of hiding them
};

class MsgBoxDefendLoader : public engine::ClassLoader<MsgBoxDefendLoader, MsgBoxDefend, engine::LayerLoader> {};
