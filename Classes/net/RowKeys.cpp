// The keys a record reads from a row of a reply.
#include "net/RowKeys.h"

#include "engine/core/KeyPool.h"
#include "engine/core/String.h"

RowKeys::RowKeys(std::initializer_list<std::string_view> keys) : m_keys(keys) {
    for (std::string_view key : m_keys) m_hashes.push_back(engine::KeyPool::hash(key));
}

int RowKeys::indexOf(const engine::Dictionary::Element& member) const {
    for (std::size_t i = 0; i < m_hashes.size(); ++i)
        if (member.hasKey(m_keys[i], m_hashes[i])) return static_cast<int>(i);
    return -1;
}

const std::string& RowKeys::textOf(const engine::Ref* value) {
    if (value && value->refKind() == engine::Ref::Kind::Text) return static_cast<const engine::String*>(value)->getString();
    return engine::emptyString()->getString();
}
