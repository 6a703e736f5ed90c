// Sprite frames.
#include "engine/scene/SpriteFrame.h"

#include "engine/scene/Director.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {
// Keeps a texture rectangle with its trim data in both pixels and points. Creation takes pixels
// and divides by the director's content scale factor, read here with 1 standing in for a factor
// that is not positive, so the division is always defined. Each frame stores that factor, and its
// setters take points and multiply by it to keep both forms in step. The create methods all end in
// init, which refuses a null texture.
float contentScale() {
    float f = Director::getInstance()->getContentScaleFactor();
    return f > 0 ? f : 1.0f;
}
}  // namespace

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Point& offsetInPixels,
                       const Size& originalSizeInPixels) {
    if (!texture) return false;
    // Stored first because the conversions below divide by it. At a factor of 2, a rect 100 x 60
    // pixels in size becomes 50 x 30 points.
    m_scale = contentScale();
    setTexture(texture);
    m_rotated = rotated;
    m_rectInPixels = rectInPixels;
    m_rect = Rect(rectInPixels.origin.x / m_scale, rectInPixels.origin.y / m_scale, rectInPixels.size.width / m_scale,
                  rectInPixels.size.height / m_scale);
    m_offsetInPixels = offsetInPixels;
    m_offset = offsetInPixels / m_scale;
    m_originalSizeInPixels = originalSizeInPixels;
    m_originalSize = originalSizeInPixels * (1.0f / m_scale);
    return true;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    // Without trim data the original size is the rect's own size and the offset is zero.
    return createWithTexture(texture, rectInPixels, false, Point(), rectInPixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Point& offsetInPixels, const Size& originalSizeInPixels) {
    auto* f = new SpriteFrame();
    if (!f->init(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(std::string_view fileName, const Rect& rectInPixels) {
    return create(fileName, rectInPixels, false, Point(), rectInPixels.size);
}

SpriteFrame* SpriteFrame::create(std::string_view fileName, const Rect& rectInPixels, bool rotated,
                                 const Point& offsetInPixels, const Size& originalSizeInPixels) {
    // A picture that fails to load arrives as a null texture, which init turns into a null frame.
    return createWithTexture(TextureCache::getInstance()->addImage(fileName), rectInPixels, rotated, offsetInPixels,
                             originalSizeInPixels);
}

// Null is ignored, so a frame that has a texture keeps one. Retaining before releasing matters
// when the same texture is set again: the other order could free it in between.
void SpriteFrame::setTexture(Texture2D* texture) {
    if (!texture) return;
    texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void SpriteFrame::setRect(const Rect& rect) {
    m_rect = rect;
    m_rectInPixels =
        Rect(rect.origin.x * m_scale, rect.origin.y * m_scale, rect.size.width * m_scale, rect.size.height * m_scale);
}

void SpriteFrame::setOffset(const Point& offset) {
    m_offset = offset;
    m_offsetInPixels = offset * m_scale;
}

void SpriteFrame::setOriginalSize(const Size& size) {
    m_originalSize = size;
    m_originalSizeInPixels = size * m_scale;
}

// Goes through the pixel values, so the copy's points follow the content scale factor at the time
// of cloning.
SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(m_texture, m_rectInPixels, m_rotated, m_offsetInPixels, m_originalSizeInPixels);
}

// Rotation and original size do not take part in the comparison.
bool SpriteFrame::isSameAs(const SpriteFrame* other) const {
    return other && other->m_texture == m_texture && other->m_rect == m_rect && other->m_offset == m_offset;
}

}  // namespace engine
