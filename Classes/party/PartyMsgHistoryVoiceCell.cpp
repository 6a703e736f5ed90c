// A history row's voice button: its length, its backgrounds and its playback countdown.
#include "party/PartyMsgHistoryVoiceCell.h"

#include <cstdio>

#include "engine/core/NotificationCenter.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyNotifications.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Plays a recorded voice from a history row and brings the button back to rest when its length has
// run out. setVoice() stores the name and length, a tap starts the sound, the play timeline and a
// repeating tick(), and tick() ends all three. Cells share one notification: a tap posts it, and
// each living cell, the tapped one included, answers in stopVoice() by returning to its resting
// timeline. The constructor therefore registers every cell, whether or not it is on the stage, and
// the destructor must take it off again.
PartyMsgHistoryVoiceCell::PartyMsgHistoryVoiceCell() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(PartyMsgHistoryVoiceCell::stopVoice), PartyNotifications::kPartyStopVoice, nullptr);
}

PartyMsgHistoryVoiceCell::~PartyMsgHistoryVoiceCell() {
    // The center would otherwise go on calling a destroyed cell at the next tap on a voice.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    setAnimationManager(nullptr);
}

PartyMsgHistoryVoiceCell* PartyMsgHistoryVoiceCell::create() {
    return engine::createAutoreleased<PartyMsgHistoryVoiceCell>();
}

PartyMsgHistoryVoiceCell* PartyMsgHistoryVoiceCell::open() {
    auto* cell = dynamic_cast<PartyMsgHistoryVoiceCell*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyMsgHistoryVoiceCellLoader::loader(), nullptr));
    if (cell) cell->setAnimationManager(dynamic_cast<engine::AnimationManager*>(cell->getUserObject()));
    return cell;
}

std::string PartyMsgHistoryVoiceCell::voicePath(const std::string& name) {
    // Trailing slashes are cut so that exactly one stands before the name: "/data/files/" and "12"
    // give "/data/files/12.amr". A bare "/" is cut to nothing and gives "/12.amr".
    std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/" + name + ".amr";
}

void PartyMsgHistoryVoiceCell::setAnimationManager(engine::AnimationManager* manager) {
    // The manager may outlive this cell, so it must not keep it as delegate; a delegate set by
    // another object is not touched.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

engine::SEL_MenuHandler PartyMsgHistoryVoiceCell::onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                                 const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler PartyMsgHistoryVoiceCell::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_VoiceChat", cccontrol_selector(PartyMsgHistoryVoiceCell::on_btn_VoiceChat)}});
}

bool PartyMsgHistoryVoiceCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Content", m_content)
                            .add("lab_Text", m_text)
                            .add("btn_VoiceChat", m_button)
                            .add("img_VoiceTag", m_tag),
                        memberName, node);
}

void PartyMsgHistoryVoiceCell::completedAnimationSequenceNamed(const char*) {}

void PartyMsgHistoryVoiceCell::onExit() {
    unschedule(schedule_selector(PartyMsgHistoryVoiceCell::tick));
    TemplateWin::onExit();
}

void PartyMsgHistoryVoiceCell::setVoice(const std::string& name, float seconds, bool isPrivate) {
    m_voice = name;
    // m_length stays as the value to start over from, while m_left is what tick() uses up.
    m_length = m_left = seconds;
    if (m_button) {
        GlobalDrawing::changeButtonWithPlist(
            isPrivate ? "btn_History_PrivateVoiceChat_1.png" : "btn_History_VoiceChat_1.png", m_button.get(),
            engine::kControlStateNormal);
        GlobalDrawing::changeButtonWithPlist(
            isPrivate ? "btn_History_PrivateVoiceChat_2.png" : "btn_History_VoiceChat_2.png", m_button.get(),
            engine::kControlStateHighlighted);
    }
    char text[32];
    // The cast drops the fraction for display only: 3.9 seconds show as 3, yet the countdown runs
    // on the full 3.9.
    std::snprintf(text, sizeof text, "%d秒", static_cast<int>(seconds));
    if (m_text) m_text->setString(text);
}

void PartyMsgHistoryVoiceCell::on_btn_VoiceChat(engine::Ref*, engine::ControlEvent) {
    // The notification comes before the play timeline because this cell hears it too; posted
    // later, it would send the button just tapped back to rest.
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyStopVoice);
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("PlayAnimation Timeline");
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->setEffectsVolume(1.0f);
    // stopVoice() only changes the picture, so the sound of another voice is silenced here. This
    // ends all effects, not just voices, and has to precede playEffect() or the new sound would
    // stop as well.
    audio->stopAllEffects();
    m_effect = audio->playEffect(voicePath(m_voice));
    // A second tap restarts the sound, not the countdown.
    if (!m_countingDown) {
        m_countingDown = true;
        schedule(schedule_selector(PartyMsgHistoryVoiceCell::tick), kTick);
    }
}

void PartyMsgHistoryVoiceCell::tick(float) {
    // A fixed step is taken off, not the time really passed, so late ticks lengthen the countdown.
    // A voice of 0.5 seconds goes to 0.3, 0.1 and -0.1 and ends on the third tick, after about 0.6
    // seconds.
    m_left -= kTick;
    if (m_left > 0) return;
    // The full length is restored so that the next tap counts down from the start without another
    // setVoice().
    m_left = m_length;
    m_countingDown = false;
    unschedule(schedule_selector(PartyMsgHistoryVoiceCell::tick));
    engine::AudioEngine::getInstance()->stopEffect(m_effect);
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}

// The countdown and m_effect are left as they are, so tick() still runs to its end and stops the
// effect by its stored id.
void PartyMsgHistoryVoiceCell::stopVoice(engine::Ref*) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}
