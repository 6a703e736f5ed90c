// Where actions live: blocks carved in order from large slabs, free lists per slab and size.
#pragma once

#include <cstddef>

namespace engine {

// Actions are made and let go on the main thread by the thousand, and the action manager steps those of
// the running scene every frame. Made one after another they sit side by side here, so a step reads
// them in a few streams of memory instead of chasing one allocation each. A slab whose blocks were all let
// go is carved again from its start, so the next scene's actions lie side by side as well.
class ActionStore {
public:
    static void* allocate(std::size_t size);
    static void deallocate(void* block, std::size_t size);

    // Blocks up to this size come from the store; larger ones from the heap.
    static constexpr std::size_t kLargestBlock = 256;
};

}  // namespace engine
