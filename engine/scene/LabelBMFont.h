// A label drawn from a bitmap font (an AngelCode ".fnt" text file and its page pictures).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// The font file is read as text: "common lineHeight=N base=N", "page id=N file=\"name\"" (pictures looked up
// beside the font), "char id=N ... xadvance=N" and "kerning first=N second=N amount=N" lines; other lines
// are ignored. The file must have a positive line height, at least one page whose picture exists and at
// least one char, or creation fails (null). Binary font files are not supported.
//
// Layout: each code point advances by its xadvance plus the kerning with the one before; '\n' breaks the
// line. Content size = widest line x (lines x line height), in points (font pixels / content scale
// factor). Characters the font lacks take no room and are counted as missing. The width and alignment
// are kept for callers; this stand-in does not wrap.
class LabelBMFont : public Node {
public:
    struct Line {
        std::string text;
        float width;
    };

    static LabelBMFont* create();
    static LabelBMFont* create(std::string_view text, std::string_view fntFile);
    static LabelBMFont* create(std::string_view text, std::string_view fntFile, float width, TextHAlignment alignment);
    ~LabelBMFont() override;

    bool init() override { return true; }
    bool initWithString(std::string_view text, std::string_view fntFile, float width, TextHAlignment alignment);

    virtual void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    // Switches to another font; false (the old font kept) when it cannot be read.
    bool setFntFile(std::string_view fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    void setWidth(float width) { m_width = width; }
    float getWidth() const { return m_width; }
    void setAlignment(TextHAlignment a) { m_alignment = a; }
    TextHAlignment getAlignment() const { return m_alignment; }

    // Points.
    float getLineHeight() const { return m_lineHeight / scale(); }
    float getBase() const { return m_base / scale(); }
    Texture2D* getTexture() const { return m_pages.empty() ? nullptr : m_pages.front(); }
    const std::vector<Line>& getLines() const { return m_lines; }
    unsigned int getMissingCharacterCount() const { return m_missing; }

private:
    struct Font;
    static float scale();
    bool loadFont(const std::string& fullPath, Font& font) const;
    void relayout();
    void releasePages();

    std::string m_text;
    std::string m_fntFile;
    float m_width = 0;
    TextHAlignment m_alignment = TextHAlignment::Left;
    float m_lineHeight = 0, m_base = 0;  // font pixels
    std::map<char32_t, float> m_advances;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
    std::vector<Texture2D*> m_pages;
    std::vector<Line> m_lines;
    unsigned int m_missing = 0;
};

}  // namespace engine
