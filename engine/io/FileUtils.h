// File access of the engine: resource lookup through search paths and resolution folders, the writable path, safe writes.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Lookup order of fullPathForFilename for a relative name:
//   for each base in (writable path, search paths in order, resource root)
//     for each folder in (resolution folders in order, then the base itself)
//       base + folder + name
// so "HD/x.png" under a base wins over "x.png" under the same base, and anything in the writable path
// (unpacked resource packs) wins over what ships with the application. Found paths (and names found
// nowhere) are kept by name, since every picture of every list cell is looked up; they are forgotten when
// a setting changes and whenever a file is written, appended, renamed or removed through this class, so a
// file saved later is seen at once. Code that writes files by other means (an archive unpacked, a download
// streamed to disk) calls purgeCachedEntries once the file is whole.
//
// Reads (isFileExist, getFileSize, getFileData) resolve relative names through that lookup. Writes
// (writeFileAtomically, appendToFile, removeFile, createDirectories, renameFile) take an absolute path or a
// name relative to the writable path; such a name must pass isSafeRelativeName.
//
// Settings are guarded by a mutex, so worker threads may look up and read files.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Forgets every setting (tests). No other thread may be using the instance.
    static void destroyInstance();

    // Folder the application's shipped resources live in; empty (the default) means none is searched.
    void setResourceRoot(const std::string& path);
    std::string getResourceRoot() const;

    // Resolution folders such as "BASE", "HD", "LD", searched in this order inside every base before the base
    // itself. Entries are stored ending in "/"; an empty entry is dropped (the base is always searched last).
    void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    void addSearchResolutionsOrder(const std::string& folder, bool front = false);
    std::vector<std::string> getSearchResolutionsOrder() const;

    // Extra bases; a relative one is taken under the resource root. Duplicates are ignored.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    // The bases as searched after the writable path: each absolute or root-relative, ending in "/".
    std::vector<std::string> getSearchPaths() const;

    // Absolute names pass through unchanged; a relative name gives the first existing regular file in the
    // lookup order above, or "" when there is none.
    std::string fullPathForFilename(std::string_view name) const;
    // Forgets the found paths, after files appeared or went by means other than this class.
    void purgeCachedEntries() const;

    bool isFileExist(std::string_view path) const;
    // A relative folder is taken under the writable path.
    bool isDirectoryExist(std::string_view path) const;
    // Size in bytes, -1 when the file does not exist or is not a regular file.
    long long getFileSize(std::string_view path) const;
    // The whole file; nullopt when it is missing or cannot be read (an empty file is an empty string).
    std::optional<std::string> getFileData(std::string_view path) const;

    // Writes a temporary file beside the target, syncs it, then renames it over the target, so readers see
    // the old or the new content and never a part. False on any failure, with the old file left as it was.
    // mode is the permission of a new file before the umask (0600 for secrets).
    bool writeFileAtomically(std::string_view path, std::string_view data, unsigned int mode = 0666) const;
    bool appendToFile(std::string_view path, std::string_view data) const;
    // False when the file could not be removed; removing a missing file succeeds.
    bool removeFile(std::string_view path) const;
    // Creates the folder and its parents; true when it exists afterwards.
    bool createDirectories(std::string_view path) const;
    // Replaces an existing target.
    bool renameFile(std::string_view from, std::string_view to) const;
    // Renames oldName to newName inside folder; both names must pass isSafeRelativeName.
    bool renameFile(std::string_view folder, std::string_view oldName, std::string_view newName) const;
    // Removes temporaries an interrupted writeFileAtomically left beside path.
    void removeStaleTemporaries(std::string_view path) const;

    // Always ends in "/". By default $XDG_DATA_HOME/lumivane/ (when set and absolute), else $HOME/.lumivane/,
    // created on first use with owner-only access.
    std::string getWritablePath() const;
    // Creates the folder when missing. Tests point this at a fresh temporary folder.
    void setWritablePath(const std::string& path);

    // A name from outside (server, archive, peer) may be joined to a folder only when it is relative and stays
    // inside: not empty, not absolute, no "." or ".." or empty segment, no backslash, no NUL byte.
    static bool isSafeRelativeName(std::string_view name);

    // Test hook run after the temporary file is written and synced, just before the rename. Returning false
    // abandons the write the way a crash would: the temporary file stays, the target is untouched, and
    // writeFileAtomically returns false.
    using BeforeRenameHook = std::function<bool(const std::string& tempPath, const std::string& finalPath)>;
    void setBeforeRenameHook(BeforeRenameHook hook);

private:
    FileUtils() = default;
    // Absolute paths unchanged; safe relative names under the writable path; "" otherwise.
    std::string writeTarget(std::string_view path) const;
    std::string resolveForRead(std::string_view path) const;
    // The lookup itself, on the file system.
    std::string searchFor(std::string_view name) const;
    std::string writablePathLocked() const;
    void purgeLocked() const;

    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::vector<std::string> m_resolutions;
    std::vector<std::string> m_searchPaths;  // as given, each ending in "/"
    mutable std::string m_writablePath;
    BeforeRenameHook m_beforeRename;
    // Relative name -> full path ("" when found nowhere). The generation counts purges, so a look-up that
    // raced a purge does not store what it found before it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> m_fullPaths;
    mutable std::uint64_t m_generation = 0;
};

}  // namespace engine
