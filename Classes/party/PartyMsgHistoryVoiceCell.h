// The voice entry of a party chat history row: a button with the message's length that plays it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "cell_PartyHistoryVoiceChat.ccbi" ("CellPartyHistoryVoiceChatLayer"). Playing posts
// "party_stop_voice" first (the other voices go back to rest) and counts down in 0.2 s ticks; a voice
// that is stopped by another keeps counting down on its own schedule.
class PartyMsgHistoryVoiceCell : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "cell_PartyHistoryVoiceChat.ccbi";
    static constexpr const char* kClassName = "CellPartyHistoryVoiceChatLayer";
    static constexpr float kTick = 0.2f;

    PartyMsgHistoryVoiceCell();
    ~PartyMsgHistoryVoiceCell() override;
    static PartyMsgHistoryVoiceCell* create();
    // Reads a cell from its layout with its animation manager kept; null when the layout cannot be read.
    static PartyMsgHistoryVoiceCell* open();

    // "%s/%s.%s" of the writable folder, the voice name and "amr".
    static std::string voicePath(const std::string& name);

    void setAnimationManager(engine::AnimationManager* manager);
    void setVoice(const std::string& name, float seconds, bool isPrivate);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onExit() override;

    void on_btn_VoiceChat(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void stopVoice(engine::Ref* = nullptr);
    void tick(float dt);

    float getSecondsLeft() const { return m_left; }
    bool isCountingDown() const { return m_countingDown; }
    engine::LabelTTF* getTextLabel() const { return m_text.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    std::string m_voice;
    float m_length = 0;
    float m_left = 0;
    unsigned int m_effect = 0;
    bool m_countingDown = false;
    engine::RefPtr<engine::Layer> m_content;         // "lay_Content"
    engine::RefPtr<engine::LabelTTF> m_text;         // "lab_Text"
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_VoiceChat"
    engine::RefPtr<engine::Sprite> m_tag;            // "img_VoiceTag"
};

class PartyMsgHistoryVoiceCellLoader
    : public engine::ClassLoader<PartyMsgHistoryVoiceCellLoader, PartyMsgHistoryVoiceCell, engine::LayerLoader> {};
