// The voice bubble over a party avatar: tapping it plays the message once, then the bubble goes.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
}

// Read from "cell_PartyVoiceChatFrame.ccbi" ("CellPartyVoiceChatFrameLayer"); the avatar puts it up at
// z 9998 with tag 10202. Music is silenced while it plays and comes back when the countdown ends.
class PartyVoiceChatFrame : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "cell_PartyVoiceChatFrame.ccbi";
    static constexpr const char* kClassName = "CellPartyVoiceChatFrameLayer";
    static constexpr int kTag = 10202;
    static constexpr int kZOrder = 9998;
    static constexpr float kTick = 0.2f;

    PartyVoiceChatFrame();
    ~PartyVoiceChatFrame() override;
    static PartyVoiceChatFrame* create();
    // Reads a bubble, fills it and puts it on the avatar (z 9998, tag 10202); null when it cannot be read.
    static PartyVoiceChatFrame* show(engine::Node* avatar, const std::string& name, float seconds, bool isPublic);

    void setAnimationManager(engine::AnimationManager* manager);
    void setVoice(const std::string& name, float seconds, bool isPublic);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onExit() override;

    void on_btn_VoiceButton(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void stopVoice(engine::Ref* = nullptr);
    void tick(float dt);

    float getSecondsLeft() const { return m_left; }
    bool isPublic() const { return m_public; }
    bool isPlaying() const { return m_countingDown; }
    engine::ControlButton* getButton() const { return m_button.get(); }

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    std::string m_voice;
    float m_length = 0;
    float m_left = 0;
    unsigned int m_effect = 0;
    bool m_countingDown = false;
    bool m_public = true;
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_VoiceButton"
};

class PartyVoiceChatFrameLoader
    : public engine::ClassLoader<PartyVoiceChatFrameLoader, PartyVoiceChatFrame, engine::LayerLoader> {};
