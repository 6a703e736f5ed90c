// Ordered array of retained objects.
#pragma once

#include <vector>

#include "engine/core/DocumentArena.h"
#include "engine/core/Ref.h"

namespace engine {

class Array : public Ref {
public:
    // Parsed documents share block storage (see DocumentArena); other objects come from the heap.
    static void* operator new(std::size_t size) { return DocumentArena::allocate(size); }
    static void operator delete(void* object) noexcept { DocumentArena::deallocate(object); }

    static constexpr unsigned int npos = static_cast<unsigned int>(-1);

    Array() : Ref(Kind::List) {}
    ~Array() override;
    static Array* create();
    static Array* createWithCapacity(unsigned int capacity);
    // A new array holding the same objects (the objects are shared, not copied).
    Array* clone() const;

    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    bool empty() const { return m_data.empty(); }
    // Null for an index past the end.
    Ref* objectAtIndex(unsigned int index) const;
    Ref* lastObject() const { return m_data.empty() ? nullptr : m_data.back(); }
    Ref* randomObject() const;
    bool containsObject(const Ref* object) const { return indexOfObject(object) != npos; }
    unsigned int indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    void addObjectsFromArray(const Array* other);
    void insertObject(Ref* object, unsigned int index);
    void replaceObjectAtIndex(unsigned int index, Ref* object);
    void removeObject(Ref* object);
    void removeObjectAtIndex(unsigned int index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(unsigned int a, unsigned int b);
    void reserve(unsigned int n) { m_data.reserve(n); }
    // Appends objects that each hold one reference moving into this array; `built` is emptied (its
    // capacity stays for the next use).
    void takeObjects(std::vector<Ref*>& built);

    // Iteration over a snapshot is the caller's business: mutating while iterating is not allowed.
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }
    const std::vector<Ref*>& data() const { return m_data; }

private:
    std::vector<Ref*> m_data;
};

}  // namespace engine
