// The older party room's voice dedication window.
#include "party_legacy/RecordLayer.h"

#include "club/Music.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "party_legacy/LegacyPartyHub.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/AudioSingle.h"

// Runs a small window where one button starts and stops the shared AudioSingle recorder and
// another sends the chosen song to the party hub. The layout supplies the nodes and the button
// handlers, and clicks drive the rest. The click, the timed stop and onExit all consult
// m_recording, so a recording begun here is ended once by whichever of them comes first. Sending
// the request does not touch the recorder: it uses the song given through setMusicData.
RecordLayer* RecordLayer::create() { return engine::createAutoreleased<RecordLayer>(); }

RecordLayer::RecordLayer() {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(true);
    setTouchEnabled(true);
}

// The strings are the selector names written in the layout, so renaming one here without the
// layout leaves its button dead. Names asked for another target are declined with nullptr.
engine::SEL_CCControlHandler RecordLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onRecordButton", cccontrol_selector(RecordLayer::onRecordClicked)},
               {"onDone", cccontrol_selector(RecordLayer::onDoneClicked)},
               {"onCloseButton", cccontrol_selector(RecordLayer::onCloseClicked)}});
}

bool RecordLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("recrodButton", m_button).add("micSprite", m_mic), name, node);
}

void RecordLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) { AudioSingle::share()->stopMusic(); }

void RecordLayer::onExit() {
    if (m_recording) stopRecord();
    engine::Layer::onExit();
}

void RecordLayer::setMusicData(Music* song) { m_song = song; }

// The two pictures are replaced independently: a frame missing from the cache leaves the old
// picture for that state and does not stop the other one.
void RecordLayer::showButton(const char* selected, const char* normal) {
    if (!m_button) return;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = frames->spriteFrameByName(selected))
        m_button->setBackgroundSpriteFrameForState(frame, engine::kControlStateSelected);
    if (engine::SpriteFrame* frame = frames->spriteFrameByName(normal))
        m_button->setBackgroundSpriteFrameForState(frame, engine::kControlStateNormal);
}

void RecordLayer::onRecordClicked(engine::Ref*, engine::ControlEvent) {
    if (m_recording) return stopRecord();
    startRecord();
}

void RecordLayer::startRecord() {
    engine::AudioEngine::getInstance()->stopAllEffects();
    // The last dedication goes before the recorder starts, so the new recording is never the one removed.
    AudioSingle::share()->record();
    AudioSingle::share()->initRecord();
    m_recording = true;
    showButton("dgt_014.png", "dgt_013.png");
    if (m_mic) {
        // A blink still running is dropped first, so two fades under the same tag never work on
        // the microphone together.
        m_mic->stopActionByTag(kBlinkTag);
        engine::Action* blink = engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f)));
        blink->setTag(kBlinkTag);
        m_mic->runAction(blink);
    }
    // Each recording gets its own 5 s: a stop an earlier start scheduled would cut this one short.
    unschedule(schedule_selector(RecordLayer::timedStop));
    scheduleOnce(schedule_selector(RecordLayer::timedStop), kLongest);
}

// The check matters when the user stops by hand: stopped at 2 s, the timer still fires at 5 s and
// must find nothing to do.
void RecordLayer::timedStop(float) {
    if (m_recording) stopRecord();
}

void RecordLayer::stopRecord() {
    m_recording = false;
    showButton("dgt_010.png", "dgt_009.png");
    if (m_mic) m_mic->stopActionByTag(kBlinkTag);
    AudioSingle::share()->stopRecord();
}

// Without a song the code goes out as an empty string, and without a current hub nothing is sent.
void RecordLayer::onDoneClicked(engine::Ref*, engine::ControlEvent) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create("-1"), "to");
    request->setObject(engine::String::create(m_song ? m_song->code : std::string()), "code");
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendMusicToSevrice(request);
}

void RecordLayer::onCloseClicked(engine::Ref*, engine::ControlEvent) {
    // The parent may hold the last reference, so this one keeps the window alive until the method
    // returns. Removal from a running scene leads to onExit, which ends an open recording.
    engine::RefPtr<RecordLayer> keep(this);
    removeFromParent();
}
