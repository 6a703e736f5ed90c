// Reference counting and the main-thread autorelease pool.
#include "engine/core/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

// Deletes an object when release brings its count to zero; autorelease only queues it, and the
// pool's clear makes the matching release later.
Ref::~Ref() = default;

void Ref::retain() {
    assert(m_refCount > 0);
    ++m_refCount;
}

void Ref::release() {
    assert(m_refCount > 0);
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

// Takes no reference of its own, so an object added twice is released twice.
void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    std::vector<Ref*> drained;
    // Emptied before the loop because a release can run a destructor that autoreleases, and that
    // push_back could reallocate the vector being walked.
    drained.swap(m_objects);
    for (Ref* object : drained) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace engine
