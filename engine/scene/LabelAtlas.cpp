// Character-map labels.
#include "engine/scene/LabelAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {
// Turns text into rectangles cut from a picture laid out as a fixed grid. Both create paths end in
// initWithString, which takes hold of the texture and works out the grid; a configuration plist is
// first converted to its arguments. updateAtlas then rebuilds the glyph list and content size, and
// runs again whenever the text changes. Glyph sizes are kept in points and multiplied by the
// content scale for pixel work, with a scale of zero or less treated as 1.
float contentScale() {
    float f = Director::getInstance()->getContentScaleFactor();
    return f > 0 ? f : 1.0f;
}
}  // namespace

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view charMapFile, unsigned int itemWidth,
                               unsigned int itemHeight, unsigned int startCharMap) {
    auto* l = new LabelAtlas();
    if (!l->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view configFile) {
    auto* l = new LabelAtlas();
    if (!l->initWithConfig(text, configFile)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LabelAtlas::~LabelAtlas() {
    if (m_texture) m_texture->release();
}

bool LabelAtlas::initWithString(std::string_view text, std::string_view charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap) {
    // A zero size would otherwise become a divisor in the column and row counts.
    if (itemWidth == 0 || itemHeight == 0) {
        logText(LogLevel::Error, "character map without glyph size: " + std::string(charMapFile));
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) return false;
    // Retained before the old texture is released, because a second init may get the same texture
    // back.
    texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startCharMap;
    float f = contentScale();
    // Partial cells are cut off: a picture 260 pixels wide with 16-point glyphs at scale 2 gives
    // 260 / 32, so 8 columns.
    m_columns = static_cast<unsigned int>(float(texture->getPixelsWide()) / (float(itemWidth) * f));
    m_rows = static_cast<unsigned int>(float(texture->getPixelsHigh()) / (float(itemHeight) * f));
    m_text = std::string(text);
    updateAtlas();
    return true;
}

bool LabelAtlas::initWithConfig(std::string_view text, std::string_view configFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(configFile);
    Dictionary* d = full.empty() ? nullptr : readPlistDictionary(full);
    if (!d) {
        logText(LogLevel::Error, "character map configuration missing or malformed: " + std::string(configFile));
        return false;
    }
    std::string picture = d->valueForKey("textureFilename")->getString();
    int w = d->valueForKey("itemWidth")->intValue(), h = d->valueForKey("itemHeight")->intValue();
    int first = d->valueForKey("firstChar")->intValue();
    // Glyphs are looked up by byte, so the first character must lie within 0 to 255.
    if (picture.empty() || w <= 0 || h <= 0 || first < 0 || first > 255) {
        logText(LogLevel::Error, "character map configuration incomplete: " + full);
        return false;
    }
    // A relative picture name is taken from the plist's folder: "a/b.plist" with "c.png" gives
    // "a/c.png".
    if (picture.front() != '/') picture = full.substr(0, full.rfind('/') + 1) + picture;
    float f = contentScale();
    auto points = [f](int px) { return static_cast<unsigned int>(std::lround(float(px) / f)); };
    // The plist sizes are pixels and initWithString wants points. Rounding can reach 0 at a high
    // scale, which initWithString would reject, hence the minimum of 1.
    return initWithString(text, picture, std::max(1u, points(w)), std::max(1u, points(h)),
                          static_cast<unsigned int>(first));
}

void LabelAtlas::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = std::string(text);
    updateAtlas();
}

void LabelAtlas::updateAtlas() {
    m_glyphs.clear();
    m_missing = 0;
    float f = contentScale();
    float pw = float(m_itemWidth) * f, ph = float(m_itemHeight) * f;
    long capacity = static_cast<long>(m_columns) * m_rows;
    for (unsigned char c : m_text) {
        long index = static_cast<long>(c) - static_cast<long>(m_startChar);
        // This test also guards the division below: with no columns the capacity is 0 and every
        // byte ends here.
        if (index < 0 || index >= capacity) {
            m_glyphs.push_back({c, -1, Rect()});
            ++m_missing;
            continue;
        }
        // With first character 32 and 16 columns, byte 67 has index 35: column 3, row 2.
        float col = float(index % m_columns), row = float(index / m_columns);
        m_glyphs.push_back({c, static_cast<int>(index), Rect(col * pw, row * ph, pw, ph)});
    }
    if (m_missing) log(LogLevel::Warn, "character map label has %u characters outside its picture", m_missing);
    setContentSize(Size(float(m_text.size()) * float(m_itemWidth), float(m_itemHeight)));
}

}  // namespace engine
