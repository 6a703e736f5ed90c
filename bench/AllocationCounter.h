// Counts the bytes a benchmark program holds through operator new, and their peak, for memory figures.
// Single-threaded use: the measured work runs on the benchmark's thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace benchmem {

// Counting is switched on only around the measured work, so that it costs the timed runs nothing.
// Each block carries its size and whether it was counted, so switching is safe at any time.
inline bool g_counting = false;
inline std::size_t g_current = 0;
inline std::size_t g_peak = 0;

struct Header {
    std::size_t size;
    std::size_t offset;  // from the start of the malloc'd block to the object
    bool counted;
};

inline void* take(std::size_t size, std::size_t align) {
    const std::size_t room = std::max<std::size_t>(align, 32);
    auto* raw = static_cast<unsigned char*>(align > alignof(std::max_align_t)
                                                ? std::aligned_alloc(align, (room + size + align - 1) / align * align)
                                                : std::malloc(room + size));
    if (!raw) return nullptr;
    unsigned char* object = raw + room;
    auto* h = reinterpret_cast<Header*>(object - sizeof(Header));
    h->size = size;
    h->offset = room;
    h->counted = g_counting;
    if (h->counted) {
        g_current += size;
        if (g_current > g_peak) g_peak = g_current;
    }
    return object;
}

inline void give(void* p) noexcept {
    if (!p) return;
    auto* object = static_cast<unsigned char*>(p);
    auto* h = reinterpret_cast<Header*>(object - sizeof(Header));
    if (h->counted) g_current -= h->size;
    std::free(object - h->offset);
}

// Counts from now on, from zero; peak() is the most held at once since.
inline void start() {
    g_current = 0;
    g_peak = 0;
    g_counting = true;
}
inline void stop() { g_counting = false; }
inline std::size_t peak() { return g_peak; }

}  // namespace benchmem

// Included by exactly one source file of a benchmark program: it replaces the program's operator new.
void* operator new(std::size_t n) {
    if (void* p = benchmem::take(n, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return benchmem::take(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return benchmem::take(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = benchmem::take(n, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return benchmem::take(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return benchmem::take(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { benchmem::give(p); }
void operator delete[](void* p) noexcept { benchmem::give(p); }
void operator delete(void* p, std::size_t) noexcept { benchmem::give(p); }
void operator delete[](void* p, std::size_t) noexcept { benchmem::give(p); }
void operator delete(void* p, std::align_val_t) noexcept { benchmem::give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { benchmem::give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { benchmem::give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { benchmem::give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { benchmem::give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { benchmem::give(p); }
