// Bitmap-font labels.
#include "engine/scene/LabelBMFont.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextMetrics.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {

// Loads a text-format bitmap font and measures labels set in it. setFntFile parses the file into a
// temporary Font, fetches the page textures, and only when all of that has worked replaces the
// label's own data and calls relayout. relayout splits the text at newlines and adds up advances
// and kerning to get line widths and the content size. Font measures stay in the file's units and
// are divided by the content scale during layout.
struct LabelBMFont::Font {
    float lineHeight = 0, base = 0;
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
    std::map<long, std::string> pages;  // id -> full path
};

namespace {

// Applied separately to the advance table and the kerning table, so a huge file cannot grow either
// without limit.
constexpr std::size_t kMaxChars = 65536;

// "tag key=value key="quoted value" ..." -> tag and pairs.
std::string_view parseLine(std::string_view line, std::vector<std::pair<std::string_view, std::string_view>>& pairs) {
    // The caller reuses one vector for all lines. The views placed in it point into the line, so
    // the file data must outlive them.
    pairs.clear();
    std::size_t i = 0, n = line.size();
    auto blank = [&](std::size_t k) { return line[k] == ' ' || line[k] == '\t' || line[k] == '\r'; };
    while (i < n && blank(i)) ++i;
    std::size_t tagStart = i;
    while (i < n && !blank(i)) ++i;
    std::string_view tag = line.substr(tagStart, i - tagStart);
    while (i < n) {
        while (i < n && blank(i)) ++i;
        std::size_t keyStart = i;
        while (i < n && line[i] != '=' && !blank(i)) ++i;
        std::string_view key = line.substr(keyStart, i - keyStart);
        // A word without an equals sign is dropped. The position has already moved past it, so the
        // loop still advances.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string_view value;
        if (i < n && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its value.
            if (close == std::string_view::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close < n ? close + 1 : n;
        } else {
            std::size_t valueStart = i;
            while (i < n && !blank(i)) ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        if (!key.empty()) pairs.emplace_back(key, value);
    }
    return tag;
}

// Accepts a whole decimal number from -1000000 to 0x10FFFF, the highest Unicode code point.
// Trailing text such as "12px" fails, and out is left untouched on failure. The copy supplies the
// terminator strtol needs.
bool integer(std::string_view text, long& out) {
    std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end || v < -1000000 || v > 0x10FFFF) return false;
    out = v;
    return true;
}

// The first match wins. A missing key gives an empty view, which integer() rejects, so callers
// need no separate check.
std::string_view valueOf(const std::vector<std::pair<std::string_view, std::string_view>>& pairs,
                         std::string_view key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    return {};
}

}  // namespace

// Guards the divisions in relayout against a zero or negative factor.
float LabelBMFont::scale() {
    float f = Director::getInstance()->getContentScaleFactor();
    return f > 0 ? f : 1.0f;
}

LabelBMFont* LabelBMFont::create() { return createAutoreleased<LabelBMFont>(); }

LabelBMFont* LabelBMFont::create(std::string_view text, std::string_view fntFile) {
    return create(text, fntFile, 0, TextHAlignment::Left);
}

LabelBMFont* LabelBMFont::create(std::string_view text, std::string_view fntFile, float width,
                                 TextHAlignment alignment) {
    auto* l = new LabelBMFont();
    if (!l->initWithString(text, fntFile, width, alignment)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LabelBMFont::~LabelBMFont() { releasePages(); }

// Gives back the one reference setFntFile took on each page. Clearing the list makes a repeated
// call harmless.
void LabelBMFont::releasePages() {
    for (Texture2D* t : m_pages) t->release();
    m_pages.clear();
}

bool LabelBMFont::initWithString(std::string_view text, std::string_view fntFile, float width,
                                 TextHAlignment alignment) {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_width = width;
    m_alignment = alignment;
    // The text must be stored before setFntFile, which lays it out as its last step.
    m_text = std::string(text);
    return setFntFile(fntFile);
}

bool LabelBMFont::loadFont(const std::string& fullPath, Font& font) const {
    auto data = FileUtils::getInstance()->getFileData(fullPath);
    if (!data) return false;
    // The binary variant of the format starts with these three bytes.
    if (data->compare(0, 3, "BMF") == 0) {
        logText(LogLevel::Error, "binary bitmap fonts are not supported: " + fullPath);
        return false;
    }
    std::string folder = fullPath.substr(0, fullPath.rfind('/') + 1);
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    std::string_view text(*data);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline.
        if (end == std::string_view::npos) end = text.size();
        std::string_view tag = parseLine(text.substr(start, end - start), pairs);
        start = end + 1;
        long v = 0, id = 0;
        if (tag == "common") {
            if (integer(valueOf(pairs, "lineHeight"), v)) font.lineHeight = float(v);
            if (integer(valueOf(pairs, "base"), v)) font.base = float(v);
        } else if (tag == "page") {
            std::string_view file = valueOf(pairs, "file");
            // A malformed page or char line fails the whole font, while a malformed kerning line
            // is just skipped. Lines with other tags are ignored.
            if (!integer(valueOf(pairs, "id"), id) || file.empty()) return false;
            font.pages[id] = file.front() == '/' ? std::string(file) : folder + std::string(file);
        } else if (tag == "char") {
            if (!integer(valueOf(pairs, "id"), id) || id < 0 || !integer(valueOf(pairs, "xadvance"), v)) return false;
            if (font.advances.size() < kMaxChars) font.advances[static_cast<char32_t>(id)] = float(v);
        } else if (tag == "kerning") {
            long first = 0, second = 0;
            // The amount may be negative, which draws the pair closer together.
            if (integer(valueOf(pairs, "first"), first) && integer(valueOf(pairs, "second"), second) &&
                integer(valueOf(pairs, "amount"), v) && first >= 0 && second >= 0 && font.kerning.size() < kMaxChars)
                font.kerning[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = float(v);
        }
    }
    // Layout needs a line height, at least one picture and at least one character.
    return font.lineHeight > 0 && !font.pages.empty() && !font.advances.empty();
}

bool LabelBMFont::setFntFile(std::string_view fntFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(fntFile);
    // Everything is gathered in locals first, so a failed load leaves the label with its previous
    // font.
    Font font;
    if (full.empty() || !loadFont(full, font)) {
        logText(LogLevel::Error, "bitmap font missing or malformed: " + std::string(fntFile));
        return false;
    }
    std::vector<Texture2D*> pages;
    for (const auto& [id, path] : font.pages) {
        Texture2D* t = TextureCache::getInstance()->addImage(path);
        if (!t) {
            // Undoes the retains made for the pages loaded before the missing one.
            for (Texture2D* p : pages) p->release();
            logText(LogLevel::Error, "bitmap font picture missing: " + path);
            return false;
        }
        t->retain();
        pages.push_back(t);
    }
    // The new pages already hold their references, so a texture shared by the old and new fonts
    // survives this release.
    releasePages();
    m_pages = std::move(pages);
    m_fntFile = full;
    m_lineHeight = font.lineHeight;
    m_base = font.base;
    m_advances = std::move(font.advances);
    m_kerning = std::move(font.kerning);
    relayout();
    return true;
}

void LabelBMFont::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = std::string(text);
    relayout();
}

// Rebuilds lines, missing count and size from the current text and font. For "A\nB" with advances
// 10 and 12, line height 40 and scale 2, the lines are 5 and 6 wide and the size is 6 by 40. Empty
// text has no lines and size 0 by 0.
void LabelBMFont::relayout() {
    m_lines.clear();
    m_missing = 0;
    float s = scale();
    float widest = 0;
    if (!m_text.empty()) {
        std::vector<TextMetrics::Char> chars = TextMetrics::decodeUtf8(m_text);
        std::size_t lineStart = 0;
        float width = 0;
        char32_t previous = 0;
        // Runs one step past the last character so that the final line is closed by the same
        // branch as a newline. Text ending in a newline therefore gains an empty last line.
        for (std::size_t i = 0; i <= chars.size(); ++i) {
            if (i == chars.size() || chars[i].codePoint == U'\n') {
                // Offsets index the UTF-8 text, so multi-byte characters are cut whole. After a
                // final newline lineStart is past the end, and the line is empty.
                std::size_t from = lineStart < chars.size() ? chars[lineStart].offset : m_text.size();
                std::size_t to = i < chars.size() ? chars[i].offset : m_text.size();
                m_lines.push_back({m_text.substr(from, to - from), width / s});
                widest = std::max(widest, width / s);
                width = 0;
                previous = 0;
                lineStart = i + 1;
                continue;
            }
            char32_t c = chars[i].codePoint;
            auto it = m_advances.find(c);
            // A character the font lacks stays in the line's text but adds no width, and previous
            // keeps the last known character.
            if (it == m_advances.end()) {
                ++m_missing;
                continue;
            }
            // Kerning depends on order: the pair (A, V) is a different entry from (V, A).
            auto k = m_kerning.find({previous, c});
            if (k != m_kerning.end()) width += k->second;
            width += it->second;
            previous = c;
        }
    }
    setContentSize(Size(widest, float(m_lines.size()) * m_lineHeight / s));
}

}  // namespace engine
