// Inflating zlib or gzip data held in memory (embedded particle pictures, compressed tile map layers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace engine {

// The whole stream, zlib or gzip as its header says. False, with out unspecified, when the data is
// broken or truncated, or when it would inflate to more than maxSize bytes (the check runs as it
// inflates, so a small input cannot make a large allocation).
bool inflateAll(std::string_view in, std::string& out, std::size_t maxSize);

// The Adler-32 check value a zlib stream ends on, of size bytes at data (zlib's adler32 from its start
// value 1), a block of bytes at a time.
std::uint32_t adlerChecksum(const void* data, std::size_t size);

// Inflates one stream after another into memory the caller holds, setting up zlib's state once for all
// of them (a tile map inflates a stream per layer).
class Inflater {
public:
    Inflater();
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // The whole stream, zlib or gzip as its header says, straight into the capacity bytes at out, with
    // what it inflated to in produced. False when the data is broken or truncated, or when it would
    // inflate to more than capacity bytes.
    bool inflateInto(std::string_view in, void* out, std::size_t capacity, std::size_t& produced);

private:
    std::unique_ptr<z_stream_s> m_stream;
    bool m_ready = false;  // zlib set its state up
};

}  // namespace engine
