// File access of the engine: resource lookup, the writable path and atomic writes over POSIX calls.
#include "engine/io/FileUtils.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Finds resource files by name, reads them whole, and writes, renames or removes files. Relative
// reads go through a cached search over the writable folder, the search paths and the resource
// root, each combined with the resolution folders; a change to the settings or to the files made
// here empties that cache. Writes take an absolute path as it is, or a checked relative name
// placed in the writable folder. One mutex guards settings and cache, and it cannot be taken twice
// by one thread, so a method must release it before calling another that locks.
FileUtils* s_instance = nullptr;
std::mutex s_instanceMutex;
// A bound on the found paths kept; a game asks for a few hundred pictures.
constexpr std::size_t kMostFoundPaths = 4096;

bool isAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

// An empty path stays empty instead of turning into "/", so callers can still skip it. "hd" and
// "hd/" both give "hd/", which lets the lists below spot duplicates by plain comparison.
std::string withSeparator(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

// "/a/b" gives "/a", "/b" gives "/" and "b" gives ".", so the result can always be opened as a
// folder name. A trailing slash has to be removed first, as "/a/b/" would give "/a/b".
std::string parentOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// write() may take only part of the data, so the loop goes on from where it stopped; an
// interrupted call is simply repeated. Empty data succeeds without a write.
bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary names of one target share this prefix, so leftovers of a crash can be found again.
std::string temporaryPrefix(const std::string& finalPath) { return finalPath + ".tmp-"; }

// Tries XDG_DATA_HOME, then HOME, then the temporary folder. Only absolute values are accepted,
// since a relative one would point elsewhere whenever the working directory changed. In the shared
// temporary folder the user id keeps the folders of different users apart.
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSeparator(xdg) + "lumivane/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withSeparator(home) + ".lumivane/";
    std::error_code ec;
    std::string tmp = std::filesystem::temp_directory_path(ec).string();
    if (ec || tmp.empty()) tmp = "/tmp";
    log(LogLevel::Warn, "no HOME folder; writable path falls back to the temporary folder");
    return withSeparator(tmp) + "lumivane-" + std::to_string(::getuid()) + "/";
}

// The writable folder holds the settings and the protected store, so a folder we create is owner-only.
void ensureFolder(const std::string& path) {
    std::error_code ec;
    // Without its last slash the path has the right parent for the step below; a lone "/" is kept.
    std::string trimmed = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    if (std::filesystem::is_directory(trimmed, ec)) return;
    // Only the last folder is made with mode 0700; missing parents get the default permissions,
    // and a folder that already exists keeps its own. EEXIST is accepted below because another
    // process may create the folder between the check and mkdir.
    std::filesystem::create_directories(parentOf(trimmed), ec);
    if (::mkdir(trimmed.c_str(), 0700) != 0 && errno != EEXIST)
        log(LogLevel::Error, "cannot create the writable folder: %s", std::strerror(errno));
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance) s_instance = new FileUtils();
    return s_instance;
}

// Pointers handed out by getInstance() are invalid after this; the next getInstance() starts with
// fresh settings and an empty cache.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    delete s_instance;
    s_instance = nullptr;
}

void FileUtils::setResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resourceRoot = withSeparator(path);
    purgeLocked();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
    std::lock_guard<std::mutex> lock(m_mutex);
    purgeLocked();
    m_resolutions.clear();
    for (const auto& f : folders) {
        std::string folder = withSeparator(f);
        // The plain base folder needs no entry here, because searchFor adds it as the last choice.
        if (folder.empty()) continue;
        bool seen = false;
        for (const auto& r : m_resolutions) seen = seen || r == folder;
        if (!seen) m_resolutions.push_back(folder);
    }
}

void FileUtils::addSearchResolutionsOrder(const std::string& folder, bool front) {
    std::string entry = withSeparator(folder);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (entry.empty()) return;
    for (const auto& r : m_resolutions)
        if (r == entry) return;
    purgeLocked();
    m_resolutions.insert(front ? m_resolutions.begin() : m_resolutions.end(), entry);
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resolutions;
}

// The lock is released before the loop because addSearchPath takes it itself. Another thread may
// therefore briefly see a list that is only partly filled.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_searchPaths.clear();
        purgeLocked();
    }
    for (const auto& p : paths) addSearchPath(p);
}

// A path already listed keeps its place, even when front is set.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = withSeparator(path);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (entry.empty()) return;
    for (const auto& p : m_searchPaths)
        if (p == entry) return;
    purgeLocked();
    m_searchPaths.insert(front ? m_searchPaths.begin() : m_searchPaths.end(), entry);
}

