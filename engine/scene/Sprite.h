// A node showing a rectangle of a texture: made from a picture file, a sprite frame or a texture.
#pragma once

#include <string_view>

#include "engine/scene/DrawTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// The content size is the untrimmed size of what is shown (the texture rect's size for a plain rect).
// Every create returns null when its picture, frame or texture is missing, so a bad name fails at once.
// Flipping: setFlipX/Y flips the picture inside the node; a negative scale (setScaleX(-1)) mirrors the node
// itself and its children, the usual way to turn an avatar around.
class Sprite : public Node {
public:
    // An empty sprite without texture.
    static Sprite* create();
    static Sprite* create(std::string_view fileName);
    // rect in points, within the picture.
    static Sprite* create(std::string_view fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame from the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(std::string_view name);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }
    bool initWithFile(std::string_view fileName);
    bool initWithFile(std::string_view fileName, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(std::string_view name);

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    // Shows rect (points) of the texture; the content size becomes the rect's size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Where the trimmed rect sits inside the untrimmed content box (bottom-left corner).
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    // Shows the frame: its texture, rect, rotation, offset and untrimmed size. Null is ignored.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // A new autoreleased frame describing what is shown now (null without texture).
    SpriteFrame* displayFrame() const;
    virtual bool isFrameDisplayed(const SpriteFrame* frame) const;
    // Shows frame frameIndex of the named animation from the animation cache; ignored when either is missing.
    void setDisplayFrameWithAnimationName(std::string_view animationName, int frameIndex);

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

protected:
    void updateOffsetPosition();

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rectRotated = false;
    Point m_unflippedOffset;  // frame offset, points
    Point m_offsetPosition;
    bool m_flipX = false, m_flipY = false;
    BlendFunc m_blendFunc;
};

}  // namespace engine
