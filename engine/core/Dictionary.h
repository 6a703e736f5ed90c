// Dictionary keyed by text or by int that keeps the order of storing; a replaced key moves to the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Array;
class String;

class Dictionary : public Ref {
public:
    enum class KeyType { Undefined, Text, Int };

    struct Element {
        std::string strKey;
        std::intptr_t intKey = 0;
        Ref* object = nullptr;  // null marks a removed slot
        const std::string& getStrKey() const { return strKey; }
        std::intptr_t getIntKey() const { return intKey; }
        Ref* getObject() const { return object; }
    };

    class Iterator {
    public:
        Iterator(const std::vector<Element>* v, std::size_t i) : m_v(v), m_i(i) { skip(); }
        const Element& operator*() const { return (*m_v)[m_i]; }
        const Element* operator->() const { return &(*m_v)[m_i]; }
        Iterator& operator++() { ++m_i; skip(); return *this; }
        bool operator!=(const Iterator& o) const { return m_i != o.m_i; }
        bool operator==(const Iterator& o) const { return m_i == o.m_i; }

    private:
        void skip() { while (m_i < m_v->size() && !(*m_v)[m_i].object) ++m_i; }
        const std::vector<Element>* m_v;
        std::size_t m_i;
    };

    Dictionary() = default;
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

private:
    long findText(std::string_view key) const;
    long findInt(std::intptr_t key) const;
    void eraseAt(std::size_t index);
    void append(Element element);
    void compactIfSparse();
    void rebuildIndex() const;

    std::vector<Element> m_entries;
    std::size_t m_live = 0;
    KeyType m_keyType = KeyType::Undefined;
    // Built only for larger dictionaries; small ones are searched linearly.
    mutable std::unordered_map<std::string, std::size_t> m_textIndex;
    mutable std::unordered_map<std::intptr_t, std::size_t> m_intIndex;
    mutable bool m_indexed = false;
};

}  // namespace engine
