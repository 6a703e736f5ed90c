// The keys a record reads from a row of a reply.
#include "net/RowKeys.h"

#include "engine/core/KeyPool.h"
#include "engine/core/String.h"

// Matches the members of a reply row to a fixed key table, by hash first and by text second,
// starting each search just after the previous hit. The table keeps views of the key texts, not
// copies, so those texts must outlive it.
RowKeys::RowKeys(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) m_keys.push_back({key, engine::KeyPool::hash(key)});
}

int RowKeys::indexOf(const engine::Dictionary::Element& member, std::size_t& next) const {
    const Key* keys = m_keys.data();
    const std::size_t n = m_keys.size();
    const std::size_t hash = member.keyHash();
    // After a hit on the last key next equals n, so the search restarts at 0: with 3 keys, a hit
    // on index 2 leaves next at 3.
    std::size_t i = next < n ? next : 0;
    for (std::size_t step = 0; step < n; ++step) {
        if (keys[i].hash == hash && member.hasText(keys[i].text)) {
            next = i + 1;
            return static_cast<int>(i);
        }
        if (++i == n) i = 0;
    }
    // A miss leaves next unchanged, so a member outside the table costs one full round but does
    // not lose the place.
    return -1;
}

const std::string& RowKeys::textOf(const engine::Ref* value) {
    if (value && value->refKind() == engine::Ref::Kind::Text)
        return static_cast<const engine::String*>(value)->getString();
    return engine::emptyString()->getString();
}
