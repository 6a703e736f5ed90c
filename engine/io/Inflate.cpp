// Inflating zlib or gzip data held in memory.
#include "engine/io/Inflate.h"

#include <limits>

#include <zlib.h>

namespace engine {

bool inflateAll(std::string_view in, std::string& out, std::size_t maxSize) {
    out.clear();
    if (in.size() > std::numeric_limits<uInt>::max()) return false;
    z_stream z{};
    // 32 + MAX_WBITS: detect the zlib or gzip header.
    if (inflateInit2(&z, 32 + MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const std::size_t produced = sizeof buffer - z.avail_out;
        if (produced > maxSize - out.size()) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.append(buffer, produced);
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_BUF_ERROR;  // truncated
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

Inflater::Inflater() : m_stream(std::make_unique<z_stream_s>()) {
    // 32 + MAX_WBITS: detect the zlib or gzip header.
    m_ready = inflateInit2(m_stream.get(), 32 + MAX_WBITS) == Z_OK;
}

Inflater::~Inflater() {
    if (m_ready) inflateEnd(m_stream.get());
}

bool Inflater::inflateInto(std::string_view in, void* out, std::size_t capacity, std::size_t& produced) {
    produced = 0;
    if (!m_ready || in.size() > std::numeric_limits<uInt>::max() || capacity > std::numeric_limits<uInt>::max())
        return false;
    z_stream& z = *m_stream;
    // The state of the stream before: a fresh start, keeping the header detection.
    if (inflateReset2(&z, 32 + MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = static_cast<Bytef*>(out);
    z.avail_out = static_cast<uInt>(capacity);
    int rc = inflate(&z, Z_FINISH);
    if (rc != Z_STREAM_END && rc != Z_DATA_ERROR && z.avail_out == 0) {
        // Full: one byte more tells a stream that goes on from one that ends right here.
        unsigned char extra = 0;
        z.next_out = &extra;
        z.avail_out = 1;
        rc = inflate(&z, Z_FINISH);
        if (z.avail_out == 0) rc = Z_MEM_ERROR;
    }
    produced = static_cast<std::size_t>(z.total_out);
    return rc == Z_STREAM_END;
}

}  // namespace engine
