// Feeds arbitrary bytes to the colour-markup layout: it must end, stay inside the text and place sane runs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "shell/widgets/ColorTTF.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    // The first byte picks the line width, so wrapping (down to every character) is explored too.
    float width = static_cast<float>(data[0]) * 4;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    ColorTTF* ttf = ColorTTF::create(text, "", 20, width);
    if (!ttf) __builtin_trap();
    // Each run is placed after at least one byte was read, except the first empty run of a wrap.
    if (ttf->getChildrenCount() > text.size() + 1) __builtin_trap();
    std::size_t shown = 0;
    for (engine::Node* child : ttf->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (!label || !std::isfinite(label->getPositionX()) || !std::isfinite(label->getPositionY())) __builtin_trap();
        shown += label->getString().size();
    }
    // Runs hold bytes of the text only, never more than it has.
    if (shown > text.size()) __builtin_trap();
    const engine::Size& box = ttf->getContentSize();
    if (!(box.width >= 0) || !(box.height >= 0)) __builtin_trap();
    ttf->setString(text);
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
