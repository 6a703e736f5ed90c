// The avatar's voice bubble: its title and backgrounds, one playback, then away.
#include "party/PartyVoiceChatFrame.h"

#include <cstdio>

#include "engine/core/NotificationCenter.h"
#include "engine/io/AudioEngine.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyMsgHistoryVoiceCell.h"
#include "party/PartyNotifications.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Runs one voice message's bubble from layout to removal. The bubble is read, given its animation
// manager and its message, and hung on the avatar; nothing counts down until the button is tapped.
// A tap posts the stop notification, which every living bubble observes, itself included, then
// plays the recording and schedules tick. The countdown, not the audio engine or the animation,
// decides when the playback is over and the bubble goes.
PartyVoiceChatFrame::PartyVoiceChatFrame() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(PartyVoiceChatFrame::stopVoice),
                                                           PartyNotifications::kPartyStopVoice, nullptr);
}

PartyVoiceChatFrame::~PartyVoiceChatFrame() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Takes this bubble back out as the delegate, so a manager that outlives it is not left
    // pointing at a destroyed object.
    setAnimationManager(nullptr);
}

PartyVoiceChatFrame* PartyVoiceChatFrame::create() { return engine::createAutoreleased<PartyVoiceChatFrame>(); }

PartyVoiceChatFrame* PartyVoiceChatFrame::show(engine::Node* avatar, const std::string& name, float seconds,
                                               bool isPublic) {
    // Opened with no parent, because the bubble is added to the avatar below with its own z-order
    // and tag. The button is bound while the layout is read, so setVoice can already use it.
    auto* frame = dynamic_cast<PartyVoiceChatFrame*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyVoiceChatFrameLoader::loader(), nullptr));
    if (!frame) return nullptr;
    // The reader leaves the layout's animation manager as the root's user object. If it is
    // missing, the cast gives null and the bubble works without animations.
    frame->setAnimationManager(dynamic_cast<engine::AnimationManager*>(frame->getUserObject()));
    frame->setVoice(name, seconds, isPublic);
    if (avatar) avatar->addChild(frame, kZOrder, kTag);
    return frame;
}

void PartyVoiceChatFrame::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager is let go only if this bubble is still its delegate, so a delegate set by
    // someone else since then stays in place.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

engine::SEL_MenuHandler PartyVoiceChatFrame::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler PartyVoiceChatFrame::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_VoiceButton", cccontrol_selector(PartyVoiceChatFrame::on_btn_VoiceButton)}});
}

bool PartyVoiceChatFrame::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("btn_VoiceButton", m_button), memberName, node);
}

// The delegate interface requires this, but the end of a sequence changes nothing here: tick ends
// the playback by time.
void PartyVoiceChatFrame::completedAnimationSequenceNamed(const char*) {}

void PartyVoiceChatFrame::onExit() {
    unschedule(schedule_selector(PartyVoiceChatFrame::tick));
    TemplateWin::onExit();
}

// Stores the message before looking at the button, so playback has its name and length even when
// the layout bound no button.
void PartyVoiceChatFrame::setVoice(const std::string& name, float seconds, bool isPublic) {
    m_voice = name;
    m_length = m_left = seconds;
    m_public = isPublic;
    if (!m_button) return;
    char title[32];
    // The cast drops the fraction for the title only: 3.7 seconds reads "3 秒", while the countdown
    // still starts from 3.7.
    std::snprintf(title, sizeof title, "%d 秒", static_cast<int>(seconds));
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        m_button->setTitleForState(title, state);
    GlobalDrawing::changeButtonWithPlist(isPublic ? "btn_VoiceChat_Frame_1.png" : "btn_Private_VoiceChat_Frame_1.png",
                                         m_button.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(isPublic ? "btn_VoiceChat_Frame_2.png" : "btn_Private_VoiceChat_Frame_2.png",
                                         m_button.get(), engine::kControlStateHighlighted);
}

void PartyVoiceChatFrame::on_btn_VoiceButton(engine::Ref*, engine::ControlEvent) {
    // Goes out before the play sequence starts: observers are called before the post returns, and
    // this bubble's own stopVoice would otherwise put the default sequence back over the new one.
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyStopVoice);
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("PlayAnimation Timeline");
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(0);
    audio->setEffectsVolume(1.0f);
    // Has to come before playEffect, or it would cut off the recording just started. It also
    // silences a recording started by another bubble.
    audio->stopAllEffects();
    m_effect = audio->playEffect(PartyMsgHistoryVoiceCell::voicePath(m_voice));
    // A tap during the countdown does not schedule tick again; the countdown already running is
    // kept.
    if (!m_countingDown) {
        m_countingDown = true;
        schedule(schedule_selector(PartyVoiceChatFrame::tick), kTick);
    }
}

void PartyVoiceChatFrame::tick(float) {
    // Subtracts the fixed step, not the elapsed time passed in, so the length is counted in calls.
    // For 0.5 seconds m_left goes 0.3, 0.1, -0.1 and the third call ends the playback.
    m_left -= kTick;
    if (m_left > 0) return;
    m_left = m_length;
    m_countingDown = false;
    unschedule(schedule_selector(PartyVoiceChatFrame::tick));
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopEffect(m_effect);
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
    audio->setBackgroundMusicVolume(1.0f);
    // Stays last: leaving the parent may release the last reference and destroy the bubble, so no
    // member may be touched after it.
    removeFromParentAndCleanup(true);
}

// Resets only the look; the sound is stopped by the tapped bubble's stopAllEffects.
void PartyVoiceChatFrame::stopVoice(engine::Ref*) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}
