// Field lookups of a configuration row of either kind.
#include "data/ConfigRow.h"

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

// Looks a key up in whichever source the row was built on and reports what it found as text, list,
// map or missing. Fields read in place are searched in a circle from where the last hit ended,
// while a dictionary's object is classified by its kind. The text lookup builds on this, so it
// moves the same cursor.
ConfigRow::Value ConfigRow::value(std::string_view key) const {
    if (m_fields) {
        const std::vector<Field>& fields = *m_fields;
        const std::size_t n = fields.size();
        // Visits each field at most once: with n = 3 and m_next = 2 the order is 2, 0, 1.
        for (std::size_t step = 0, i = m_next; step < n; ++step, i = i + 1 == n ? 0 : i + 1) {
            const Field& field = fields[i];
            if (field.name != key) continue;
            m_next = i + 1 == n ? 0 : i + 1;
            using FieldKind = JsonDictCodec::Kind;
            return Value{field.kind == FieldKind::Scalar  ? Kind::Text
                         : field.kind == FieldKind::Array ? Kind::List
                                                          : Kind::Map,
                         field.text, nullptr};
        }
        // A miss leaves m_next where it was, so the next lookup still starts after the last hit.
        return Value{};
    }
    engine::Ref* object = m_dictionary ? m_dictionary->objectForKey(key) : nullptr;
    if (!object) return Value{};
    switch (object->refKind()) {
        case engine::Ref::Kind::Text:
            return Value{Kind::Text, static_cast<const engine::String*>(object)->getString(), nullptr};
        case engine::Ref::Kind::List: return Value{Kind::List, {}, object};
        case engine::Ref::Kind::Map: return Value{Kind::Map, {}, object};
        default: return Value{};
    }
}

std::string_view ConfigRow::text(std::string_view key) const {
    const Value found = value(key);
    return found.kind == Kind::Text ? found.text : std::string_view();
}
