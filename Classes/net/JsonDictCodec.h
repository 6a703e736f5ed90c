// JSON text to and from engine dictionaries, arrays and string objects; every leaf is a string object.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class JsonDictCodec {
public:
    JsonDictCodec() = delete;

    // Nesting deeper than this is refused when reading and left out when writing.
    static constexpr int kMaxDepth = 256;
    // Values (containers and leaves) one read may make; a text holding more is refused whole.
    static constexpr std::size_t kMaxValues = 2000000;
    struct Limits {
        int maxDepth = kMaxDepth;
        std::size_t maxValues = kMaxValues;
    };

    // Formatted JSON text of an object built from the dictionary (of an array for the overload).
    // String objects become JSON strings even when they hold a number; other objects are left out.
    static std::string serializeDictionary(const engine::Dictionary* dictionary);
    static std::string serializeDictionary(const engine::Array* array);

    // Reading: numbers keep their written text ("1.50" stays "1.50"), true and false read as those
    // texts, null as the empty text; every member of an object is kept, one with an empty name under
    // the empty key. Unparsable text, or text past the limits, shows the "Assert error" box and gives an empty
    // container, never a partial one. Containers are autoreleased. The recursive steps over parsed
    // values stay inside the reader: an on-demand value cannot outlive its document.
    static engine::Dictionary* deserializeAsStr(const engine::String* text);
    static engine::Dictionary* deserializeAsConstChar(const char* text);
    static engine::Array* deserializeAsStrForArray(const engine::String* text);
    // The text read as one JSON object into an autoreleased dictionary; null, and no box, for any
    // other text (an array, a scalar, a page of HTML), so that a caller can treat it as its own failure.
    static engine::Dictionary* deserializeObject(std::string_view text);
    // The array reader without its box: null for unparsable text, so the caller reports it its own way.
    static engine::Array* deserializeArray(std::string_view text);
    // The kinds of the top-level members of a JSON object text, the whole text checked as the readers
    // check it (and against the limits) without building any container; nothing when it is no JSON
    // object. Safe on any thread (a download worker checks a file with it before keeping it).
    enum class Kind { Object, Array, Scalar };
    static std::optional<std::map<std::string, Kind>> memberKinds(std::string_view text, const Limits& limits);
    static engine::Dictionary* deserializeObject(std::string_view text, const Limits& limits);
};
