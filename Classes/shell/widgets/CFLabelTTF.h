// A chat bubble: a centred text label over a stretchable bubble picture sized to the text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/Node.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

class CFLabelTTF : public engine::Node {
public:
    // No bubble when the picture name is empty; a loaded sprite frame of that name is used before a file.
    static CFLabelTTF* createWith(std::string_view fontName, float fontSize, std::string_view pictureName);
    ~CFLabelTTF() override;

    bool initWithChatTTF(std::string_view fontName, float fontSize);
    bool initWithChatSprite(std::string_view pictureName);

    // The label takes the text at 16 x wScale, 200 x wScale wide, and the bubble grows around it.
    void setString(std::string_view text);
    const std::string& getString() const;
    // The label's texture size in pixels (each side through RetinaScaleForSize, factor 0.5); zero without one.
    engine::Size getLabelSize() const;
    engine::Size getSpriteSize() const;
    void setTextColor(const engine::Color3B& color);
    void setLine(const engine::Color3B& color) { m_lineColor = color; }
    void setLineMode(bool on) { m_lineMode = on; }
    void setAutoCol(bool on) { m_autoColumn = on; }

    // The size, rect and inset setters also reach the bubble when there is one.
    virtual engine::Size getPreferredSize() const { return m_preferredSize; }
    virtual void setPreferredSize(const engine::Size& size);
    virtual engine::Rect getCapInsets() const { return m_capInsets; }
    virtual void setCapInsets(const engine::Rect& insets);
    virtual float getInsetLeft() const { return m_insetLeft; }
    virtual void setInsetLeft(float v);
    virtual float getInsetTop() const { return m_insetTop; }
    virtual void setInsetTop(float v);
    virtual float getInsetRight() const { return m_insetRight; }
    virtual void setInsetRight(float v);
    virtual float getInsetBottom() const { return m_insetBottom; }
    virtual void setInsetBottom(float v);
    virtual float getLabelWidht() const { return m_labelWidth; }
    virtual void setLabelWidht(float v) { m_labelWidth = v; }
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setFontSize(float v) { m_fontSize = v; }
    virtual const std::string& getFontName() const { return m_fontName; }
    virtual void setFontName(std::string_view name) { m_fontName = std::string(name); }
    virtual engine::String* getTextObject() const { return m_textObject.get(); }
    // Retained.
    virtual void setTextObject(engine::String* text) { m_textObject = engine::RefPtr<engine::String>(text); }

    engine::LabelTTF* getTextLabel() const { return m_label; }
    engine::Scale9Sprite* getBubble() const { return m_bubble; }
    const engine::Color3B& getLine() const { return m_lineColor; }

private:
    engine::Size m_preferredSize;
    engine::Rect m_capInsets;
    float m_insetLeft = 0, m_insetTop = 0, m_insetRight = 0, m_insetBottom = 0;
    float m_labelWidth = 0;
    float m_fontSize = 0;
    std::string m_fontName;
    engine::RefPtr<engine::String> m_textObject;
    engine::LabelTTF* m_label = nullptr;       // child at z 3
    engine::Scale9Sprite* m_bubble = nullptr;  // child at z 1, or none
    engine::Color3B m_lineColor{100, 100, 100};
    bool m_lineMode = false;
    bool m_autoColumn = false;
};
