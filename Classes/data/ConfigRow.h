// One configuration row as the records read it: a dictionary, or the fields of a row read in place.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "net/JsonDictCodec.h"

namespace engine {
class Dictionary;
class Ref;
}  // namespace engine

class ConfigRow {
public:
    using Field = JsonDictCodec::ObjectMembers::Field;

    // A dictionary's row; null reads as a row without fields. Implicit: the records read either kind.
    ConfigRow(const engine::Dictionary* dictionary)
        : m_dictionary(dictionary) {}  // NOLINT(google-explicit-constructor)
    // A row read in place; the fields (each name once) must outlive this.
    explicit ConfigRow(const std::vector<Field>& fields) : m_fields(&fields) {}

    enum class Kind { Missing, Text, List, Map };
    struct Value {
        Kind kind = Kind::Missing;
        // A text field's text; a container's JSON text in a row read in place, "" in a dictionary.
        std::string_view text;
        // A container of a dictionary row (an engine::Array or engine::Dictionary), else null.
        engine::Ref* object = nullptr;
    };
    Value value(std::string_view key) const;
    // The text under the key; "" when it is missing or holds a container.
    std::string_view text(std::string_view key) const;

private:
    const engine::Dictionary* m_dictionary = nullptr;
    const std::vector<Field>* m_fields = nullptr;
    // Where the next search of a row read in place starts: records read the fields mostly in row order.
    mutable std::size_t m_next = 0;
};
