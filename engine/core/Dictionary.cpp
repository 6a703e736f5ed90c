// Ordered dictionary: a vector of slots plus a lazily built hash index.
#include "engine/core/Dictionary.h"

#include <new>

#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/String.h"

namespace engine {
namespace {
// Below this a search compares the stored hashes one by one, which beats building an index for a
// row read a couple of dozen times.
constexpr std::size_t kIndexThreshold = 32;
constexpr std::size_t kShareKeysUpTo = 64;
constexpr std::uint32_t kTombstone = 0xFFFFFFFFu;

// The shared keys of the last rows read on this thread, by place (null where a key was not shared), one
// per size class: a row and the smaller object nested in each row keep theirs apart.
struct LastRow {
    const KeyText* keys[kShareKeysUpTo] = {};
    std::size_t count = 0;
    bool distinct = false;
};
thread_local LastRow t_lastRows[8] __attribute__((tls_model("initial-exec")));

std::size_t hashText(std::string_view key) { return KeyPool::hash(key); }

std::size_t hashInt(std::intptr_t key) {
    auto x = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(x ^ (x >> 29));
}

// A power of two that keeps the index at most half full.
std::size_t slotCountFor(std::size_t entries) {
    std::size_t n = 16;
    while (n < entries * 2 + 2) n <<= 1;
    return n;
}
}  // namespace

Dictionary::Element::Element(const KeyText* shared, Ref* object)
    : object(object), m_key(reinterpret_cast<std::uintptr_t>(shared)), m_hash(shared->hash) {}

Dictionary::Element::Element(std::string_view key, std::size_t hash, Ref* object, bool share)
    : object(object), m_hash(hash) {
    const KeyText* shared = share ? KeyPool::intern(key, hash) : nullptr;
    m_key = shared ? reinterpret_cast<std::uintptr_t>(shared) : ownedKey(KeyText{std::string(key), hash});
}

std::uintptr_t Dictionary::Element::ownedKey(KeyText&& key) {
    // With the document's objects while one is read.
    void* storage = DocumentArena::allocate(sizeof(KeyText));
    return reinterpret_cast<std::uintptr_t>(new (storage) KeyText(std::move(key))) | kOwned;
}

Dictionary::Element::Element(const Element& other)
    : intKey(other.intKey), object(other.object), m_key(other.m_key), m_hash(other.m_hash) {
    if (m_key & kOwned) m_key = ownedKey(KeyText(*other.text()));
}

Dictionary::Element::Element(Element&& other) noexcept
    : intKey(other.intKey), object(other.object), m_key(other.m_key), m_hash(other.m_hash) {
    other.m_key = 0;
}

Dictionary::Element& Dictionary::Element::operator=(const Element& other) {
    if (this != &other) *this = Element(other);
    return *this;
}

Dictionary::Element& Dictionary::Element::operator=(Element&& other) noexcept {
    if (this == &other) return *this;
    drop();
    intKey = other.intKey;
    object = other.object;
    m_key = other.m_key;
    m_hash = other.m_hash;
    other.m_key = 0;
    return *this;
}

Dictionary::Element::~Element() { drop(); }

void Dictionary::Element::dropOwned() noexcept {
    KeyText* key = const_cast<KeyText*>(text());
    key->~KeyText();
    DocumentArena::deallocate(key);
}

const std::string& Dictionary::Element::emptyKey() {
    static const std::string empty;
    return empty;
}

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::create() {
    auto* d = new Dictionary();
    d->autorelease();
    return d;
}

Dictionary* Dictionary::clone() const {
    Dictionary* d = create();
    d->m_entries.reserve(m_live);
    for (const Element& e : *this) {
        e.object->retain();
        d->append(e);
    }
    d->m_keyType = m_keyType;
    return d;
}

std::size_t Dictionary::hashOf(const Element& e) const {
    return m_keyType == KeyType::Text ? e.keyHash() : hashInt(e.intKey);
}

void Dictionary::rebuildIndex() const {
    m_slots.assign(slotCountFor(m_live), 0);
    m_slotsUsed = 0;
    m_indexed = true;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].object) indexInsert(i);
}

// The entry's key is known not to be in the index.
void Dictionary::indexInsert(std::size_t entry) const {
    if ((m_slotsUsed + 1) * 2 > m_slots.size()) {
        rebuildIndex();  // takes the entry too: it is already in place
        return;
    }
    std::size_t i = slotOf(hashOf(m_entries[entry]));
    while (m_slots[i] != 0 && m_slots[i] != kTombstone) i = (i + 1) & (m_slots.size() - 1);
    if (m_slots[i] == 0) ++m_slotsUsed;
    m_slots[i] = static_cast<std::uint32_t>(entry + 1);
}

