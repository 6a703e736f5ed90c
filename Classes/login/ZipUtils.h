// Unpacking of resource-pack archives into a folder, entry by entry, with minizip.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class ZipUtils {
public:
    ZipUtils() = default;
    ~ZipUtils() = default;

    // Writes every entry of the archive into the folder (a missing trailing "/" is added), all or nothing.
    // Archives come from outside, so before anything is written:
    //   - the end of the central directory (with its zip64 record, when there is one) must be there and
    //     the directory must lie whole before it; every record in it is read, and their number must be the
    //     one the end record declares (an archive of 65,536 entries or more without a zip64 record declares
    //     it cut to 16 bits or as 0xFFFF, and is read whole all the same);
    //   - every entry name must be safe (see isSafeEntryName), short enough to be a path here and held once;
    //   - no file entry may fall on a folder, nor a folder (or a file's parent) on a file, in the archive
    //     or in the destination.
    // Entries are unpacked into a staging folder inside the destination; each is accepted only when all
    // the bytes its data inflates to (a stream going on past its declared size is refused too), its
    // declared size and its CRC agree and it was written whole. Then every file it would replace is moved
    // aside and the new ones are moved in; on any failure the moves are undone, so the
    // destination is as it was, and the result is false. Every refusal names its cause in the log. Runs
    // on the calling thread and touches only files.
    static bool unzip(const std::string& zipPath, const std::string& dirPath);

    // The folder part of a path, up to and with its last "/" ("" when it has none); path becomes the same.
    static std::string getCCFileAbPath(std::string& path);

    // An entry name that may be unpacked: a relative path inside the destination (no absolute path, no
    // "." or ".." part, no empty part, no backslash, no drive letter); a folder entry ends in one "/".
    static bool isSafeEntryName(std::string_view name);

    // Tests: asked before each staged file is moved into place (with its entry name); false fails that
    // move as a refused rename would. Null (the default) lets every move go.
    static void setMoveGateForTests(std::function<bool(std::string_view name)> gate);

    // Size of the copy buffers: no entry is held in memory whole, and a block this large goes past the
    // file streams' own buffers in one call.
    static constexpr int kBufferSize = 64 * 1024;
    // Longest entry name, and longest part of one, that is unpacked (the file system's name limit).
    static constexpr std::size_t kMaxNameBytes = 1024;
    static constexpr std::size_t kMaxNamePartBytes = 255;
};
