// Unpacking of resource-pack archives into a folder, entry by entry, with minizip.
#pragma once

#include <string>
#include <string_view>

class ZipUtils {
public:
    ZipUtils() = default;
    ~ZipUtils() = default;

    // Writes every entry of the archive into the folder (a missing trailing "/" is added). Archives come
    // from outside, so every entry name is checked before anything is written: one that is absolute, has a
    // "." or ".." part, a backslash or a drive letter fails the whole archive. Entries are unpacked into a
    // staging folder inside the destination and moved into place only once every entry was read whole, its
    // CRC matched and it was written whole; on any failure the staging folder is removed, the destination's
    // files stay as they were and the result is false. Folder entries become folders; missing parent
    // folders are created. Runs on the calling thread and touches only files.
    static bool unzip(const std::string& zipPath, const std::string& dirPath);

    // The folder part of a path, up to and with its last "/" ("" when it has none); path becomes the same.
    static std::string getCCFileAbPath(std::string& path);

    // An entry name that may be unpacked: a relative path inside the destination (see unzip); a folder
    // entry ends in one "/".
    static bool isSafeEntryName(std::string_view name);

    // Size of the copy buffer: no entry is held in memory whole.
    static constexpr int kBufferSize = 8192;
};
