// Shared, never freed texts of the dictionary keys that documents and code repeat.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A key's text with its hash, computed once.
struct KeyText {
    std::string text;
    std::size_t hash = 0;
};

class KeyPool {
public:
    KeyPool() = delete;

    // Keys longer than this, and keys met once the pool is full, are not shared: the dictionary
    // entry keeps its own copy. The bound keeps hostile documents from growing the pool for ever.
    static constexpr std::size_t kMaxKeyLength = 64;
    static constexpr std::size_t kMaxKeys = 32768;

    static std::size_t hash(std::string_view text);
    // The one shared key of the text (hash must be hash(text)); null when it is not shared. Safe on
    // any thread: each thread looks in its own cache first and takes the lock only for a key it has
    // not met before.
    static const KeyText* intern(std::string_view text, std::size_t hash);
};

}  // namespace engine
