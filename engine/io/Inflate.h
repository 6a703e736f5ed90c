// Inflating zlib or gzip data held in memory (embedded particle pictures, compressed tile map layers).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The whole stream, zlib or gzip as its header says. False, with out unspecified, when the data is
// broken or truncated, or when it would inflate to more than maxSize bytes (the check runs as it
// inflates, so a small input cannot make a large allocation).
bool inflateAll(std::string_view in, std::string& out, std::size_t maxSize);

}  // namespace engine
