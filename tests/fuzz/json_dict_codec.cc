// Feeds arbitrary bytes to the JSON bridge's readers and writes back whatever they read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/io/MessageBox.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    auto* text = new engine::String(std::string(reinterpret_cast<const char*>(data), size));
    engine::Dictionary* dictionary = JsonDictCodec::deserializeAsStr(text);
    engine::Array* array = JsonDictCodec::deserializeAsStrForArray(text);
    // What was read must write and read back to the same shape.
    std::string written = JsonDictCodec::serializeDictionary(dictionary);
    auto* again = new engine::String(written);
    if (JsonDictCodec::deserializeAsStr(again)->count() != dictionary->count()) __builtin_trap();
    JsonDictCodec::serializeDictionary(array);
    std::string asText(text->getString());
    JsonDictCodec::deserializeAsConstChar(asText.c_str());
    again->release();
    text->release();
    engine::clearShownMessageBoxes();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
