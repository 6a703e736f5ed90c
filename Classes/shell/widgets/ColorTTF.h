// A text with a small colour markup laid out as single-colour label runs that wrap at a line width.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

// Markup: "<o>r,g,b</o>" colours the text after it (components reduced to 8 bits), "<reset>" goes back to
// white, any other "<name>" is skipped, a "<" followed (not directly) by another "<" before the next ">"
// is shown as text, carriage returns and line feeds are dropped. The reader is bounded by the text: a "<"
// with no ">" after it is shown as text, a colour tag running past the end ends the layout, and every step
// moves forward, so no input loops or reads outside the text.
class ColorTTF : public engine::Layer {
public:
    // Never null for any text.
    static ColorTTF* create(std::string_view text, std::string_view fontName, float fontSize, float lineWidth);

    // Drops every run and lays the new text out with the kept font, size and width.
    void setString(std::string_view text);
    // The layout itself; always true.
    bool initialization(std::string_view text, std::string_view fontName, float fontSize, float lineWidth);

    // The colour of a colour-tag value: "r,g,b" as atoi reads each part, low 8 bits; white when empty.
    static engine::Color3B getColorFstr(std::string_view value);
    // What follows the first whole occurrence of start, up to the first character that is one of end's;
    // the rest when none follows; empty when start does not occur.
    static std::string getStringValueStr(std::string_view start, std::string_view end, std::string_view text);
    // The UTF-8 unit beginning at byte index + offset, cut at the end of the text; empty past the end.
    static std::string getNextString(std::string_view text, std::size_t index, std::size_t offset);
    // Byte length of a UTF-8 unit by its first byte; -1 for a continuation byte.
    static int needJump(unsigned char byte);

    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    float getLineWidth() const { return m_lineWidth; }

private:
    std::string m_fontName;
    float m_fontSize = 0;
    float m_lineWidth = 0;
};
