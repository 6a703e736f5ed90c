// The action store: slabs carved in order, per-slab free lists, emptied slabs carved afresh; kept for the
// process's life.
#include "engine/actions/ActionStore.h"

#include <cstdint>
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
// Slabs are aligned to their size, so a block finds its slab by masking its address.
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// At the start of every slab. A slab counts its blocks in use; once none is, it is carved afresh, so a
// scene built after another was let go gets its actions side by side again instead of scattered over
// the holes the old one left.
struct Slab {
    std::size_t live = 0;
    FreeBlock* free[kClasses] = {};
    // The slabs holding a freed block of a size, per size.
    Slab* nextWithFree[kClasses] = {};
    Slab* prevWithFree[kClasses] = {};
    Slab* nextEmpty = nullptr;
};

constexpr std::size_t kHeaderBytes = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;

struct Store {
    Slab* withFree[kClasses] = {};
    Slab* empty = nullptr;    // slabs with no block in use, waiting to be carved
    Slab* carving = nullptr;  // the slab fresh blocks are carved from
    char* carve = nullptr;    // its unused rest
    char* carveEnd = nullptr;
    std::vector<Slab*> slabs;  // kept, so the slabs stay reachable for the leak check
};

Store& store() {
    // Never destroyed: actions held by singletons are let go after static destructors may have run.
    static Store* s = new Store();
    return *s;
}

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
std::size_t sizeOfClass(std::size_t c) { return (c + 1) * kGrain; }

Slab* slabOf(void* block) {
    return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(std::uintptr_t{kSlabBytes} - 1));
}

char* blocksOf(Slab* slab) { return reinterpret_cast<char*>(slab) + kHeaderBytes; }

void linkWithFree(Store& s, Slab* slab, std::size_t c) {
    slab->prevWithFree[c] = nullptr;
    slab->nextWithFree[c] = s.withFree[c];
    if (s.withFree[c]) s.withFree[c]->prevWithFree[c] = slab;
    s.withFree[c] = slab;
}

void unlinkWithFree(Store& s, Slab* slab, std::size_t c) {
    if (slab->prevWithFree[c]) slab->prevWithFree[c]->nextWithFree[c] = slab->nextWithFree[c];
    else s.withFree[c] = slab->nextWithFree[c];
    if (slab->nextWithFree[c]) slab->nextWithFree[c]->prevWithFree[c] = slab->prevWithFree[c];
    slab->nextWithFree[c] = slab->prevWithFree[c] = nullptr;
}

// Every block of the slab is free (and poisoned): forget them, so the whole slab is carved again.
void forgetBlocks(Store& s, Slab* slab) {
    for (std::size_t c = 0; c < kClasses; ++c)
        if (slab->free[c]) {
            unlinkWithFree(s, slab, c);
            slab->free[c] = nullptr;
        }
}

void startCarving(Store& s, Slab* slab) {
    s.carving = slab;
    s.carve = blocksOf(slab);
    s.carveEnd = reinterpret_cast<char*>(slab) + kSlabBytes;
}

Slab* newSlab(Store& s) {
    if (Slab* slab = s.empty) {
        s.empty = slab->nextEmpty;
        slab->nextEmpty = nullptr;
        return slab;
    }
    void* memory = ::operator new (kSlabBytes, std::align_val_t{kSlabBytes});
    auto* slab = new (memory) Slab();
    s.slabs.push_back(slab);
    LUMIVANE_POISON(blocksOf(slab), kSlabBytes - kHeaderBytes);
    return slab;
}

}  // namespace

void* ActionStore::allocate(std::size_t size) {
    if (size == 0 || size > kLargestBlock) return ::operator new(size);
    const std::size_t c = classOf(size);
    const std::size_t blockSize = sizeOfClass(c);
    Store& s = store();
    if (Slab* slab = s.withFree[c]) {
        FreeBlock* block = slab->free[c];
        LUMIVANE_UNPOISON(block, sizeof(FreeBlock));
        slab->free[c] = block->next;
        if (!slab->free[c]) unlinkWithFree(s, slab, c);
        ++slab->live;
        LUMIVANE_UNPOISON(block, blockSize);
        return block;
    }
    if (!s.carving || static_cast<std::size_t>(s.carveEnd - s.carve) < blockSize) {
        // The rest of the old slab (less than one block) is left unused until it empties.
        startCarving(s, newSlab(s));
    }
    void* block = s.carve;
    s.carve += blockSize;
    ++s.carving->live;
    LUMIVANE_UNPOISON(block, blockSize);
    return block;
}

void ActionStore::deallocate(void* block, std::size_t size) {
    if (!block) return;
    if (size == 0 || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = classOf(size);
    Store& s = store();
    Slab* slab = slabOf(block);
    // A use after free reads poisoned memory, as it would from the heap.
    LUMIVANE_POISON(block, sizeOfClass(c));
    if (--slab->live == 0) {
        forgetBlocks(s, slab);
        if (slab == s.carving) {
            startCarving(s, slab);
        } else {
            slab->nextEmpty = s.empty;
            s.empty = slab;
        }
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    LUMIVANE_UNPOISON(freed, sizeof(FreeBlock));
    freed->next = slab->free[c];
    LUMIVANE_POISON(freed, sizeof(FreeBlock));
    if (!slab->free[c]) linkWithFree(s, slab, c);
    slab->free[c] = freed;
}

}  // namespace engine
