// Base of the configuration row records: copyable fields on a reference count, and the field conversions.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/ConfigRow.h"
#include "engine/core/Ref.h"

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class ConfigRecord : public engine::Ref {
public:
    // Field conversions of a row whose values are texts; a missing key reads as "".
    // The leading decimal integer ("12abc" is 12, "1.9" is 1).
    static int intOf(const ConfigRow& row, std::string_view key);
    // The whole decimal number, fraction and exponent allowed, truncated toward zero and held to the
    // int range ("1.5e4" is 15000); text that is no number reads as 0.
    static int decimalIntOf(const ConfigRow& row, std::string_view key);
    static double doubleOf(const ConfigRow& row, std::string_view key);
    static float floatOf(const ConfigRow& row, std::string_view key);
    static std::string textOf(const ConfigRow& row, std::string_view key);
    // The text parsed as a JSON array (never null). A missing or empty text gives an empty array without
    // a parse; a value that is already an array (a bundle that wrote the list unquoted) is taken as it is.
    static engine::RefPtr<engine::Array> listOf(const ConfigRow& row, std::string_view key);
    // A new empty list, not autoreleased.
    static engine::RefPtr<engine::Array> newList();
    // The same for a text on its own.
    static engine::RefPtr<engine::Array> parseList(const std::string& text);

    // While one exists (the reading of the bundle), a field of the wrong kind (a list text that is no
    // JSON array, a container where a text or number belongs) reads as empty without a box of its own
    // and is counted; when the read ends it is reported once: one log line per field and one
    // "Assert error" box for the whole read, however many rows had it. Main thread only.
    class ReadReport {
    public:
        ReadReport();
        ~ReadReport();
        ReadReport(const ReadReport&) = delete;
        ReadReport& operator=(const ReadReport&) = delete;
        // Fields of the wrong kind so far and the rows that had each.
        int wrongFields() const { return static_cast<int>(m_counts.size()); }
        // Forgets what was counted: a read given up, to be made again, reports nothing of its own.
        void discard() { m_counts.clear(); }

    private:
        friend class ConfigRecord;
        std::vector<std::pair<std::string, int>> m_counts;  // field name, rows, in the order first met
        struct TextHash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const;
        };
        // Values built once per field text in this read (see sharedByText), one table per kind of value;
        // null for a text that failed.
        struct Shared {
            std::string kind;
            std::unordered_map<std::string, engine::RefPtr<engine::Ref>, TextHash, std::equal_to<>> byText;
        };
        std::vector<Shared> m_shared;
        ReadReport* m_outer;
    };

protected:
    ConfigRecord() = default;
    // Counts a field of the wrong kind in the running read; false when no read runs (the caller then
    // reports it its own way).
    static bool noteWrongKind(std::string_view key);
    // The text of a field in one lookup; a container where a text belongs is counted and reads as "".
    static std::string_view fieldOf(const ConfigRow& row, std::string_view key);
    // listOf for a record that only reads the list: within a read, rows holding the same text share the
    // one list parsed from it (a text that is no list is still counted for every row); outside a read,
    // listOf itself.
    static engine::RefPtr<engine::Array> sharedListOf(const ConfigRow& row, std::string_view key);
    // What build() makes of listOf's list under the key: within a read made once per list text (of
    // this kind of value) and shared, a text that is no list still counted for every row; outside a
    // read, made each time.
    static engine::RefPtr<engine::Ref> sharedFromList(
        const ConfigRow& row, std::string_view key, std::string_view kind,
        const std::function<engine::RefPtr<engine::Ref>(const engine::Array&)>& build);
    // Within a read, what make() built the first time this kind of value met this text (make may give
    // null); outside a read, make() each time.
    static engine::RefPtr<engine::Ref> sharedByText(std::string_view kind, std::string_view text,
                                                    const std::function<engine::RefPtr<engine::Ref>()>& make);
    // A copy is a new object: its fields come from the source, its reference count starts afresh.
    ConfigRecord(const ConfigRecord&) : engine::Ref() {}
    ConfigRecord& operator=(const ConfigRecord&) { return *this; }
};