// Returns the folders as they are searched: with root "/res/", "ui/" becomes "/res/ui/" while
// "/mods/" stays. Duplicates are checked again here because "ui/" and "/res/ui/" differ in the
// stored list but name the same base. The root itself comes last unless a search path already gave
// it.
std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> bases;
    for (const auto& p : m_searchPaths) {
        std::string base = isAbsolute(p) ? p : m_resourceRoot + p;
        bool seen = false;
        for (const auto& b : bases) seen = seen || b == base;
        if (!seen) bases.push_back(base);
    }
    if (!m_resourceRoot.empty()) {
        bool seen = false;
        for (const auto& b : bases) seen = seen || b == m_resourceRoot;
        if (!seen) bases.push_back(m_resourceRoot);
    }
    return bases;
}

// Absolute names are returned without a look at the disk. For others the result is cached, and so
// is a miss as an empty string, which is why each operation that can make a file appear has to
// purge the cache.
std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty()) return {};
    if (isAbsolute(name)) return std::string(name);
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (auto it = m_fullPaths.find(name); it != m_fullPaths.end()) return it->second;
        // The search runs unlocked, as it touches the disk and calls methods that lock. If a purge
        // moves the generation from 5 to 6 meanwhile, the result may rest on old settings, so it
        // is returned but not stored.
        generation = m_generation;
    }
    std::string found = searchFor(name);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation) {
        // A full cache is dropped as a whole; the entries were still valid, so the generation
        // stays and lost names are searched again when asked for.
        if (m_fullPaths.size() >= kMostFoundPaths) m_fullPaths.clear();
        m_fullPaths.emplace(std::string(name), found);
    }
    return found;
}

void FileUtils::purgeCachedEntries() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    purgeLocked();
}

// The caller must hold m_mutex. Raising the generation also keeps searches already under way from
// storing their results.
void FileUtils::purgeLocked() const {
    m_fullPaths.clear();
    ++m_generation;
}

std::string FileUtils::searchFor(std::string_view name) const {
    std::vector<std::string> bases = getSearchPaths();
    std::vector<std::string> folders = getSearchResolutionsOrder();
    // The empty folder stands for the base itself. With "hd/" as the only resolution, "a.png" is
    // tried in each base as "hd/a.png" and then as "a.png".
    folders.emplace_back();
    // The writable folder goes first, so a file saved there hides a resource of the same name. All
    // its resolution folders are tried before the next base.
    bases.insert(bases.begin(), getWritablePath());
    for (const auto& base : bases) {
        for (const auto& folder : folders) {
            std::string candidate = base + folder;
            candidate.append(name);
            if (isRegularFile(candidate)) return candidate;
        }
    }
    return {};
}

std::string FileUtils::resolveForRead(std::string_view path) const {
    return isAbsolute(path) ? std::string(path) : fullPathForFilename(path);
}

// The path may come from the cache, so the file is checked on disk again in case it was deleted
// since.
bool FileUtils::isFileExist(std::string_view path) const {
    std::string full = resolveForRead(path);
    return !full.empty() && isRegularFile(full);
}

