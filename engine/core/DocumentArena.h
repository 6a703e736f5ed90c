// Shared storage for the containers and texts of one parsed document, released block by block at once.
#pragma once

#include <cstddef>

namespace engine {

// While a Scope is open on a thread, the String, Array and Dictionary objects made there are carved
// out of large blocks instead of one heap allocation each. Every object still has its own reference
// count and destructor; a block goes back to the heap in one piece when its last object is deleted,
// so freeing a whole document costs no per-object free. Objects made outside a Scope use the heap.
class DocumentArena {
public:
    DocumentArena() = delete;

    // sizeHint: roughly how many bytes the document's objects will take (a few times its text).
    class Scope {
    public:
        explicit Scope(std::size_t sizeHint);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_outermost;
    };

    static void* allocate(std::size_t size);
    static void deallocate(void* object) noexcept;

    // For the storage of a container's own lists (a dictionary's entries), which then share the
    // document's blocks as well.
    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) noexcept {}
        T* allocate(std::size_t n) { return static_cast<T*>(DocumentArena::allocate(n * sizeof(T))); }
        void deallocate(T* p, std::size_t) noexcept { DocumentArena::deallocate(p); }
        friend bool operator==(const Allocator&, const Allocator&) { return true; }
    };
};

}  // namespace engine
