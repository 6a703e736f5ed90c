// The key pool: one locked table of shared keys and a lock-free cache of it per thread.
#include "engine/core/KeyPool.h"

#include <deque>
#include <functional>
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

std::size_t KeyPool::hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

const KeyText* KeyPool::intern(std::string_view text, std::size_t hash) {
    if (text.size() > kMaxKeyLength) return nullptr;
    Cache& cache = t_cache;
    const std::size_t mask = cache.slots.size() - 1;
    std::size_t i = hash & mask;
    while (const KeyText* key = cache.slots[i]) {
        if (key->hash == hash && key->text == text) return key;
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
