// Array of retained objects.
#include "engine/core/Array.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {

// Each slot holds one reference: adding and inserting retain, removing releases, and an object
// stored twice is retained twice. Null is refused on every way in, so stored pointers are never
// null. Removals take the slot out of the vector before releasing, because a release may destroy
// the object. Lookups return the pointer without retaining it.
Array::~Array() { removeAllObjects(); }

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(unsigned int capacity) {
    Array* a = create();
    a->m_data.reserve(capacity);
    return a;
}

Array* Array::clone() const {
    Array* a = createWithCapacity(count());
    a->addObjectsFromArray(this);
    return a;
}

Ref* Array::objectAtIndex(unsigned int index) const { return index < m_data.size() ? m_data[index] : nullptr; }

Ref* Array::randomObject() const {
    if (m_data.empty()) return nullptr;
    return m_data[static_cast<std::size_t>(Random::nextIndex(m_data.size()))];
}

unsigned int Array::indexOfObject(const Ref* object) const {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    return it == m_data.end() ? npos : static_cast<unsigned int>(it - m_data.begin());
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    m_data.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    for (Ref* o : other->m_data) addObject(o);
}

void Array::takeObjects(std::vector<Ref*>& built) {
    m_data.reserve(m_data.size() + built.size());
    // The reference each object came with becomes the array's own, hence no retain here.
    for (Ref* o : built)
        if (o) m_data.push_back(o);
    built.clear();
}

void Array::insertObject(Ref* object, unsigned int index) {
    if (!object) return;
    // An index past the end appends: with 3 objects, index 9 becomes 3.
    if (index > m_data.size()) index = count();
    object->retain();
    m_data.insert(m_data.begin() + index, object);
}

void Array::replaceObjectAtIndex(unsigned int index, Ref* object) {
    if (!object || index >= m_data.size()) return;
    // Retained before the old one is released, so storing the same object again cannot drop its
    // last reference.
    object->retain();
    Ref* old = m_data[index];
    m_data[index] = object;
    old->release();
}

void Array::removeObject(Ref* object) {
    unsigned int i = indexOfObject(object);
    // Only the first match goes; a later duplicate stays with its own reference.
    if (i != npos) removeObjectAtIndex(i);
}

void Array::removeObjectAtIndex(unsigned int index) {
    if (index >= m_data.size()) return;
    Ref* old = m_data[index];
    m_data.erase(m_data.begin() + index);
    old->release();
}

void Array::removeLastObject() {
    if (!m_data.empty()) removeObjectAtIndex(count() - 1);
}

void Array::removeAllObjects() {
    std::vector<Ref*> old;
    // The array is already empty when the releases run, so a destructor that reaches it sees no
    // half-released contents.
    old.swap(m_data);
    for (Ref* o : old) o->release();
}

void Array::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    if (a < m_data.size() && b < m_data.size()) std::swap(m_data[a], m_data[b]);
}

}  // namespace engine
