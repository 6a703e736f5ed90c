// A text label in a platform font, laid out headless by the engine's text metric (TextMetrics).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Layout: the text wraps at the dimension width when that is above 0 (see TextMetrics for where); the
// content size is the dimensions where they are above 0 and the measured text otherwise (so a height of 0
// fits the lines: lines x 1.2 x font size). An empty text measures 0 x 0 and has no texture. Each change of
// text, font, size, dimensions or alignment lays the label out again and makes a new texture of the
// content size, which resets a texture rect set for clipping (setTextureRect, inherited from Sprite, then
// changes the content size as it does on a sprite). The font name is kept but does not change the metric.
// Colour and opacity are the node's.
class LabelTTF : public Sprite {
public:
    struct Line {
        std::string text;
        float width;
        float x;  // left edge inside the content box, after horizontal alignment
        float y;  // bottom edge inside the content box (origin bottom-left), after vertical alignment
    };

    static LabelTTF* create();
    static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize);
    static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                            TextHAlignment hAlignment);
    static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                            TextHAlignment hAlignment, TextVAlignment vAlignment);

    bool init() override;
    bool initWithString(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment);

    virtual void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    void setFontName(std::string_view name);
    const std::string& getFontName() const { return m_fontName; }
    // Negative or non-finite sizes count as 0.
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment a);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment a);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    const std::vector<Line>& getLines() const { return m_lines; }
    // The text's own size (widest line x lines' height), whatever the dimensions.
    const Size& getTextSize() const { return m_textSize; }

private:
    void relayout();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::Center;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
    std::vector<Line> m_lines;
    Size m_textSize;
};

}  // namespace engine