void Dictionary::indexErase(std::size_t entry) const {
    std::size_t i = slotOf(hashOf(m_entries[entry]));
    while (m_slots[i] != 0) {
        if (m_slots[i] == entry + 1) {
            m_slots[i] = kTombstone;
            return;
        }
        i = (i + 1) & (m_slots.size() - 1);
    }
}

long Dictionary::findText(std::string_view key) const {
    if (m_keyType != KeyType::Text) return -1;
    if (m_entries.size() >= kIndexThreshold) {
        if (!m_indexed) rebuildIndex();
        const std::size_t hash = hashText(key);
        std::size_t i = slotOf(hash);
        while (std::uint32_t s = m_slots[i]) {
            if (s != kTombstone && m_entries[s - 1].hasKey(key, hash)) return static_cast<long>(s - 1);
            i = (i + 1) & (m_slots.size() - 1);
        }
        return -1;
    }
    const std::size_t n = m_entries.size();
    std::size_t i = m_searchFrom.load(std::memory_order_relaxed);
    if (i >= n) i = 0;
    // The entry where the search starts is most often the one: its key is compared before any hashing,
    // and the others after it.
    if (n > 0 && m_entries[i].object && m_entries[i].hasText(key)) {
        m_searchFrom.store(static_cast<std::uint32_t>(i + 1), std::memory_order_relaxed);
        return static_cast<long>(i);
    }
    const std::size_t hash = hashText(key);
    for (std::size_t step = 1; step < n; ++step) {
        if (++i == n) i = 0;
        if (m_entries[i].object && m_entries[i].hasKey(key, hash)) {
            m_searchFrom.store(static_cast<std::uint32_t>(i + 1), std::memory_order_relaxed);
            return static_cast<long>(i);
        }
    }
    return -1;
}

long Dictionary::findInt(std::intptr_t key) const {
    if (m_keyType != KeyType::Int) return -1;
    if (m_entries.size() >= kIndexThreshold) {
        if (!m_indexed) rebuildIndex();
        std::size_t i = slotOf(hashInt(key));
        while (std::uint32_t s = m_slots[i]) {
            if (s != kTombstone && m_entries[s - 1].intKey == key) return static_cast<long>(s - 1);
            i = (i + 1) & (m_slots.size() - 1);
        }
        return -1;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].object && m_entries[i].intKey == key) return static_cast<long>(i);
    return -1;
}

void Dictionary::append(Element element) {
    m_entries.push_back(std::move(element));
    ++m_live;
    if (m_indexed) indexInsert(m_entries.size() - 1);
}

void Dictionary::eraseAt(std::size_t index) {
    Element& e = m_entries[index];
    if (m_indexed) indexErase(index);
    Ref* old = e.object;
    e.object = nullptr;
    --m_live;
    old->release();
}

void Dictionary::compactIfSparse() {
    std::size_t dead = m_entries.size() - m_live;
    if (dead < 16 || dead < m_live) return;
    Entries live;
    live.reserve(m_live);
    for (Element& e : m_entries)
        if (e.object) live.push_back(std::move(e));
    m_entries.swap(live);
    m_indexed = false;
}

