// Sprite-frame animations.
#include "engine/scene/Animation.h"

#include <cmath>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {

// Builds animations out of reference-counted frames and keeps the sum of their delay units up to
// date. Sprite frames are wrapped by AnimationFrame::create, which returns null for unusable
// input, and addFrame drops nulls, so the factories need no checks of their own. Each object
// retains what it holds and releases it in its destructor. One loop lasts total units times delay
// per unit: four frames of one unit at 0.1 seconds give 0.4 seconds.
AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, Dictionary* userInfo) {
    // The finite test is needed besides the sign test, because NaN < 0 is false and NaN would then
    // spoil the running total.
    if (!frame || !std::isfinite(delayUnits) || delayUnits < 0) return nullptr;
    auto* f = new AnimationFrame();
    frame->retain();
    f->m_frame = frame;
    f->m_delayUnits = delayUnits;
    if (userInfo) {
        userInfo->retain();
        f->m_userInfo = userInfo;
    }
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() {
    if (m_frame) m_frame->release();
    if (m_userInfo) m_userInfo->release();
}

// The copy shares the sprite frame but gets its own clone of the user info.
AnimationFrame* AnimationFrame::clone() const {
    return create(m_frame, m_delayUnits, m_userInfo ? m_userInfo->clone() : nullptr);
}

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const Array* frames, float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    // A null array gives an empty animation that still has its delay and loop count.
    if (frames)
        for (Ref* o : *frames)
            if (auto* f = dynamic_cast<SpriteFrame*>(o)) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->m_loops = loops;
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* a = create();
    // Null entries need no test: create returns null for them and addFrame ignores it.
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->m_loops = loops;
    return a;
}

Animation* Animation::create(const Array* animationFrames, float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    if (animationFrames)
        for (Ref* o : *animationFrames)
            if (auto* f = dynamic_cast<AnimationFrame*>(o)) a->addFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->m_loops = loops;
    return a;
}

Animation::~Animation() {
    // Gives back the reference addFrame took for each entry.
    for (AnimationFrame* f : m_frames) f->release();
}

void Animation::addFrame(AnimationFrame* frame) {
    if (!frame) return;
    frame->retain();
    m_frames.push_back(frame);
    // The total grows together with the list, so getDuration need not walk the frames.
    m_totalDelayUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) { addFrame(AnimationFrame::create(frame, 1)); }

bool Animation::addSpriteFrameWithFileName(std::string_view fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) return false;
    // The rectangle is in the texture's pixels and starts at 0, 0, so it covers the whole picture.
    Size px = texture->getContentSizeInPixels();
    return addSpriteFrameWithTexture(texture, Rect(0, 0, px.width, px.height));
}

bool Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect);
    if (!frame) return false;
    addSpriteFrame(frame);
    return true;
}

// Zero, negative, NaN and infinite delays all become 0, which makes the duration 0.
void Animation::setDelayPerUnit(float seconds) { m_delayPerUnit = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

Animation* Animation::clone() const {
    Animation* a = create();
    // Adding through addFrame rebuilds the unit total and retains the cloned frames.
    for (AnimationFrame* f : m_frames) a->addFrame(f->clone());
    a->m_delayPerUnit = m_delayPerUnit;
    a->m_loops = m_loops;
    a->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return a;
}

}  // namespace engine
