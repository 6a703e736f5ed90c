// The keys a record reads from a row of a reply, hashed once, so that the record is filled in one pass
// over the row's members instead of one lookup per field (a long list's rows are read by the thousand).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"

class RowKeys {
public:
    RowKeys(std::initializer_list<std::string_view> keys);

    // Calls read(index of the key in the table, the member's object) for each member of the row whose key
    // is in the table, in the row's order; nothing for a null row or one keyed by numbers.
    template <class Read>
    void each(const engine::Dictionary* row, Read&& read) const {
        if (!row || row->keyType() != engine::Dictionary::KeyType::Text) return;
        for (const engine::Dictionary::Element& member : *row) {
            const int index = indexOf(member);
            if (index >= 0) read(index, member.getObject());
        }
    }

    // A member's text, read as ReplyValues reads a field: an object that is not a text reads as the empty text.
    static const std::string& textOf(const engine::Ref* value);

private:
    int indexOf(const engine::Dictionary::Element& member) const;

    std::vector<std::string_view> m_keys;
    std::vector<std::size_t> m_hashes;
};