void Dictionary::takeMembers(std::vector<Member>& built) {
    if (built.empty()) return;
    if (m_keyType == KeyType::Undefined) m_keyType = KeyType::Text;
    if (m_keyType != KeyType::Text || !m_entries.empty()) {
        for (Member& m : built) {
            setObject(m.object, m.key);
            m.object->release();
        }
        built.clear();
        return;
    }
    // Larger objects are tables keyed by codes that do not come again: their keys stay their own.
    const bool share = built.size() <= kShareKeysUpTo;
    m_entries.reserve(built.size());
    // Rows of one list repeat the keys of the row before, in the same order: a key equal to the one at
    // its place in the last row needs neither hashing nor a pool lookup, and a row whose keys are all
    // those of a last row that had no duplicates has none either.
    LastRow& lastRow = t_lastRows[built.size() % 8];
    bool sameKeys = share && built.size() == lastRow.count;
    for (std::size_t i = 0; i < built.size(); ++i) {
        const Member& m = built[i];
        if (!share) {
            m_entries.emplace_back(m.key, KeyPool::hash(m.key), m.object, false);
            continue;
        }
        const KeyText* last = lastRow.keys[i];
        if (last && KeyPool::same(last->text, m.key)) {
            m_entries.emplace_back(last, m.object);
            continue;
        }
        sameKeys = false;
        m_entries.emplace_back(m.key, KeyPool::hash(m.key), m.object, true);
        lastRow.keys[i] = m_entries.back().sharedKey();
    }
    built.clear();
    m_live = m_entries.size();
    m_indexed = false;
    const std::size_t n = m_entries.size();
    if (share) {
        lastRow.count = n;
        if (sameKeys && lastRow.distinct) return;
    }
    // Equal keys: the earlier entry leaves, the later keeps its place.
    bool removed = false;
    if (n < kIndexThreshold) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                if (m_entries[i].sameKey(m_entries[j])) {
                    m_entries[i].object->release();
                    m_entries[i].object = nullptr;
                    --m_live;
                    removed = true;
                    break;
                }
    } else {
        m_slots.assign(slotCountFor(n), 0);
        m_slotsUsed = 0;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t e = 0; e < n; ++e) {
            std::size_t i = slotOf(m_entries[e].keyHash());
            while (std::uint32_t s = m_slots[i]) {
                if (m_entries[s - 1].sameKey(m_entries[e])) break;
                i = (i + 1) & mask;
            }
            if (std::uint32_t s = m_slots[i]) {
                m_entries[s - 1].object->release();
                m_entries[s - 1].object = nullptr;
                --m_live;
                removed = true;
            } else {
                ++m_slotsUsed;
            }
            m_slots[i] = static_cast<std::uint32_t>(e + 1);
        }
        m_indexed = true;
    }
    if (share) lastRow.distinct = !removed;
    if (removed) {
        std::erase_if(m_entries, [](const Element& e) { return !e.object; });
        m_indexed = false;
    }
}

void Dictionary::setObject(Ref* object, std::string_view key) {
    if (!object) return;
    if (m_keyType == KeyType::Undefined) m_keyType = KeyType::Text;
    if (m_keyType != KeyType::Text) return;
    object->retain();  // before releasing an old value that may be the same object
    long i = findText(key);
    if (i >= 0) eraseAt(static_cast<std::size_t>(i));
    append(Element(key, object));
    compactIfSparse();
}

void Dictionary::setObject(Ref* object, std::intptr_t key) {
    if (!object) return;
    if (m_keyType == KeyType::Undefined) m_keyType = KeyType::Int;
    if (m_keyType != KeyType::Int) return;
    object->retain();
    long i = findInt(key);
    if (i >= 0) eraseAt(static_cast<std::size_t>(i));
    append(Element(key, object));
    compactIfSparse();
}

Ref* Dictionary::objectForKey(std::string_view key) const {
    long i = findText(key);
    return i < 0 ? nullptr : m_entries[static_cast<std::size_t>(i)].object;
}

Ref* Dictionary::objectForKey(std::intptr_t key) const {
    long i = findInt(key);
    return i < 0 ? nullptr : m_entries[static_cast<std::size_t>(i)].object;
}

namespace {
const String* textOrEmpty(const Ref* object) {
    return object && object->refKind() == Ref::Kind::Text ? static_cast<const String*>(object) : emptyString();
}
}  // namespace

const String* Dictionary::valueForKey(std::string_view key) const { return textOrEmpty(objectForKey(key)); }

const String* Dictionary::valueForKey(std::intptr_t key) const { return textOrEmpty(objectForKey(key)); }

void Dictionary::removeObjectForKey(std::string_view key) {
    long i = findText(key);
    if (i >= 0) {
        eraseAt(static_cast<std::size_t>(i));
        compactIfSparse();
    }
}

void Dictionary::removeObjectForKey(std::intptr_t key) {
    long i = findInt(key);
    if (i >= 0) {
        eraseAt(static_cast<std::size_t>(i));
        compactIfSparse();
    }
}

void Dictionary::removeAllObjects() {
    Entries old;
    old.swap(m_entries);
    m_live = 0;
    m_slots.clear();
    m_slotsUsed = 0;
    m_indexed = false;
    for (Element& e : old)
        if (e.object) e.object->release();
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(count());
    for (const Element& e : *this) {
        if (m_keyType == KeyType::Text) keys->addObject(String::create(e.getStrKey()));
        else keys->addObject(Integer::create(static_cast<int>(e.intKey)));
    }
    return keys;
}

}  // namespace engine
