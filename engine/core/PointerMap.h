// A map keyed by object address, kept in one open-addressed array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A lookup reads one run of neighbouring slots where a node-based map reads a bucket, a node and whatever
// the value points to, which matters once the keys are thousands of scattered objects. Linear probing with
// backward-shift erase: inserting or erasing may move other values, so a pointer from find() or
// operator[] holds only until the next insert or erase.
template <typename Key, typename Value>
class PointerMap {
    static_assert(std::is_pointer_v<Key>);

public:
    Value* find(Key key) {
        if (m_slots.empty()) return nullptr;
        for (std::size_t i = home(key);; i = next(i)) {
            Slot& s = m_slots[i];
            if (!s.key) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    const Value* find(Key key) const { return const_cast<PointerMap*>(this)->find(key); }

    // Inserts a default value for a new key.
    Value& operator[](Key key) {
        if (Value* found = find(key)) return *found;
        if ((m_size + 1) * 2 > m_slots.size()) grow();
        std::size_t i = home(key);
        while (m_slots[i].key) i = next(i);
        m_slots[i].key = key;
        ++m_size;
        return m_slots[i].value;
    }

    void erase(Key key) {
        if (m_slots.empty()) return;
        std::size_t hole = home(key);
        while (m_slots[hole].key != key) {
            if (!m_slots[hole].key) return;
            hole = next(hole);
        }
        // Pull back each later entry of the run that may sit in the hole, so no lookup stops early.
        for (std::size_t i = next(hole); m_slots[i].key; i = next(i)) {
            const std::size_t want = home(m_slots[i].key);
            if (((i - want) & mask()) >= ((i - hole) & mask())) {
                m_slots[hole] = std::move(m_slots[i]);
                hole = i;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
    }

    void clear() {
        m_slots.clear();
        m_size = 0;
    }
    std::size_t size() const { return m_size; }

private:
    struct Slot {
        Key key = nullptr;
        Value value{};
    };
    std::size_t mask() const { return m_slots.size() - 1; }
    std::size_t next(std::size_t i) const { return (i + 1) & mask(); }
    std::size_t home(Key key) const {
        // Fibonacci hashing: object addresses share their low bits.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask();
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.resize(old.empty() ? 16 : old.size() * 2);
        for (Slot& s : old) {
            if (!s.key) continue;
            std::size_t i = home(s.key);
            while (m_slots[i].key) i = next(i);
            m_slots[i] = std::move(s);
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};

}  // namespace engine
