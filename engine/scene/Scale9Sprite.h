// A nine-patch sprite: corners keep their size, edges and centre stretch to the preferred size.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// Cap insets are a rectangle in the original picture (points, origin top-left as the picture is drawn):
// the centre slice; what lies left, above, right and below it are the fixed borders. A zero rectangle
// means the centre third of each side. The inset setters describe the same borders by width (left, top,
// right, bottom); all four zero again means the centre third. Insets reaching past the picture are clamped.
//
// The content size starts at the original size; setPreferredSize sets the content size and remembers the
// preferred size, setContentSize only resizes. Neither changes the insets. Colour and opacity are the
// node's. Creation from a missing picture or frame fails (null); create() gives an empty nine-patch that
// takes a frame later through setSpriteFrame.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(std::string_view fileName);
    // rect (points) picks part of the picture; a zero rect means all of it.
    static Scale9Sprite* create(std::string_view fileName, const Rect& rect);
    static Scale9Sprite* create(std::string_view fileName, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, std::string_view fileName);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(std::string_view name);
    static Scale9Sprite* createWithSpriteFrameName(std::string_view name, const Rect& capInsets);
    ~Scale9Sprite() override;

    bool init() override;
    bool initWithFile(std::string_view fileName, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    bool initWithSpriteFrameName(std::string_view name, const Rect& capInsets);

    // Shows another picture; the content size, preferred size and insets stay. False for null.
    bool setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    // A new nine-patch of the same picture and size with other cap insets.
    Scale9Sprite* resizableSpriteWithCapInsets(const Rect& capInsets) const;

    const Size& getOriginalSize() const { return m_originalSize; }
    virtual void setPreferredSize(const Size& size);
    virtual Size getPreferredSize() const { return m_preferredSize; }
    virtual void setCapInsets(const Rect& capInsets);
    virtual Rect getCapInsets() const { return m_capInsets; }
    virtual void setInsetLeft(float v);
    virtual float getInsetLeft() const { return m_insetLeft; }
    virtual void setInsetTop(float v);
    virtual float getInsetTop() const { return m_insetTop; }
    virtual void setInsetRight(float v);
    virtual float getInsetRight() const { return m_insetRight; }
    virtual void setInsetBottom(float v);
    virtual float getInsetBottom() const { return m_insetBottom; }

    // The cap insets in effect (the centre third for a zero rectangle), clamped to the picture.
    Rect getEffectiveCapInsets() const;
    // Where the stretched centre slice lies in the content box (origin bottom-left). When the content is
    // smaller than the borders, the borders shrink in proportion and the centre is empty.
    Rect getCenterRect() const;

private:
    void updateCapInsetsFromInsets();

    SpriteFrame* m_frame = nullptr;
    Size m_originalSize;
    Size m_preferredSize;
    Rect m_capInsets;
    float m_insetLeft = 0, m_insetTop = 0, m_insetRight = 0, m_insetBottom = 0;
};

}  // namespace engine
