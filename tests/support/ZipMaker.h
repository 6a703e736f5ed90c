// Builds real zip archives for tests: with minizip's writer (named entries, folders, a wrong CRC or size) and
// byte by byte (many entries with the end record's count as old writers leave it, zip64 end records).
#pragma once

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct ZipEntry {
    ZipEntry(std::string name, std::string content, bool deflate = true, bool wrongCrc = false,
             unsigned extraDeclared = 0, std::optional<std::size_t> declaredPrefix = std::nullopt)
        : name(std::move(name)),
          content(std::move(content)),
          deflate(deflate),
          wrongCrc(wrongCrc),
          extraDeclared(extraDeclared),
          declaredPrefix(declaredPrefix) {}
    std::string name;     // as stored; a folder ends in "/"
    std::string content;  // stored as given
    bool deflate;
    bool wrongCrc;           // stored raw with a CRC that does not match the content
    unsigned extraDeclared;  // stored raw, declaring this many bytes more than it holds
    // Deflated whole but declaring only its first bytes, with their CRC (a stream going on past its size).
    std::optional<std::size_t> declaredPrefix;
};

// The raw deflate stream of text, as a zip entry holds it.
inline std::string rawDeflated(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Writes the archive; false when minizip refused any step.
inline bool makeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info{};
        const bool prefix = entry.declaredPrefix.has_value();
        const bool raw = entry.wrongCrc || entry.extraDeclared > 0 || prefix;
        const int method = prefix || (!raw && entry.deflate) ? Z_DEFLATED : 0;
        const std::string stored = prefix ? rawDeflated(entry.content) : entry.content;
        // zip.h takes the name as a C string: names with a NUL byte cannot be made here.
        ok = ok && zipOpenNewFileInZip2_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                           Z_DEFAULT_COMPRESSION, raw ? 1 : 0, 0) == ZIP_OK;
        if (ok && !stored.empty())
            ok = zipWriteInFileInZip(zip, stored.data(), static_cast<unsigned>(stored.size())) == ZIP_OK;
        if (raw) {
            const std::size_t declared = prefix ? *entry.declaredPrefix : entry.content.size() + entry.extraDeclared;
            const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()),
                                    static_cast<uInt>(std::min(entry.content.size(), declared)));
            ok = ok && zipCloseFileInZipRaw64(zip, declared, entry.wrongCrc ? crc ^ 0xFFu : crc) == ZIP_OK;
        } else {
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// How a hand-built archive ends.
struct RawZipEnd {
    std::optional<std::uint32_t>
        declaredCount;   // the end record's 16-bit counts; the true count cut to 16 bits when unset
    bool zip64 = false;  // a zip64 end record and locator; the end record holds 0xFFFF...
};

// A stored-entries archive written byte by byte; false when the file cannot be written.
inline bool makeRawZip(const std::string& path, const std::vector<ZipEntry>& entries, const RawZipEnd& end = {}) {
    std::string out, directory;
    auto put = [](std::string& to, std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    for (const ZipEntry& entry : entries) {
        const std::uint64_t at = out.size();
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size()));
        const std::uint64_t size = entry.content.size();
        put(out, 0x04034b50, 4);
        put(out, 20, 2);
        put(out, 0, 2);
        put(out, 0, 2);
        put(out, 0, 4);
        put(out, crc, 4);
        put(out, size, 4);
        put(out, size, 4);
        put(out, entry.name.size(), 2);
        put(out, 0, 2);
        out += entry.name;
        out += entry.content;
        put(directory, 0x02014b50, 4);
        put(directory, 20, 2);
        put(directory, 20, 2);
        put(directory, 0, 2);
        put(directory, 0, 2);
        put(directory, 0, 4);
        put(directory, crc, 4);
        put(directory, size, 4);
        put(directory, size, 4);
        put(directory, entry.name.size(), 2);
        put(directory, 0, 2);
        put(directory, 0, 2);
        put(directory, 0, 2);
        put(directory, 0, 2);
        put(directory, 0, 4);
        put(directory, at, 4);
        directory += entry.name;
    }
    const std::uint64_t directoryAt = out.size(), count = entries.size();
    out += directory;
    const std::uint32_t shortCount = end.zip64 ? 0xFFFF : end.declaredCount.value_or(count & 0xFFFF);
    if (end.zip64) {
        const std::uint64_t recordAt = out.size();
        put(out, 0x06064b50, 4);
        put(out, 44, 8);
        put(out, 45, 2);
        put(out, 45, 2);
        put(out, 0, 4);
        put(out, 0, 4);
        put(out, count, 8);
        put(out, count, 8);
        put(out, directory.size(), 8);
        put(out, directoryAt, 8);
        put(out, 0x07064b50, 4);
        put(out, 0, 4);
        put(out, recordAt, 8);
        put(out, 1, 4);
    }
    put(out, 0x06054b50, 4);
    put(out, 0, 2);
    put(out, 0, 2);
    put(out, shortCount, 2);
    put(out, shortCount, 2);
    put(out, end.zip64 ? 0xFFFFFFFFu : directory.size(), 4);
    put(out, end.zip64 ? 0xFFFFFFFFu : directoryAt, 4);
    put(out, 0, 2);
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file.flush());
}

}  // namespace testsupport
