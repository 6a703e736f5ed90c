// Block storage of parsed documents: each object carries a pointer to its block, or null when on the heap.
#include "engine/core/DocumentArena.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A deleted object's bytes stay poisoned while its block lives, so a use after free is still caught.
#define ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#else
#define ARENA_POISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

// Room before every object for its block pointer and its size, keeping the object aligned as new would.
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(void*) + sizeof(std::size_t));
constexpr std::size_t kMinBlock = 256;
// Below 64 KB with its head: the C library sweeps all its small free chunks together whenever a chunk
// of 64 KB or more is freed, and blocks are freed often.
constexpr std::size_t kMaxBlock = 60 * 1024;

struct Block {
    // Objects alive in the block, plus one while a Scope still fills it. Atomic: two objects of one
    // document may be released on different threads (a reply parsed on a worker, kept on the main one).
    std::atomic<std::uint32_t> live{1};
    std::size_t used = 0;
    std::size_t capacity = 0;
    unsigned char* data();
};
constexpr std::size_t kBlockHead = kHeader * ((sizeof(Block) + kHeader - 1) / kHeader);
unsigned char* Block::data() { return reinterpret_cast<unsigned char*>(this) + kBlockHead; }

struct Filling {
    Block* block = nullptr;
    std::size_t nextSize = 0;
    int depth = 0;
};
// The library is linked into programs, never loaded later, so the cheap thread-local model serves.
thread_local Filling t_filling __attribute__((tls_model("initial-exec")));

void unref(Block* block) noexcept {
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        ::operator delete(block);
    }
}

Block* newBlock(std::size_t capacity) {
    void* raw = ::operator new(kBlockHead + capacity);
    auto* block = new (raw) Block();
    block->capacity = capacity;
    return block;
}

}  // namespace

DocumentArena::Scope::Scope(std::size_t sizeHint) : m_outermost(t_filling.depth == 0) {
    ++t_filling.depth;
    if (m_outermost) t_filling.nextSize = std::clamp(sizeHint, kMinBlock, kMaxBlock);
}

DocumentArena::Scope::~Scope() {
    --t_filling.depth;
    if (!m_outermost) return;
    if (t_filling.block) unref(t_filling.block);
    t_filling.block = nullptr;
}

void* DocumentArena::allocate(std::size_t size) {
    const std::size_t need = kHeader + (size + kHeader - 1) / kHeader * kHeader;
    Filling& f = t_filling;
    if (f.depth == 0 || need > kMaxBlock / 4) {
        void* raw = ::operator new(need);
        *static_cast<Block**>(raw) = nullptr;
        return static_cast<unsigned char*>(raw) + kHeader;
    }
    if (!f.block || f.block->used + need > f.block->capacity) {
        if (f.block) unref(f.block);
        f.block = newBlock(f.nextSize);
        f.nextSize = std::min(f.nextSize * 2, kMaxBlock);
    }
    unsigned char* raw = f.block->data() + f.block->used;
    f.block->used += need;
    f.block->live.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<Block**>(raw) = f.block;
    *reinterpret_cast<std::size_t*>(raw + sizeof(Block*)) = need - kHeader;
    return raw + kHeader;
}

void DocumentArena::deallocate(void* object) noexcept {
    if (!object) return;
    unsigned char* raw = static_cast<unsigned char*>(object) - kHeader;
    Block* block = *reinterpret_cast<Block**>(raw);
    if (block) {
        ARENA_POISON(object, *reinterpret_cast<std::size_t*>(raw + sizeof(Block*)));
        unref(block);
    } else {
        ::operator delete(raw);
    }
}

}  // namespace engine
