// The action store: slabs carved in order, per-size free lists, all kept for the process's life.
#include "engine/actions/ActionStore.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LUMIVANE_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define LUMIVANE_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define LUMIVANE_POISON(block, size) ((void)(block), (void)(size))
#define LUMIVANE_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = ActionStore::kLargestBlock / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Fresh blocks of every size are carved from one slab in turn, so an action and the actions it holds,
// made one after another, share cache lines; a freed block waits on its size's list for the next of
// its size.
struct Store {
    FreeBlock* free[kClasses] = {};
    char* carve = nullptr;  // the unused rest of the newest slab
    char* carveEnd = nullptr;
    std::vector<char*> slabs;  // kept, so the slabs stay reachable for the leak check
};

Store& store() {
    // Never destroyed: actions held by singletons are let go after static destructors may have run.
    static Store* s = new Store();
    return *s;
}

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ActionStore::allocate(std::size_t size) {
    if (size == 0 || size > kLargestBlock) return ::operator new(size);
    const std::size_t blockSize = (classOf(size) + 1) * kGrain;
    Store& s = store();
    FreeBlock*& free = s.free[classOf(size)];
    if (FreeBlock* block = free) {
        LUMIVANE_UNPOISON(block, sizeof(FreeBlock));
        free = block->next;
        LUMIVANE_UNPOISON(block, blockSize);
        return block;
    }
    if (static_cast<std::size_t>(s.carveEnd - s.carve) < blockSize) {
        // The rest of the old slab (less than one block) is left unused.
        char* slab = static_cast<char*>(::operator new(kSlabBytes));
        s.slabs.push_back(slab);
        s.carve = slab;
        s.carveEnd = slab + kSlabBytes;
        LUMIVANE_POISON(slab, kSlabBytes);
    }
    void* block = s.carve;
    s.carve += blockSize;
    LUMIVANE_UNPOISON(block, blockSize);
    return block;
}

void ActionStore::deallocate(void* block, std::size_t size) {
    if (!block) return;
    if (size == 0 || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t blockSize = (classOf(size) + 1) * kGrain;
    FreeBlock*& free = store().free[classOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free;
    free = freed;
    // A use after free reads poisoned memory, as it would from the heap.
    LUMIVANE_POISON(block, blockSize);
}

}  // namespace engine
