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
        std::size_t next = 0;
        for (const engine::Dictionary::Element& member : *row) {
            const int index = indexOf(member, next);
            if (index >= 0) read(index, member.getObject());
        }
    }

    // A member's text, read as ReplyValues reads a field: an object that is not a text reads as the empty text.
    static const std::string& textOf(const engine::Ref* value);

private:
    // The rows of a list keep one order, mostly the table's: the search starts at next, the key after the
    // last one found, and moves it on.
    int indexOf(const engine::Dictionary::Element& member, std::size_t& next) const;

    struct Key {
        std::string_view text;
        std::size_t hash;
    };
    std::vector<Key> m_keys;
};
