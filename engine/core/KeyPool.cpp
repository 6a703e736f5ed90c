// The key pool: one locked table of shared keys and a lock-free cache of it per thread.
#include "engine/core/KeyPool.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Shared {
    std::mutex mutex;
    std::deque<KeyText> keys;  // a deque: a key never moves, so views of it stay good
    std::unordered_map<std::string_view, const KeyText*> byText;
};

Shared& shared() {
    static Shared* pool = new Shared();  // never destroyed: entries may outlive static destruction
    return *pool;
}

const KeyText* internShared(std::string_view text, std::size_t hash) {
    Shared& pool = shared();
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (auto it = pool.byText.find(text); it != pool.byText.end()) return it->second;
    if (pool.keys.size() >= KeyPool::kMaxKeys) return nullptr;
    const KeyText& key = pool.keys.emplace_back(KeyText{std::string(text), hash});
    pool.byText.emplace(key.text, &key);
    return &key;
}

// Open-addressed cache of shared keys; emptied when half full (the keys themselves stay).
struct Cache {
    std::vector<const KeyText*> slots = std::vector<const KeyText*>(4096, nullptr);
    std::size_t used = 0;
};
thread_local Cache t_cache __attribute__((tls_model("initial-exec")));

}  // namespace

namespace {

// A multiply-fold mix: keys are short codes and field names, hashed on every lookup, so a few multiplies
// beat a general byte-stream hash; the low bits (the table slots) depend on every input bit.
std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product =
        static_cast<unsigned __int128>(a ^ 0xa0761d6478bd642fULL) * (b ^ 0xe7037ed1a0b428dbULL);
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::uint64_t load8(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

std::uint64_t load4(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

std::size_t KeyPool::hash(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    std::uint64_t seed = 0x243f6a8885a308d3ULL ^ static_cast<std::uint64_t>(n);
    // Whole blocks first; the last 1-16 bytes are read as two overlapping words.
    for (; n > 16; p += 16, n -= 16) seed = fold(load8(p) ^ seed, load8(p + 8) ^ 0x9e3779b97f4a7c15ULL);
    std::uint64_t a = 0, b = 0;
    if (n >= 8) {
        a = load8(p);
        b = load8(p + n - 8);
    } else if (n >= 4) {
        a = load4(p);
        b = load4(p + n - 4);
    } else if (n > 0) {
        a = (static_cast<std::uint64_t>(p[0]) << 16) | (static_cast<std::uint64_t>(p[n >> 1]) << 8) | p[n - 1];
    }
    return static_cast<std::size_t>(fold(a ^ 0x8ebc6af09c88c6e3ULL, b ^ seed));
}

const KeyText* KeyPool::intern(std::string_view text, std::size_t hash) {
    if (text.size() > kMaxKeyLength) return nullptr;
    Cache& cache = t_cache;
    const std::size_t mask = cache.slots.size() - 1;
    std::size_t i = hash & mask;
    while (const KeyText* key = cache.slots[i]) {
        if (key->hash == hash && same(key->text, text)) return key;
        i = (i + 1) & mask;
    }
    const KeyText* key = internShared(text, hash);
    if (!key) return nullptr;
    if ((cache.used + 1) * 2 > cache.slots.size()) {
        std::fill(cache.slots.begin(), cache.slots.end(), nullptr);
        cache.used = 0;
        i = hash & mask;
    }
    cache.slots[i] = key;
    ++cache.used;
    return key;
}

}  // namespace engine
