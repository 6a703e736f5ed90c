// Nine-patch sprites.
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// Builds nine-patch sprites from a file, a frame or a frame name, and works out which part of them
// stretches. The create variants run an init through this helper, which deletes the sprite on
// failure and autoreleases it on success; the file and name inits both end in initWithSpriteFrame.
// Cap insets are stored twice, as a rectangle and as four edge distances, and each setter updates
// the other form. Both are measured in the frame's original size from the top-left, while
// getCenterRect answers in the current content size from the bottom-left.
template <class Init>
Scale9Sprite* make(Init init) {
    auto* s = new Scale9Sprite();
    if (!init(s)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

// If lo exceeds hi, lo wins.
float clampTo(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

Scale9Sprite::~Scale9Sprite() {
    if (m_frame) m_frame->release();
}

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

// An empty rect selects the whole picture, and empty cap insets select the default split into
// thirds.
Scale9Sprite* Scale9Sprite::create(std::string_view fileName) { return create(fileName, Rect(), Rect()); }

Scale9Sprite* Scale9Sprite::create(std::string_view fileName, const Rect& rect) {
    return create(fileName, rect, Rect());
}

Scale9Sprite* Scale9Sprite::create(std::string_view fileName, const Rect& rect, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(fileName, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, std::string_view fileName) {
    return create(fileName, Rect(), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createWithSpriteFrame(frame, Rect()); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrameName(name, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

bool Scale9Sprite::init() {
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithFile(std::string_view fileName, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) return false;
    Rect px;
    // A rect without a positive width and height means the whole texture, whose size is already in
    // pixels and needs no scaling.
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        Size s = texture->getContentSizeInPixels();
        px = Rect(0, 0, s.width, s.height);
    } else {
        // The caller's rect is in points while the frame is cut in pixels: with a factor of 2,
        // (10, 10, 20, 20) becomes (20, 20, 40, 40). A factor that is not positive counts as 1.
        float f = Director::getInstance()->getContentScaleFactor();
        if (f <= 0) f = 1;
        px = Rect(rect.origin.x * f, rect.origin.y * f, rect.size.width * f, rect.size.height * f);
    }
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, px), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !init()) return false;
    // Must come first, because the sizes below and the right and bottom insets are derived from
    // the original size it stores.
    setSpriteFrame(frame);
    m_preferredSize = m_originalSize;
    setContentSize(m_originalSize);
    setCapInsets(capInsets);
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        logText(LogLevel::Error, "sprite frame not found: " + std::string(name));
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

// Retaining before releasing keeps the frame alive when the same one is set again. Content size,
// preferred size and insets are left as they are.
bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    m_originalSize = frame->getOriginalSize();
    return true;
}

// The copy shares this sprite's frame and takes its current content size, not the original one.
// Without a frame the result is an empty sprite of that size and capInsets is not used.
Scale9Sprite* Scale9Sprite::resizableSpriteWithCapInsets(const Rect& capInsets) const {
    Scale9Sprite* s = m_frame ? createWithSpriteFrame(m_frame, capInsets) : create();
    if (s) s->setPreferredSize(getContentSize());
    return s;
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    setContentSize(size);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
    // An all-zero rectangle means that no insets were chosen, so the edge distances are zeroed
    // rather than computed.
    if (capInsets == Rect()) {
        m_insetLeft = m_insetTop = m_insetRight = m_insetBottom = 0;
        return;
    }
    m_insetLeft = capInsets.origin.x;
    m_insetTop = capInsets.origin.y;
    // For a 30 x 20 original and insets (10, 5, 8, 6), left is 10, top 5, right 30 - 10 - 8 = 12
    // and bottom 20 - 5 - 6 = 9.
    m_insetRight = m_originalSize.width - capInsets.origin.x - capInsets.size.width;
    m_insetBottom = m_originalSize.height - capInsets.origin.y - capInsets.size.height;
}

// The reverse of setCapInsets. Four zero distances give the empty rectangle, which selects the
// thirds and not a centre covering the whole picture. Setting only left to 10 on a 30 x 20
// original gives (10, 0, 20, 20).
void Scale9Sprite::updateCapInsetsFromInsets() {
    if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0) {
        m_capInsets = Rect();
        return;
    }
    m_capInsets = Rect(m_insetLeft, m_insetTop, m_originalSize.width - m_insetLeft - m_insetRight,
                       m_originalSize.height - m_insetTop - m_insetBottom);
}

void Scale9Sprite::setInsetLeft(float v) {
    m_insetLeft = v;
    updateCapInsetsFromInsets();
}
void Scale9Sprite::setInsetTop(float v) {
    m_insetTop = v;
    updateCapInsetsFromInsets();
}
void Scale9Sprite::setInsetRight(float v) {
    m_insetRight = v;
    updateCapInsetsFromInsets();
}
void Scale9Sprite::setInsetBottom(float v) {
    m_insetBottom = v;
    updateCapInsetsFromInsets();
}

Rect Scale9Sprite::getEffectiveCapInsets() const {
    float w = m_originalSize.width, h = m_originalSize.height;
    if (m_capInsets == Rect()) return Rect(w / 3, h / 3, w / 3, h / 3);
    // The origin is clamped first, then the size to what is left beyond it: on a width of 30, x 25
    // with width 10 is cut to width 5. The centre therefore stays within the original size.
    float x = clampTo(m_capInsets.origin.x, 0, w);
    float y = clampTo(m_capInsets.origin.y, 0, h);
    return Rect(x, y, clampTo(m_capInsets.size.width, 0, w - x), clampTo(m_capInsets.size.height, 0, h - y));
}

// Borders keep their original size and the centre takes the rest. A 30 x 20 original with insets
// (10, 5, 8, 6) shown at 100 x 50 has borders of 10 left, 12 right, 5 top and 9 bottom, giving
// (10, 9, 78, 36).
Rect Scale9Sprite::getCenterRect() const {
    Rect cap = getEffectiveCapInsets();
    float left = cap.origin.x, right = m_originalSize.width - cap.getMaxX();
    float top = cap.origin.y, bottom = m_originalSize.height - cap.getMaxY();
    const Size& c = getContentSize();
    // Borders wider than the content shrink in proportion: 10 and 12 in a width of 11 become 5 and
    // 6, leaving a centre of width 0. The second test avoids dividing by zero when both borders
    // are 0 and the width is negative.
    if (left + right > c.width && left + right > 0) {
        float k = std::max(0.0f, c.width) / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > c.height && top + bottom > 0) {
        float k = std::max(0.0f, c.height) / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // The bottom border is the y origin because the result counts upwards, unlike the insets.
    return Rect(left, bottom, std::max(0.0f, c.width - left - right), std::max(0.0f, c.height - top - bottom));
}

}  // namespace engine
