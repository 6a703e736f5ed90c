// Ordered dictionary: a vector of slots plus a lazily built hash index.
#include "engine/core/Dictionary.h"

#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/String.h"

namespace engine {
namespace {
constexpr std::size_t kIndexThreshold = 12;
}

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::create() {
    auto* d = new Dictionary();
    d->autorelease();
    return d;
}

Dictionary* Dictionary::clone() const {
    Dictionary* d = create();
    for (const Element& e : *this) {
        e.object->retain();
        d->append(Element{e.strKey, e.intKey, e.object});
    }
    d->m_keyType = m_keyType;
    return d;
}

void Dictionary::rebuildIndex() const {
    m_textIndex.clear();
    m_intIndex.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].object) continue;
        if (m_keyType == KeyType::Text)
            m_textIndex[m_entries[i].strKey] = i;
        else
            m_intIndex[m_entries[i].intKey] = i;
    }
    m_indexed = true;
}

long Dictionary::findText(std::string_view key) const {
    if (m_keyType != KeyType::Text) return -1;
    if (m_entries.size() >= kIndexThreshold) {
        if (!m_indexed) rebuildIndex();
        auto it = m_textIndex.find(std::string(key));
        return it == m_textIndex.end() ? -1 : static_cast<long>(it->second);
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].object && m_entries[i].strKey == key) return static_cast<long>(i);
    return -1;
}

long Dictionary::findInt(std::intptr_t key) const {
    if (m_keyType != KeyType::Int) return -1;
    if (m_entries.size() >= kIndexThreshold) {
        if (!m_indexed) rebuildIndex();
        auto it = m_intIndex.find(key);
        return it == m_intIndex.end() ? -1 : static_cast<long>(it->second);
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].object && m_entries[i].intKey == key) return static_cast<long>(i);
    return -1;
}

void Dictionary::append(Element element) {
    m_entries.push_back(std::move(element));
    ++m_live;
    if (m_indexed) {
        const Element& e = m_entries.back();
        if (m_keyType == KeyType::Text)
            m_textIndex[e.strKey] = m_entries.size() - 1;
        else
            m_intIndex[e.intKey] = m_entries.size() - 1;
    }
}

void Dictionary::eraseAt(std::size_t index) {
    Element& e = m_entries[index];
    Ref* old = e.object;
    e.object = nullptr;
    --m_live;
    if (m_indexed) {
        if (m_keyType == KeyType::Text)
            m_textIndex.erase(e.strKey);
        else
            m_intIndex.erase(e.intKey);
    }
    old->release();
}

void Dictionary::compactIfSparse() {
    std::size_t dead = m_entries.size() - m_live;
    if (dead < 16 || dead < m_live) return;
    std::vector<Element> live;
    live.reserve(m_live);
    for (Element& e : m_entries)
        if (e.object) live.push_back(std::move(e));
    m_entries.swap(live);
    m_indexed = false;
}

void Dictionary::setObject(Ref* object, std::string_view key) {
    if (!object) return;
    if (m_keyType == KeyType::Undefined) m_keyType = KeyType::Text;
    if (m_keyType != KeyType::Text) return;
    object->retain();  // before releasing an old value that may be the same object
    long i = findText(key);
    if (i >= 0) eraseAt(static_cast<std::size_t>(i));
    append(Element{std::string(key), 0, object});
    compactIfSparse();
}

void Dictionary::setObject(Ref* object, std::intptr_t key) {
    if (!object) return;
    if (m_keyType == KeyType::Undefined) m_keyType = KeyType::Int;
    if (m_keyType != KeyType::Int) return;
    object->retain();
    long i = findInt(key);
    if (i >= 0) eraseAt(static_cast<std::size_t>(i));
    append(Element{std::string(), key, object});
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

const String* Dictionary::valueForKey(std::string_view key) const {
    const auto* s = dynamic_cast<const String*>(objectForKey(key));
    return s ? s : emptyString();
}

const String* Dictionary::valueForKey(std::intptr_t key) const {
    const auto* s = dynamic_cast<const String*>(objectForKey(key));
    return s ? s : emptyString();
}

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
    std::vector<Element> old;
    old.swap(m_entries);
    m_live = 0;
    m_textIndex.clear();
    m_intIndex.clear();
    m_indexed = false;
    for (Element& e : old)
        if (e.object) e.object->release();
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(count());
    for (const Element& e : *this) {
        if (m_keyType == KeyType::Text)
            keys->addObject(String::create(e.strKey));
        else
            keys->addObject(Integer::create(static_cast<int>(e.intKey)));
    }
    return keys;
}

}  // namespace engine
