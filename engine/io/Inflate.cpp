// Inflating zlib or gzip data held in memory.
#include "engine/io/Inflate.h"

#include <limits>

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr std::uint32_t kAdlerBase = 65521;
// The most bytes whose sums fit 32 bits before they are reduced (as in zlib).
constexpr std::size_t kAdlerRun = 5552;

std::uint32_t adlerTail(std::uint32_t s1, std::uint32_t s2, const unsigned char* p, std::size_t n) {
    while (n > 0) {
        const std::size_t run = n < kAdlerRun ? n : kAdlerRun;
        for (std::size_t i = 0; i < run; ++i) {
            s1 += p[i];
            s2 += s1;
        }
        p += run;
        n -= run;
        s1 %= kAdlerBase;
        s2 %= kAdlerBase;
    }
    return (s2 << 16) | s1;
}

}  // namespace

std::uint32_t adlerChecksum(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint32_t s1 = 1, s2 = 0;
#if defined(__SSE2__)
    // Per run of B blocks of 16 bytes: s1 grows by every byte; s2 by 16 B s1, by each byte times its
    // distance from the run's end (16 - i inside its block), and by 16 times each block's sum for every
    // block after it, which ps gathers.
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
    const __m128i weightsHigh = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
    while (size >= 16) {
        std::size_t blocks = size / 16;
        if (blocks > kAdlerRun / 16) blocks = kAdlerRun / 16;
        size -= blocks * 16;
        __m128i sums = zero, ps = zero, weighted = zero;
        for (std::size_t b = 0; b < blocks; ++b, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            ps = _mm_add_epi32(ps, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
        }
        alignas(16) std::uint32_t lanes[3][4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes[0]), sums);
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes[1]), ps);
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes[2]), weighted);
        auto total = [](const std::uint32_t* l) { return std::uint64_t{l[0]} + l[1] + l[2] + l[3]; };
        const std::uint64_t next2 = s2 + std::uint64_t{16} * blocks * s1 + 16 * total(lanes[1]) + total(lanes[2]);
        s1 = static_cast<std::uint32_t>((s1 + total(lanes[0])) % kAdlerBase);
        s2 = static_cast<std::uint32_t>(next2 % kAdlerBase);
    }
#endif
    return adlerTail(s1, s2, p, size);
}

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
    // zlib sums a zlib stream's check a byte at a time, which costs as much as the inflating: it is
    // compared here instead, over the whole output at once. A gzip stream keeps zlib's checks, which
    // cover its header too.
    const bool gzip =
        in.size() >= 2 && static_cast<unsigned char>(in[0]) == 0x1f && static_cast<unsigned char>(in[1]) == 0x8b;
    if (!gzip && inflateValidate(&z, 0) != Z_OK) return false;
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
    if (rc != Z_STREAM_END) return false;
    if (gzip) return true;
    // The stream ended right after its big-endian check value.
    const unsigned char* check = z.next_in - 4;
    const std::uint32_t stored = std::uint32_t{check[0]} << 24 | std::uint32_t{check[1]} << 16 |
                                 std::uint32_t{check[2]} << 8 | std::uint32_t{check[3]};
    return adlerChecksum(out, produced) == stored;
}

}  // namespace engine
