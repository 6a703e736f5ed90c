// TTF labels over the text metric.
#include "engine/scene/LabelTTF.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/TextMetrics.h"
#include "engine/scene/Texture2D.h"

namespace engine {
namespace {
float cleanSize(float v) { return std::isfinite(v) && v > 0 ? v : 0; }
}  // namespace

LabelTTF* LabelTTF::create() { return createAutoreleased<LabelTTF>(); }

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                           TextHAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                           TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* l = new LabelTTF();
    if (!l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LabelTTF::init() {
    return initWithString("", "Helvetica", 12, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

bool LabelTTF::initWithString(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                              TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Sprite::init()) return false;
    m_text = std::string(text);
    m_fontName = std::string(fontName);
    m_fontSize = cleanSize(fontSize);
    m_dimensions = Size(cleanSize(dimensions.width), cleanSize(dimensions.height));
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    relayout();
    return true;
}

void LabelTTF::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = std::string(text);
    relayout();
}

void LabelTTF::setFontName(std::string_view name) {
    if (name == m_fontName) return;
    m_fontName = std::string(name);
    relayout();
}

void LabelTTF::setFontSize(float size) {
    size = cleanSize(size);
    if (size == m_fontSize) return;
    m_fontSize = size;
    relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    Size d(cleanSize(dimensions.width), cleanSize(dimensions.height));
    if (d == m_dimensions) return;
    m_dimensions = d;
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment a) {
    if (a == m_hAlignment) return;
    m_hAlignment = a;
    relayout();
}

void LabelTTF::setVerticalAlignment(TextVAlignment a) {
    if (a == m_vAlignment) return;
    m_vAlignment = a;
    relayout();
}

void LabelTTF::relayout() {
    std::vector<TextMetrics::Line> lines = TextMetrics::layout(m_text, m_fontSize, m_dimensions.width);
    float lineHeight = TextMetrics::lineHeight(m_fontSize);
    float widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    m_textSize = Size(widest, lineHeight * static_cast<float>(lines.size()));
    Size box(m_dimensions.width > 0 ? m_dimensions.width : m_textSize.width,
             m_dimensions.height > 0 ? m_dimensions.height : m_textSize.height);

    float top = box.height;
    if (m_vAlignment == TextVAlignment::Center) top = box.height - (box.height - m_textSize.height) / 2;
    if (m_vAlignment == TextVAlignment::Bottom) top = m_textSize.height;
    m_lines.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float x = 0;
        if (m_hAlignment == TextHAlignment::Center) x = (box.width - lines[i].width) / 2;
        if (m_hAlignment == TextHAlignment::Right) x = box.width - lines[i].width;
        m_lines.push_back({std::move(lines[i].text), lines[i].width, x, top - lineHeight * float(i + 1)});
    }

    setTexture(m_text.empty() ? nullptr : Texture2D::createBlank(box, PixelFormat::A8));
    setTextureRect(Rect(0, 0, box.width, box.height));
}

}  // namespace engine
