// Reference-counted base object of the engine, its autorelease pool and a strong handle.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // May destroy this object; callers must not touch members afterwards.
    void release();
    // Hands one reference to the current pool, which releases it when drained.
    Ref* autorelease();
    unsigned int retainCount() const { return m_refCount; }

    // Per-frame hook used by Scheduler::scheduleUpdateForTarget (nodes and singletons alike).
    virtual void update(float /*dt*/) {}

    // Texts and containers say what they are, so that the readers of replies and configuration rows
    // need no dynamic_cast per field.
    enum class Kind : unsigned char { Other, Text, List, Map };
    Kind refKind() const { return m_kind; }

protected:
    Ref() = default;
    explicit Ref(Kind kind) : m_kind(kind) {}

private:
    unsigned int m_refCount = 1;
    Kind m_kind = Kind::Other;
};

// Objects autoreleased on the main thread; the director drains it once per frame, tests on demand.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    // Releases every pooled reference; objects autoreleased while draining go to the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

// Strong reference: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_ptr(p) {
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(std::exchange(o.m_ptr, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() {
        if (m_ptr) m_ptr->release();
    }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_ptr, o.m_ptr);
        return *this;
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    void reset(T* p = nullptr) { *this = RefPtr(p); }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.m_ptr == b; }

private:
    T* m_ptr = nullptr;
};

// Holds a new object without a second reference: `RefPtr<T> held = adopt(new T(...))` takes over the one
// reference new gave it, where `RefPtr<T> held(new T(...))` would keep it alive for ever.
template <class T>
RefPtr<T> adopt(T* fresh) {
    RefPtr<T> held(fresh);
    if (fresh) fresh->release();
    return held;
}

// Runs new T, init(args...) and autorelease; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
