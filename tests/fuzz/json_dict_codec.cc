// Feeds arbitrary bytes to the JSON bridge's readers and writes back whatever they read; an object read
// member by member must read as the whole text does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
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
    // An object read member by member reads as the whole text does, and refuses what it refuses.
    JsonDictCodec::ObjectMembers members(asText);
    if (members.split()) {
        engine::Dictionary* whole = JsonDictCodec::deserializeObject(asText);
        if (!whole) {
            if (members.checkUnread()) __builtin_trap();
        } else {
            auto* byMembers = new engine::Dictionary();
            for (const auto& entry : *whole)
                if (!members.readInto(entry.getStrKey(), byMembers)) __builtin_trap();
            if (!members.checkUnread()) __builtin_trap();
            if (JsonDictCodec::serializeDictionary(byMembers) != JsonDictCodec::serializeDictionary(whole))
                __builtin_trap();
            byMembers->release();
        }
    }
    again->release();
    text->release();
    engine::clearShownMessageBoxes();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
