// Sprites.
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {

// Shows a rectangle of a texture, keeping the trimmed rect and the untrimmed content size apart.
// The create methods pair a new object with an init method and delete it when that fails, so a
// caller gets either an autoreleased sprite or null. File, texture and frame all end in the
// three-argument initWithTexture, which resets anchor, flips and offset; frames then pass through
// setDisplayFrame. A change of rect or flip ends in updateOffsetPosition, which derives the
// drawing offset from the stored unflipped one. The sprite retains its texture but not the frame
// it was given.
Sprite::~Sprite() {
    if (m_texture) m_texture->release();
}

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(std::string_view fileName) {
    auto* s = new Sprite();
    if (!s->initWithFile(fileName)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::create(std::string_view fileName, const Rect& rect) {
    auto* s = new Sprite();
    if (!s->initWithFile(fileName, rect)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    if (!s->initWithTexture(texture)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* s = new Sprite();
    // The texture is checked here because the init with a rect accepts null, which is how init()
    // makes an empty sprite.
    if (!texture || !s->initWithTexture(texture, rect)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    if (!s->initWithSpriteFrame(frame)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    auto* s = new Sprite();
    if (!s->initWithSpriteFrameName(name)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_flipX = m_flipY = false;
    // The offset is cleared before setTextureRect, which reads it through updateOffsetPosition; an
    // offset left from an earlier frame would shift a plain rect.
    m_unflippedOffset = Point();
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    const Size& s = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height), false);
}

bool Sprite::initWithFile(std::string_view fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(std::string_view fileName, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return false;
    // Sets the defaults with an unrotated rect first; setDisplayFrame then puts in the frame's
    // real rotation, offset and untrimmed size.
    if (!initWithTexture(frame->getTexture(), frame->getRect(), false)) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        logText(LogLevel::Error, "sprite frame not found: " + std::string(name));
        return false;
    }
    return initWithSpriteFrame(frame);
}

// Null drops the current texture. The rect and content size stay as they are, so a caller showing
// another picture sets the rect as well.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    // The new texture is retained before the old one is released, so it survives even if the old
    // one held the last reference to it.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rectRotated = rotated;
    m_rect = rect;
    // The content size and m_rect must both be in place before the offset is worked out from their
    // difference.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

// Centres the trimmed rect in the content box and adds the frame offset, negated on a flipped
// axis. With content 100 x 80, rect 60 x 40 and offset (5, -3) the result is (25, 17); with flipX
// it is (15, 17). Starting from the unflipped offset each time means that setting the same flip
// twice changes nothing.
void Sprite::updateOffsetPosition() {
    Point relative = m_unflippedOffset;
    if (m_flipX) relative.x = -relative.x;
    if (m_flipY) relative.y = -relative.y;
    const Size& content = getContentSize();
    m_offsetPosition = Point(relative.x + (content.width - m_rect.size.width) / 2,
                             relative.y + (content.height - m_rect.size.height) / 2);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds the frame while the virtual setters below run, since its fields are still read between
    // them.
    RefPtr<SpriteFrame> keep(frame);
    // Stored before setTextureRect, which uses it to place the rect. The flips are kept, so a
    // flipped sprite stays flipped through an animation.
    m_unflippedOffset = frame->getOffset();
    if (frame->getTexture() != m_texture) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// Converts the sprite's points back to pixels, which createWithTexture expects and divides again:
// at a scale factor of 2, a width of 50 goes in as 100 and reads as 50 in the new frame. Flips are
// not part of the result.
SpriteFrame* Sprite::displayFrame() const {
    if (!m_texture) return nullptr;
    float f = Director::getInstance()->getContentScaleFactor();
    if (f <= 0) f = 1;
    Rect px(m_rect.origin.x * f, m_rect.origin.y * f, m_rect.size.width * f, m_rect.size.height * f);
    return SpriteFrame::createWithTexture(m_texture, px, m_rectRotated, m_unflippedOffset * f, getContentSize() * f);
}

// Rotation and untrimmed size are not compared, so frames that differ only in those count as the
// same.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_rect &&
           frame->getOffset() == m_unflippedOffset;
}

void Sprite::setDisplayFrameWithAnimationName(std::string_view animationName, int frameIndex) {
    Animation* animation = AnimationCache::getInstance()->animationByName(animationName);
    if (!animation || frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= animation->getFrames().size()) {
        logText(LogLevel::Warn,
                "no frame " + std::to_string(frameIndex) + " in animation " + std::string(animationName));
        return;
    }
    setDisplayFrame(animation->getFrames()[static_cast<std::size_t>(frameIndex)]->getSpriteFrame());
}

void Sprite::setFlipX(bool flip) {
    m_flipX = flip;
    updateOffsetPosition();
}

void Sprite::setFlipY(bool flip) {
    m_flipY = flip;
    updateOffsetPosition();
}

}  // namespace engine
