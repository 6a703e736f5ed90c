// Colour-markup text as label runs.
#include "shell/widgets/ColorTTF.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/TextMetrics.h"
#include "shell/util/StringConvertUtils.h"

namespace {
// Lays out marked-up text as child labels of one colour each. create and setString both end in
// initialization, which walks the text one UTF-8 unit at a time, sized by needJump. Plain units
// gather in a run; a full line, a colour change or the end of the text turns the run into a label
// at the pen. Tags are cut out by getStringValueStr, and getColorFstr turns a colour value into
// the colour of the runs after it.
const engine::Color3B kWhite(255, 255, 255);

// Keeps the low 8 bits, so an out-of-range number wraps instead of clamping: 300 becomes 44 and
// 256 becomes 0.
unsigned char lowByte(std::string_view part) {
    return static_cast<unsigned char>(StringConvertUtils::string2Int(std::string(part)) & 0xff);
}
}  // namespace

ColorTTF* ColorTTF::create(std::string_view text, std::string_view fontName, float fontSize, float lineWidth) {
    auto* layer = new ColorTTF();
    if (!layer->init() || !layer->initialization(text, fontName, fontSize, lineWidth)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void ColorTTF::setString(std::string_view text) {
    // The old runs have to go first, because initialization only adds labels and would draw the
    // new text over them.
    removeAllChildrenWithCleanup(true);
    initialization(text, std::string(m_fontName), m_fontSize, m_lineWidth);
}

bool ColorTTF::initialization(std::string_view textView, std::string_view fontName, float fontSize, float lineWidth) {
    m_fontName = std::string(fontName);
    m_fontSize = fontSize;
    m_lineWidth = lineWidth;
    const std::string text(textView);
    const std::size_t length = text.size();

    // Measured once over the raw text, tags included; every run takes its vertical position from
    // this one height.
    const float height = engine::LabelTTF::create(text, m_fontName, m_fontSize)->getContentSize().height;
    engine::Color3B color = kWhite;
    std::string run;
    float pen = 0;
    int line = 0;
    bool reportedOpenTag = false;

    // Adds the run as a label at the pen on the current line and returns its width.
    auto place = [&]() {
        engine::LabelTTF* label = engine::LabelTTF::create(run, m_fontName, m_fontSize);
        label->setColor(color);
        float width = label->getContentSize().width;
        label->setPosition(pen + width / 2, height / 2 - (m_fontSize + 3) * static_cast<float>(line));
        addChild(label);
        return width;
    };
    // Wraps before the unit that would reach the line width, so that unit starts the next line.
    // The width returned by place is not needed here, as the pen goes back to 0. The run is
    // measured afresh with the new unit each time, while pen covers only runs already placed on
    // this line.
    auto appendText = [&](const std::string& unit) {
        float width = engine::TextMetrics::measureWidth(run + unit, m_fontSize);
        if (pen + width >= m_lineWidth) {
            place();
            ++line;
            pen = 0;
            run.clear();
        }
        run += unit;
    };

    std::size_t i = 0;
    while (i < length) {
        // A unit never reaches past the text: a cut sequence ends with it, a stray continuation byte takes
        // the rest.
        int jump = needJump(static_cast<unsigned char>(text[i]));
        std::size_t unitLength =
            jump < 0 ? length - i : std::min<std::size_t>(static_cast<std::size_t>(jump), length - i);
        std::string unit = text.substr(i, unitLength);
        // Leaves i on the last byte of the unit, and the ++i at the loop's end takes the final
        // step: a three-byte unit at 5 moves i to 7, then 8. For "<" i stays on the bracket, which
        // the tag offsets below count from.
        i += unitLength - 1;

        if (unit == "\r" || unit == "\n") {
            // dropped: line feeds do not break the line
        } else if (unit != "<") {
            appendText(unit);
        } else {
            // g: distance to the first ">" at or after the "<"; n: distance from the next byte to the next "<".
            std::size_t close = text.find('>', i);
            std::size_t nextOpen = text.find('<', i + 1);
            long g = close == std::string::npos ? -1 : static_cast<long>(close - i);
            long n = nextOpen == std::string::npos ? -1 : static_cast<long>(nextOpen - (i + 1));
            // In "a<b<o>" the first "<" has n = 1 and g = 4, so it is text. In "<<o>" n is 0, so
            // the first bracket is read as a tag named "<o" and skipped up to the ">".
            if (n > 0 && n < g) {
                run += "<";
            } else if (g < 1) {
                // No ">" after it: shown as text, so the reader moves on instead of standing still.
                if (!reportedOpenTag) engine::log(engine::LogLevel::Error, "ErrRRRRR    ccall  me");
                reportedOpenTag = true;
                appendText(unit);
            } else {
                std::string_view rest = std::string_view(text).substr(i);
                std::string name = getStringValueStr("<", ">", rest);
                if (name == "o") {
                    // The value stops at the first "<", "/", "o" or ">", since the end argument is
                    // a set of characters and not a word.
                    std::string value = getStringValueStr("<o>", "</o>", rest);
                    // Past a "</o>" directly after the value; past the end when the value ran to it.
                    i += 3 + 4 + value.size() - 1;
                    // Text gathered so far belongs to the old colour, so it is placed before color
                    // changes; place reads color by reference.
                    if (!run.empty()) {
                        pen += place();
                        run.clear();
                    }
                    color = getColorFstr(value);
                } else if (name == "reset") {
                    pen += place();
                    run.clear();
                    color = kWhite;
                    i += static_cast<std::size_t>(g);
                } else {
                    // The run is left open, so text on both sides of an unknown tag can share one
                    // label.
                    i += static_cast<std::size_t>(g);
                }
            }
        }
        ++i;
    }
    if (!run.empty()) pen += place();
    setContentSize(engine::Size(pen, height));
    return true;
}

// Splits at the first and last comma. Without a comma the number fills red and blue: "200" gives
// (200, 0, 200). With one comma the middle length wraps to the maximum and takes the rest, so
// "10,20" gives (10, 20, 20). In "1,2,3,4" the middle part is "2,3", which reads as 2, giving (1,
// 2, 4).
engine::Color3B ColorTTF::getColorFstr(std::string_view value) {
    if (value.empty()) return kWhite;
    std::size_t first = value.find(',');
    if (first == std::string_view::npos) {
        unsigned char both = lowByte(value);
        return engine::Color3B(both, 0, both);
    }
    std::size_t last = value.rfind(',');
    return engine::Color3B(lowByte(value.substr(0, first)), lowByte(value.substr(first + 1, last - first - 1)),
                           lowByte(value.substr(last + 1)));
}

std::string ColorTTF::getStringValueStr(std::string_view start, std::string_view end, std::string_view text) {
    std::size_t at = text.find(start);
    if (at == std::string_view::npos) return {};
    std::string_view after = text.substr(at + start.size());
    return std::string(after.substr(0, after.find_first_of(end)));
}

std::string ColorTTF::getNextString(std::string_view text, std::size_t index, std::size_t offset) {
    std::size_t at = index + offset;
    // The second test catches an index + offset sum that wrapped round to a small number.
    if (at >= text.size() || at < index) return {};
    int jump = needJump(static_cast<unsigned char>(text[at]));
    std::size_t length = jump < 0 ? text.size() - at : static_cast<std::size_t>(jump);
    return std::string(text.substr(at, length));
}

// Only the first byte is looked at; whether the following bytes are continuation bytes is not
// checked, and callers cut the length to the text.
int ColorTTF::needJump(unsigned char byte) {
    if (byte < 0x80) return 1;
    if (byte < 0xC0) return -1;
    if (byte < 0xE0) return 2;
    if (byte < 0xF0) return 3;
    return 4;
}
