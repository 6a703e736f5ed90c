// Unpacking of resource-pack archives with minizip: names checked first, entries staged, then moved into place.
#include "login/ZipUtils.h"

#include <minizip/unzip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace {

struct Entry {
    std::string name;  // as in the archive, a folder's trailing "/" removed
    bool folder = false;
};

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The current entry's information and its name at full length: the name's size comes from the
// information itself, so no name is cut to a fixed buffer.
bool readCurrentEntry(unzFile zip, unz_file_info64& info, std::string& name) {
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    name.assign(info.size_filename, '\0');
    if (name.empty()) return true;
    return unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) ==
           UNZ_OK;
}

// Copies the open current entry into path in blocks; false on a read or write error.
bool copyCurrentEntry(unzFile zip, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        engine::log(engine::LogLevel::Warn, "ZipUtils::unzip open write file failed, file name in zip: %s", path.c_str());
        return false;
    }
    std::vector<char> buffer(ZipUtils::kBufferSize);
    for (;;) {
        const int read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (read == 0) break;
        if (read < 0) {
            std::printf("error %d with zipfile in unzReadCurrentFile\n", read);
            return false;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(read), out.get()) != static_cast<std::size_t>(read)) {
            std::printf("error in writing extracted file\n");
            return false;
        }
    }
    // A full disk may show only when the last block is flushed.
    if (std::fclose(out.release()) != 0) {
        std::printf("error in writing extracted file\n");
        return false;
    }
    return true;
}

// Walks the whole central directory and checks every name; nothing is written here.
bool listEntries(unzFile zip, const std::string& zipPath, std::vector<Entry>& entries) {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return false;
    if (global.number_entry == 0) return true;
    if (unzGoToFirstFile(zip) != UNZ_OK) return false;
    for (ZPOS64_T index = 0; index < global.number_entry; ++index) {
        unz_file_info64 info{};
        std::string name;
        if (!readCurrentEntry(zip, info, name)) {
            engine::log(engine::LogLevel::Warn, "ZipUtils::unzip unzGetCurrentFileInfo64 failed, zip: %s, index: %d",
                        zipPath.c_str(), static_cast<int>(index));
            return false;
        }
        if (!ZipUtils::isSafeEntryName(name)) {
            engine::log(engine::LogLevel::Warn, "ZipUtils::unzip refused an entry name outside the folder, zip: %s, index: %d",
                        zipPath.c_str(), static_cast<int>(index));
            return false;
        }
        Entry entry;
        entry.folder = name.back() == '/';
        if (entry.folder) name.pop_back();
        entry.name = std::move(name);
        entries.push_back(std::move(entry));
        if (index + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) {
            engine::log(engine::LogLevel::Warn, "ZipUtils::unzip unzGetCurrentFileInfo64 failed, zip: %s, index: %d",
                        zipPath.c_str(), static_cast<int>(index + 1));
            return false;
        }
    }
    return true;
}

// Unpacks every file entry under staging (entries in archive order, as listed).
bool stageEntries(unzFile zip, const std::vector<Entry>& entries, const std::string& staging) {
    if (entries.empty()) return true;
    if (unzGoToFirstFile(zip) != UNZ_OK) return false;
    auto* files = engine::FileUtils::getInstance();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index > 0 && unzGoToNextFile(zip) != UNZ_OK) return false;
        const Entry& entry = entries[index];
        if (entry.folder) continue;
        const std::string path = staging + entry.name;
        const std::size_t slash = entry.name.find_last_of('/');
        if (slash != std::string::npos && !files->createDirectories(staging + entry.name.substr(0, slash))) return false;
        if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
        engine::log(engine::LogLevel::Info, "%s解压中===================", entry.name.c_str());
        const bool copied = copyCurrentEntry(zip, path);
        // Closing after the whole entry was read checks its CRC.
        const int closed = unzCloseCurrentFile(zip);
        if (!copied) return false;
        if (closed != UNZ_OK) {
            std::printf("error %d with zipfile in unzCloseCurrentFile\n", closed);
            return false;
        }
    }
    return true;
}

// Moves the staged files to their places and makes the folder entries; false at the first that fails.
bool commitEntries(const std::vector<Entry>& entries, const std::string& staging, const std::string& destination) {
    auto* files = engine::FileUtils::getInstance();
    std::unordered_set<std::string> moved;  // an archive may hold a name twice: its last copy was staged
    for (const Entry& entry : entries) {
        const std::string target = destination + entry.name;
        if (entry.folder) {
            if (!files->createDirectories(target)) return false;
            continue;
        }
        if (!moved.insert(entry.name).second) continue;
        const std::size_t slash = entry.name.find_last_of('/');
        if (slash != std::string::npos && !files->createDirectories(destination + entry.name.substr(0, slash)))
            return false;
        if (!files->renameFile(staging + entry.name, target)) return false;
    }
    return true;
}

}  // namespace

bool ZipUtils::isSafeEntryName(std::string_view name) {
    if (!name.empty() && name.back() == '/') name.remove_suffix(1);
    if (!engine::FileUtils::isSafeRelativeName(name)) return false;
    // "C:x" and "C:/x" name another drive where such names mean one.
    const bool driveLetter = name.size() >= 2 && name[1] == ':' &&
                             ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return !driveLetter;
}

std::string ZipUtils::getCCFileAbPath(std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return path;
}

bool ZipUtils::unzip(const std::string& zipPath, const std::string& dirPath) {
    ZipHandle zip(unzOpen64(zipPath.c_str()));
    if (!zip) return false;
    std::vector<Entry> entries;
    if (!listEntries(zip.get(), zipPath, entries)) return false;

    std::string destination = dirPath;
    if (destination.empty() || destination.back() != '/') destination += '/';
    auto* files = engine::FileUtils::getInstance();
    if (!files->createDirectories(destination)) return false;
    // Inside the destination, so every move into place is a rename on the same file system.
    std::string pattern = destination + ".unzip-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        engine::log(engine::LogLevel::Warn, "ZipUtils::unzip cannot create a staging folder in %s", destination.c_str());
        return false;
    }
    const std::string staging = pattern + "/";
    const bool ok = stageEntries(zip.get(), entries, staging) && commitEntries(entries, staging, destination);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return ok;
}
