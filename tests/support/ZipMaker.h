// Builds real zip archives for tests with minizip's writer: named entries, folders and entries with a wrong CRC.
#pragma once

#include <minizip/zip.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace testsupport {

struct ZipEntry {
    std::string name;     // as stored; a folder ends in "/"
    std::string content;  // stored as given
    bool deflate = true;
    bool wrongCrc = false;  // stored raw with a CRC that does not match the content
};

// Writes the archive; false when minizip refused any step.
inline bool makeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info{};
        const bool raw = entry.wrongCrc;
        const int method = raw || !entry.deflate ? 0 : Z_DEFLATED;
        // zip.h takes the name as a C string: names with a NUL byte cannot be made here.
        ok = ok && zipOpenNewFileInZip2_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                           Z_DEFAULT_COMPRESSION, raw ? 1 : 0, 0) == ZIP_OK;
        if (ok && !entry.content.empty())
            ok = zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) == ZIP_OK;
        if (raw) {
            const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()),
                                    static_cast<uInt>(entry.content.size()));
            ok = ok && zipCloseFileInZipRaw64(zip, entry.content.size(), crc ^ 0xFFu) == ZIP_OK;
        } else {
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace testsupport
