// A rectangle of a texture shown by a sprite, with the trim offset and untrimmed size of the original picture.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture2D;

// Rect, offset and original size are in points; the *InPixels forms multiply by the content scale factor
// current at creation. For a rotated frame the rect keeps the unrotated width and height (the texture
// holds it turned by 90 degrees). The texture is retained.
class SpriteFrame : public Ref {
public:
    // Null when texture is null.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Point& offsetInPixels, const Size& originalSizeInPixels);
    // Loads the picture through the texture cache; null when it is missing.
    static SpriteFrame* create(std::string_view fileName, const Rect& rectInPixels);
    static SpriteFrame* create(std::string_view fileName, const Rect& rectInPixels, bool rotated,
                               const Point& offsetInPixels, const Size& originalSizeInPixels);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect);
    const Rect& getRectInPixels() const { return m_rectInPixels; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Point& getOffset() const { return m_offset; }
    void setOffset(const Point& offset);
    const Point& getOffsetInPixels() const { return m_offsetInPixels; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size);
    const Size& getOriginalSizeInPixels() const { return m_originalSizeInPixels; }

    // A new autoreleased frame with the same texture and geometry.
    SpriteFrame* clone() const;
    // Same texture, rect and offset.
    bool isSameAs(const SpriteFrame* other) const;

private:
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Point& offsetInPixels,
              const Size& originalSizeInPixels);

    Texture2D* m_texture = nullptr;
    Rect m_rect, m_rectInPixels;
    bool m_rotated = false;
    Point m_offset, m_offsetInPixels;
    Size m_originalSize, m_originalSizeInPixels;
    float m_scale = 1;
};

}  // namespace engine
