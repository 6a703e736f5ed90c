// Builds real zip archives for tests: with minizip's writer (named entries, folders, a wrong CRC or size) and
// byte by byte (many entries with the end record's count as old writers leave it, zip64 end records).
#pragma once

#include <minizip/zip.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct ZipEntry {
    std::string name;     // as stored; a folder ends in "/"
    std::string content;  // stored as given
    bool deflate = true;
    bool wrongCrc = false;  // stored raw with a CRC that does not match the content
    unsigned extraDeclared = 0;  // stored raw, declaring this many bytes more than it holds
};

// Writes the archive; false when minizip refused any step.
inline bool makeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info{};
        const bool raw = entry.wrongCrc || entry.extraDeclared > 0;
        const int method = raw || !entry.deflate ? 0 : Z_DEFLATED;
        // zip.h takes the name as a C string: names with a NUL byte cannot be made here.
        ok = ok && zipOpenNewFileInZip2_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                           Z_DEFAULT_COMPRESSION, raw ? 1 : 0, 0) == ZIP_OK;
        if (ok && !entry.content.empty())
            ok = zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) == ZIP_OK;
        if (raw) {
            const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()),
                                    static_cast<uInt>(entry.content.size()));
            ok = ok && zipCloseFileInZipRaw64(zip, entry.content.size() + entry.extraDeclared,
                                              entry.wrongCrc ? crc ^ 0xFFu : crc) == ZIP_OK;
        } else {
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// How a hand-built archive ends.
struct RawZipEnd {
    std::optional<std::uint32_t> declaredCount;  // the end record's 16-bit counts; the true count cut to 16 bits when unset
    bool zip64 = false;                         // a zip64 end record and locator; the end record holds 0xFFFF...
};

// A stored-entries archive written byte by byte; false when the file cannot be written.
inline bool makeRawZip(const std::string& path, const std::vector<ZipEntry>& entries, const RawZipEnd& end = {}) {
    std::string out, directory;
    auto put = [](std::string& to, std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    for (const ZipEntry& entry : entries) {
        const std::uint64_t at = out.size();
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size()));
        const std::uint64_t size = entry.content.size();
        put(out, 0x04034b50, 4); put(out, 20, 2); put(out, 0, 2); put(out, 0, 2); put(out, 0, 4);
        put(out, crc, 4); put(out, size, 4); put(out, size, 4); put(out, entry.name.size(), 2); put(out, 0, 2);
        out += entry.name;
        out += entry.content;
        put(directory, 0x02014b50, 4); put(directory, 20, 2); put(directory, 20, 2); put(directory, 0, 2);
        put(directory, 0, 2); put(directory, 0, 4); put(directory, crc, 4); put(directory, size, 4);
        put(directory, size, 4); put(directory, entry.name.size(), 2); put(directory, 0, 2); put(directory, 0, 2);
        put(directory, 0, 2); put(directory, 0, 2); put(directory, 0, 4); put(directory, at, 4);
        directory += entry.name;
    }
    const std::uint64_t directoryAt = out.size(), count = entries.size();
    out += directory;
    const std::uint32_t shortCount = end.zip64 ? 0xFFFF : end.declaredCount.value_or(count & 0xFFFF);
    if (end.zip64) {
        const std::uint64_t recordAt = out.size();
        put(out, 0x06064b50, 4); put(out, 44, 8); put(out, 45, 2); put(out, 45, 2); put(out, 0, 4); put(out, 0, 4);
        put(out, count, 8); put(out, count, 8); put(out, directory.size(), 8); put(out, directoryAt, 8);
        put(out, 0x07064b50, 4); put(out, 0, 4); put(out, recordAt, 8); put(out, 1, 4);
    }
    put(out, 0x06054b50, 4); put(out, 0, 2); put(out, 0, 2); put(out, shortCount, 2); put(out, shortCount, 2);
    put(out, end.zip64 ? 0xFFFFFFFFu : directory.size(), 4); put(out, end.zip64 ? 0xFFFFFFFFu : directoryAt, 4);
    put(out, 0, 2);
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file.flush());
}

}  // namespace testsupport
