// A label drawn from a character-map picture: fixed-size glyphs in rows, starting at a first character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Each byte of the text is one glyph: glyph index = byte - first character, read left to right, top to
// bottom in the picture (columns = picture width / glyph width, rows = picture height / glyph height, in
// pixels). The content size is (bytes x glyph width, glyph height) in points. A byte whose index falls
// outside the picture still takes its place; it is recorded with index -1 and counted as missing.
class LabelAtlas : public Node {
public:
    struct Glyph {
        unsigned char character;
        int index;       // -1 when the picture has no such glyph
        Rect atlasRect;  // the glyph's rectangle in the picture, in pixels (empty when missing)
    };

    // itemWidth and itemHeight in points; null when the picture is missing or a glyph size is 0.
    static LabelAtlas* create(std::string_view text, std::string_view charMapFile, unsigned int itemWidth,
                              unsigned int itemHeight, unsigned int startCharMap);
    // From a configuration plist: "textureFilename" (beside the plist), "itemWidth", "itemHeight" (pixels)
    // and "firstChar" (a number). Null when the plist or its picture is missing or malformed.
    static LabelAtlas* create(std::string_view text, std::string_view configFile);
    ~LabelAtlas() override;

    bool initWithString(std::string_view text, std::string_view charMapFile, unsigned int itemWidth,
                        unsigned int itemHeight, unsigned int startCharMap);
    bool initWithConfig(std::string_view text, std::string_view configFile);

    virtual void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

    Texture2D* getTexture() const { return m_texture; }
    unsigned int getItemWidth() const { return m_itemWidth; }
    unsigned int getItemHeight() const { return m_itemHeight; }
    unsigned int getMapStartChar() const { return m_startChar; }
    unsigned int getItemsPerRow() const { return m_columns; }
    unsigned int getItemsPerColumn() const { return m_rows; }
    const std::vector<Glyph>& getGlyphs() const { return m_glyphs; }
    unsigned int getMissingGlyphCount() const { return m_missing; }

private:
    void updateAtlas();

    std::string m_text;
    Texture2D* m_texture = nullptr;
    unsigned int m_itemWidth = 0, m_itemHeight = 0, m_startChar = 0;
    unsigned int m_columns = 0, m_rows = 0;
    std::vector<Glyph> m_glyphs;
    unsigned int m_missing = 0;
};

}  // namespace engine