// Relative folders are looked up in the writable folder only, not along the search paths; an empty
// path asks about the writable folder itself.
bool FileUtils::isDirectoryExist(std::string_view path) const {
    std::string full = isAbsolute(path) ? std::string(path) : getWritablePath() + std::string(path);
    struct stat st {};
    return ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Returns -1 for a missing file and for anything that is not a regular file, so 0 means an
// existing empty file.
long long FileUtils::getFileSize(std::string_view path) const {
    std::string full = resolveForRead(path);
    struct stat st {};
    if (full.empty() || ::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

std::optional<std::string> FileUtils::getFileData(std::string_view path) const {
    std::string full = resolveForRead(path);
    if (full.empty()) return std::nullopt;
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checked on the open descriptor, so the size and type belong to the very file that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Read straight into the result, with a byte to spare so that the read that finds the end needs no
    // more room; a file that grew meanwhile is still read to its end.
    std::string data(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        // A 10-byte file gets 11 bytes of room: the first read can fill 10, the next finds the end
        // with one byte free. The buffer doubles only when it is full, so read() is never asked
        // for 0 bytes, which would look like the end of the file.
        if (got == data.size()) data.resize(data.size() * 2);
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

// Gives the path for all changes to files, or an empty string when a relative name is refused;
// callers must treat empty as failure. Absolute paths are not checked.
std::string FileUtils::writeTarget(std::string_view path) const {
    if (isAbsolute(path)) return std::string(path);
    if (!isSafeRelativeName(path)) {
        log(LogLevel::Error, "refused an unsafe file name for writing");
        return {};
    }
    return getWritablePath() + std::string(path);
}

// Writes a temporary file beside the target and renames it over the target, so readers see either
// the old content or the new, never a part. Being in the same folder keeps both names on one file
// system, which rename() needs. The folder must exist already.
bool FileUtils::writeFileAtomically(std::string_view path, std::string_view data, unsigned int mode) const {
    static std::atomic<unsigned long> counter{0};
    std::string target = writeTarget(path);
    if (target.empty() || target.back() == '/') return false;

    std::string temp;
    int fd = -1;
    // O_EXCL makes open fail on a name already in use, and then the next counter value is tried,
    // up to 100 times. Other errors would not go away with a new name, so they end the loop at
    // once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode & 07777));
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log(LogLevel::Error, "cannot create a temporary file for %s: %s", baseNameOf(target).c_str(),
            std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on a file with missing content.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Kept for the log line, because close() may change errno.
    int savedErrno = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        log(LogLevel::Error, "cannot write %s: %s", baseNameOf(target).c_str(), std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }

    // The hook is copied and then called without the lock, so it may use this object itself. When
    // it returns false the target keeps its old content and the temporary file stays on disk.
    BeforeRenameHook hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hook = m_beforeRename;
    }
    if (hook && !hook(temp, target)) return false;

    if (::rename(temp.c_str(), target.c_str()) != 0) {
        log(LogLevel::Error, "cannot replace %s: %s", baseNameOf(target).c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // An earlier lookup of this name may be cached as a miss or as a file in a later base.
    purgeCachedEntries();
    // The rename itself lives in the folder; sync it so the new name survives a power cut.
    int dirFd = ::open(parentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Adds to the end of the file in place, creating it if needed. Unlike the atomic write, a failure
// midway can leave part of the data in the file, and nothing is synced to disk.
bool FileUtils::appendToFile(std::string_view path, std::string_view data) const {
    std::string target = writeTarget(path);
    if (target.empty()) return false;
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        log(LogLevel::Error, "cannot open %s for appending: %s", baseNameOf(target).c_str(), std::strerror(errno));
        return false;
    }
    purgeCachedEntries();  // the file may be new
    bool ok = writeAll(fd, data);
    if (::close(fd) != 0) ok = false;
    if (!ok) log(LogLevel::Error, "cannot append to %s", baseNameOf(target).c_str());
    return ok;
}

bool FileUtils::removeFile(std::string_view path) const {
    std::string target = writeTarget(path);
    if (target.empty()) return false;
    if (::unlink(target.c_str()) == 0) {
        purgeCachedEntries();
        return true;
    }
    // A file that is already gone counts as removed, so callers may repeat the call.
    if (errno == ENOENT) return true;
    log(LogLevel::Error, "cannot remove %s: %s", baseNameOf(target).c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::createDirectories(std::string_view path) const {
    std::string target = writeTarget(path);
    if (target.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(target, ec);
    // The folder is tested afterwards because create_directories also reports false when it
    // already existed. No purge is needed: lookups accept only regular files.
    return std::filesystem::is_directory(target, ec);
}

// An existing target file is replaced. Each name goes through writeTarget on its own, so one may
// be absolute and the other relative to the writable folder.
bool FileUtils::renameFile(std::string_view from, std::string_view to) const {
    std::string source = writeTarget(from);
    std::string target = writeTarget(to);
    if (source.empty() || target.empty()) return false;
    if (::rename(source.c_str(), target.c_str()) == 0) {
        purgeCachedEntries();
        return true;
    }
    log(LogLevel::Error, "cannot rename %s: %s", baseNameOf(source).c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::renameFile(std::string_view folder, std::string_view oldName, std::string_view newName) const {
    // The names are checked before joining, since an absolute folder makes the joined path
    // absolute and writeTarget would then let "../x" through. An empty folder means the writable
    // folder.
    if (!isSafeRelativeName(oldName) || !isSafeRelativeName(newName)) {
        log(LogLevel::Error, "refused an unsafe file name for renaming");
        return false;
    }
    std::string base = withSeparator(std::string(folder));
    return renameFile(base + std::string(oldName), base + std::string(newName));
}

// For "save.dat" this removes regular files such as "save.dat.tmp-123-0" from the same folder. It
// must not run during a write to that target, whose temporary file it would delete. If the folder
// cannot be read, the loop has nothing to visit.
void FileUtils::removeStaleTemporaries(std::string_view path) const {
    std::string target = writeTarget(path);
    if (target.empty()) return;
    std::string prefix = baseNameOf(temporaryPrefix(target));
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parentOf(target), ec)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return writablePathLocked();
}

// The caller must hold m_mutex. The default folder is chosen and created on the first request, so
// a path set before that avoids creating it.
std::string FileUtils::writablePathLocked() const {
    if (m_writablePath.empty()) {
        m_writablePath = defaultWritablePath();
        ensureFolder(m_writablePath);
    }
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::string folder = withSeparator(path);
    if (folder.empty()) return;
    // Done before taking the lock, so other threads do not wait for the disk.
    ensureFolder(folder);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = folder;
    purgeLocked();
}

// Accepts "a/b.txt" but refuses "../a", "a//b", "./a" and "a/", as each segment must be a real
// name. A zero byte is refused because the system calls would end the path there.
bool FileUtils::isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = name.find('/', start);
        std::string_view segment =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

void FileUtils::setBeforeRenameHook(BeforeRenameHook hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_beforeRename = std::move(hook);
}

}  // namespace engine
