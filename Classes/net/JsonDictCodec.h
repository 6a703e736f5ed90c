// JSON text to and from engine dictionaries, arrays and string objects; every leaf is a string object.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // Lets go of the calling thread's parse buffers whatever their size (after a large read that will
    // not come again soon, such as the configuration's).
    static void releaseThreadBuffers();

    // A JSON object text split into its top-level members without reading them, so that each member is
    // read on its own and can be let go before the next: a large text never has all its values alive at
    // once, nor one parse's buffers for the whole of it. A member reads as it would inside the whole
    // text (same values, depth and value limits, counted over all the members read). The text must
    // outlive this. Main-thread or one-thread use.
    class ObjectMembers {
    public:
        explicit ObjectMembers(std::string_view text);
        ObjectMembers(std::string_view text, const Limits& limits);
        // Lets the thread's parse buffers shrink back to their bound.
        ~ObjectMembers();
        ObjectMembers(const ObjectMembers&) = delete;
        ObjectMembers& operator=(const ObjectMembers&) = delete;
        // False when the text does not split cleanly (no object, a name with escapes, a stray byte);
        // the caller then reads it whole, which judges it as always.
        bool split() const { return m_split; }
        std::size_t count() const { return m_values.size(); }
        // Whether the member is there and its text opens an array (read() still checks the rest).
        bool holdsArray(std::string_view name) const;
        // Reads the member's value (a name given twice: its later value) into the dictionary under
        // its name; false when it does not parse or the limits are passed. A missing member is no error.
        bool readInto(std::string_view name, engine::Dictionary* into);
        // One field of a row read in place: a scalar's text as the readers keep it (escapes undone, a
        // number as written, "true" or "false", "" for null), or a container's JSON text. Valid during
        // the visit only.
        struct Field {
            std::string_view name;
            Kind kind = Kind::Scalar;
            std::string_view text;
        };
        using RowVisitor = std::function<void(int position, const std::vector<Field>& fields)>;
        // Reads the member, when it is a list, element by element in place without building a container:
        // each element that is an object goes to visit with its fields (a name given twice: its later
        // value, in the later place); other elements only count in the position. A member that is no
        // list is checked and visits nothing; a missing one is no error. False when the member does not
        // parse or passes the limits; rows visited before stay visited, so the caller drops what it made.
        bool readRows(std::string_view name, const RowVisitor& visit);
        // Checks every member not read yet; true when the whole text would have parsed.
        bool checkUnread();

    private:
        bool read(std::string_view value, engine::Dictionary* into, std::string_view name);
        // The member's value text, taken off the unread ones; null when there is none.
        const std::string_view* take(std::string_view name);
        bool m_split = false;
        std::unordered_map<std::string_view, std::string_view> m_values;  // name to value text
        std::vector<std::string_view> m_unread;                           // values in text order
        int m_maxDepth;
        std::size_t m_valuesLeft;
        const char* m_textEnd = nullptr;  // a value parses in place when the text goes on far enough past it
    };
};
