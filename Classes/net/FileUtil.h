// File helpers for data from outside: checked file names and whole-file writes of received bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FileUtil {
public:
    // Writes the bytes as the whole content of path (created or replaced). The old file stays as it was
    // unless every byte was written, so a reader never takes a part for the whole. False on failure.
    static bool createFile(const std::string& path, const char* bytes, std::size_t length);

    // A file name from a server, a peer or the tables may be joined to a folder only when it is not
    // empty and holds no "/", "\", ".." or NUL byte.
    static bool isSafeFileName(std::string_view name);
    // folder + name, or "" when the name is refused.
    static std::string pathInFolder(const std::string& folder, std::string_view name);
};
