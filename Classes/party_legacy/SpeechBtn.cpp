// The play button of one received party voice message.
#include "party_legacy/SpeechBtn.h"

#include "engine/core/Dictionary.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"

// Builds a row holding a text label and a play button, and plays a stored voice file when the
// button is pressed. The factory runs initWithDict, which lays out both parts and copies the
// file's base name out of the message. Nothing touches the disk or the sound engine until a press
// reaches onPlayer, which checks that name, builds the path and remembers the effect id for the
// next press.
SpeechBtn* SpeechBtn::createWithDict(engine::Dictionary* message) {
    auto* button = new SpeechBtn();
    if (!button->initWithDict(message)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

// The row's content size matters to its owner: the chat history stacks entries by that height.
bool SpeechBtn::initWithDict(engine::Dictionary* message) {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    engine::LabelTTF* name = engine::LabelTTF::create(ReplyValues::text(message, "text"), "", 24);
    name->setAnchorPoint(engine::Point(0, 0));
    name->setPosition(engine::Point(0, 0));
    addChild(name);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("pdx_219.png");
    // Without the sprite frame a 40 by 40 size stands in, so the button is still laid out, 80 wide
    // and 40 high.
    const engine::Size frameSize = frame ? frame->getOriginalSize() : engine::Size(40, 40);
    engine::Scale9Sprite* background =
        frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : engine::Scale9Sprite::create();
    engine::ControlButton* play = engine::ControlButton::create(background);
    play->setPreferredSize(engine::Size(frameSize.width * 2, frameSize.height));
    play->setAnchorPoint(engine::Point(0, 0));
    const float nameWidth = name->getContentSize().width;
    play->setPosition(engine::Point(nameWidth + 10, 0));
    play->addTargetWithActionForControlEvents(this, cccontrol_selector(SpeechBtn::onPlayer),
                                              engine::kControlEventTouchUpInside);
    addChild(play);
    // Kept exactly as received; onPlayer does the checking at each press.
    m_speech = ReplyValues::text(message, "speech");
    setContentSize(engine::Size(nameWidth + 10 + play->getContentSize().width, frameSize.height + 5));
    return true;
}

void SpeechBtn::onPlayer(engine::Ref*, engine::ControlEvent) {
    // The name comes from the party server: only a plain file name of the writable folder is played.
    if (m_speech.empty() || m_speech == "." || m_speech == ".." || m_speech.find('/') != std::string::npos ||
        m_speech.find('\\') != std::string::npos)
        return;
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + m_speech + ".amr";
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->setEffectsVolume(1.0f);
    // A zero id means there is no earlier playback to stop. Stopping first keeps two presses from
    // playing the message over itself.
    if (m_effect) audio->stopEffect(m_effect);
    m_effect = audio->playEffect(path);
}
