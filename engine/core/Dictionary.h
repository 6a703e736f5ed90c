// Dictionary keyed by text or by int that keeps the order of storing; a replaced key moves to the end.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DocumentArena.h"
#include "engine/core/KeyPool.h"
#include "engine/core/Ref.h"

namespace engine {

class Array;
class String;

class Dictionary : public Ref {
public:
    // Parsed documents share block storage (see DocumentArena); other objects come from the heap.
    static void* operator new(std::size_t size) { return DocumentArena::allocate(size); }
    static void operator delete(void* object) noexcept { DocumentArena::deallocate(object); }

    enum class KeyType { Undefined, Text, Int };

    // One entry: a text key (owned, or shared through KeyPool when a document repeats it) or an int
    // key, and its object.
    class Element {
    public:
        Element() = default;
        Element(std::string_view key, Ref* object) : Element(key, KeyPool::hash(key), object, false) {}
        // share: look the key up in the pool (a key a document repeats) instead of owning a copy.
        Element(std::string_view key, std::size_t hash, Ref* object, bool share);
        Element(std::intptr_t key, Ref* object) : intKey(key), object(object) {}
        // A key already in the pool.
        Element(const KeyText* shared, Ref* object);
        Element(const Element& other);
        Element(Element&& other) noexcept;
        Element& operator=(const Element& other);
        Element& operator=(Element&& other) noexcept;
        ~Element();

        const std::string& getStrKey() const { return m_key ? text()->text : emptyKey(); }
        std::intptr_t getIntKey() const { return intKey; }
        Ref* getObject() const { return object; }
        std::size_t keyHash() const { return m_hash; }
        const KeyText* sharedKey() const { return m_key & kOwned ? nullptr : text(); }
        // Text entries only.
        bool hasKey(std::string_view key, std::size_t hash) const {
            return m_hash == hash && KeyPool::same(text()->text, key);
        }
        bool hasText(std::string_view key) const { return KeyPool::same(text()->text, key); }
        bool sameKey(const Element& other) const {
            // Shared keys are unique, so two of them are equal only when they are the same one.
            if (!((m_key | other.m_key) & kOwned)) return m_key == other.m_key;
            return m_hash == other.m_hash && getStrKey() == other.getStrKey();
        }

        std::intptr_t intKey = 0;
        Ref* object = nullptr;  // null marks a removed slot

    private:
        static constexpr std::uintptr_t kOwned = 1;
        static const std::string& emptyKey();
        const KeyText* text() const { return reinterpret_cast<const KeyText*>(m_key & ~kOwned); }
        void drop() noexcept {
            if (m_key & kOwned) dropOwned();
            m_key = 0;
        }
        void dropOwned() noexcept;
        static std::uintptr_t ownedKey(KeyText&& key);
        // The key's text and hash: one in the pool, or one of this entry's own (the low bit set). An
        // entry stays at four words, so a row's entries are one small allocation.
        std::uintptr_t m_key = 0;
        std::size_t m_hash = 0;
    };

    using Entries = std::vector<Element, DocumentArena::Allocator<Element>>;

    // A member read from a document: its key, valid while the document is, and its object.
    struct Member {
        std::string_view key;
        Ref* object;
    };

    class Iterator {
    public:
        Iterator(const Entries* v, std::size_t i) : m_v(v), m_i(i) { skip(); }
        const Element& operator*() const { return (*m_v)[m_i]; }
        const Element* operator->() const { return &(*m_v)[m_i]; }
        Iterator& operator++() {
            ++m_i;
            skip();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return m_i != o.m_i; }
        bool operator==(const Iterator& o) const { return m_i == o.m_i; }

    private:
        void skip() {
            while (m_i < m_v->size() && !(*m_v)[m_i].object) ++m_i;
        }
        const Entries* m_v;
        std::size_t m_i;
    };

    Dictionary() : Ref(Kind::Map) {}
    ~Dictionary() override;
    static Dictionary* create();
    // Same keys and objects in the same order; the objects are shared.
    Dictionary* clone() const;

    // A dictionary takes one key kind, fixed by its first entry; a key of the other kind is ignored.
    void setObject(Ref* object, std::string_view key);
    void setObject(Ref* object, std::intptr_t key);
    Ref* objectForKey(std::string_view key) const;
    Ref* objectForKey(std::intptr_t key) const;
    // The text stored under key; the shared empty text when the key is missing or holds no text.
    const String* valueForKey(std::string_view key) const;
    const String* valueForKey(std::intptr_t key) const;
    void removeObjectForKey(std::string_view key);
    void removeObjectForKey(std::intptr_t key);
    void removeAllObjects();

    unsigned int count() const { return static_cast<unsigned int>(m_live); }
    KeyType keyType() const { return m_keyType; }
    // Keys in dictionary order, as String objects (text keys) or Integer objects (int keys).
    Array* allKeys() const;

    Iterator begin() const { return Iterator(&m_entries, 0); }
    Iterator end() const { return Iterator(&m_entries, m_entries.size()); }

    // Filling a dictionary from a parsed document: the members (each object holding one reference
    // that moves into this dictionary) are appended in document order without a search per member,
    // then equal keys are settled once: the later member wins and keeps its later place, as a run of
    // setObject calls would leave them. The keys of a small object (a row: its keys come again in
    // the next row) are shared through KeyPool. `built` is emptied (its capacity stays for the next
    // object). An empty dictionary takes them whole; one that holds entries takes them one by one.
    void takeMembers(std::vector<Member>& built);

private:
    long findText(std::string_view key) const;
    long findInt(std::intptr_t key) const;
    void eraseAt(std::size_t index);
    void append(Element element);
    void compactIfSparse();
    void rebuildIndex() const;
    void indexInsert(std::size_t entry) const;
    void indexErase(std::size_t entry) const;
    std::size_t slotOf(std::size_t hash) const { return hash & (m_slots.size() - 1); }
    std::size_t hashOf(const Element& e) const;

    Entries m_entries;
    std::size_t m_live = 0;
    KeyType m_keyType = KeyType::Undefined;
    // Open-addressed index of entry positions, built only for larger dictionaries (small ones are
    // searched linearly). A slot holds position + 1, 0 when empty, kTombstone when its entry left;
    // hashing the looked-up view needs no copy of the key.
    mutable std::vector<std::uint32_t> m_slots;
    mutable std::size_t m_slotsUsed = 0;  // live and tombstone slots
    mutable bool m_indexed = false;
    // Where a linear search starts: one past the last entry found. Records read their fields mostly
    // in the row's order, so a search usually ends at its first step. Atomic: readers on two threads
    // may share a dictionary.
    mutable std::atomic<std::uint32_t> m_searchFrom{0};
};

}  // namespace engine
