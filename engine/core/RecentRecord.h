// Records that only tests and the host read keep their newest entries, so a long run does not grow them.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Entries each such record keeps: far more than any test reads, few enough to cost nothing.
constexpr std::size_t kRecentRecordLimit = 500;

// Appends entry, dropping the oldest entries beyond the limit; the record stays oldest first.
template <class T>
void appendRecent(std::vector<T>& record, T entry, std::size_t limit = kRecentRecordLimit) {
    if (limit == 0) return;
    if (record.size() >= limit)
        record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(record.size() - limit + 1));
    record.push_back(std::move(entry));
}

}  // namespace engine
