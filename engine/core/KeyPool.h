// Shared, never freed texts of the dictionary keys that documents and code repeat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // Equality of two texts, inline for the short ones keys are (two overlapping words each).
    static bool same(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        if (n > 16) return a == b;
        if (n >= 8) return sameEnds<std::uint64_t>(a.data(), b.data(), n);
        if (n >= 4) return sameEnds<std::uint32_t>(a.data(), b.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // The one shared key of the text (hash must be hash(text)); null when it is not shared. Safe on
    // any thread: each thread looks in its own cache first and takes the lock only for a key it has
    // not met before.
    static const KeyText* intern(std::string_view text, std::size_t hash);

private:
    // The first and the last word of two texts of n bytes (n at least a word) are equal.
    template <class Word>
    static bool sameEnds(const char* a, const char* b, std::size_t n) {
        Word a0, a1, b0, b1;
        std::memcpy(&a0, a, sizeof(Word));
        std::memcpy(&b0, b, sizeof(Word));
        std::memcpy(&a1, a + n - sizeof(Word), sizeof(Word));
        std::memcpy(&b1, b + n - sizeof(Word), sizeof(Word));
        return a0 == b0 && a1 == b1;
    }
};

}  // namespace engine
