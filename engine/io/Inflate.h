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

// The whole stream straight into the capacity bytes at out, with what it inflated to in produced. False
// when the data is broken or truncated, or when it would inflate to more than capacity bytes.
bool inflateInto(std::string_view in, void* out, std::size_t capacity, std::size_t& produced);

// The whole stream straight into out, which holds capacity bytes; produced is what it inflated to. False
// when the data is broken or truncated, or when it would inflate to more than capacity bytes.
bool inflateInto(std::string_view in, void* out, std::size_t capacity, std::size_t& produced);

}  // namespace engine
