// The host's writable folder: its marker, its lock and the first-install emptying.
#include "HostDataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Prepares the game's writable folder in one call: the path is made absolute, the folder is found
// or made, its ownership is settled, the lock is taken, and then old files are removed and the
// marker is written. The order matters: ownership is judged by the marker or by emptiness before
// the lock file appears, and nothing is deleted until the lock is held. The descriptor of the lock
// stays in the object until its destructor closes it, and the path is set only on success.
bool isHostFile(const fs::path& entry) {
    const std::string name = entry.filename().string();
    return name == HostDataFolder::kMarkerName || name == HostDataFolder::kLockName;
}

// The process id the holder of the lock wrote into it, or "unknown" when it has not yet.
std::string holderOf(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    // A failed read gives -1 and counts as zero bytes, so it ends in the same empty text as a file
    // not yet written.
    std::string pid(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Text that is not all digits is not shown: "4711" passes, "47x" becomes "unknown".
    return pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ? "unknown" : pid;
}

}  // namespace

// Closing the descriptor gives up the flock. The lock file itself stays in the folder, which is
// why the emptiness test and the emptying both step over it.
HostDataFolder::~HostDataFolder() {
    if (m_lockFd >= 0) ::close(m_lockFd);
}

HostDataFolder::Result HostDataFolder::open(const std::string& folder, bool fresh, bool defaultFolder,
                                            std::string& error) {
    std::error_code ec;
    fs::path dir = fs::absolute(folder, ec).lexically_normal();
    // A trailing slash leaves an empty last component, so "/tmp/x/" is cut to "/tmp/x" and mkdir
    // and parent_path then work on the folder itself. The root has no file name either and is
    // kept.
    if (!ec && !dir.has_filename() && dir != dir.root_path()) dir = dir.parent_path();
    const std::string shown = ec ? folder : dir.string();
    if (ec) {
        error = "cannot use the folder " + shown + " for the game's files: " + ec.message();
        return Result::Refused;
    }

    // A folder made here, also one another host made a moment before, is new and so the host's.
    bool made = false;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            error = shown + " is not a folder; the game's files need one (--data DIR)";
            return Result::Refused;
        }
    } else {
        // An error here is not looked at: without the parent, mkdir below fails too and its errno
        // gives the reason.
        fs::create_directories(dir.parent_path(), ec);
        // Owner-only: the folder holds the settings and the protected store.
        if (::mkdir(dir.c_str(), 0700) != 0 && !(errno == EEXIST && fs::is_directory(dir, ec))) {
            error = "cannot make the folder " + shown + " for the game's files: " + std::strerror(errno);
            return Result::Refused;
        }
        made = true;
    }

    bool own = made || defaultFolder || fs::exists(dir / kMarkerName, ec);
    if (!own) {
        bool empty = true;
        // Stops at the first entry that is not the host's; a folder holding only a lock file still
        // counts as empty.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end && empty; it.increment(ec))
            empty = isHostFile(it->path());
        if (ec) {
            error = "cannot read the folder " + shown + ": " + ec.message();
            return Result::Refused;
        }
        own = empty;
    }
    // Decided before the lock file is made, so a refused folder is left exactly as it was.
    if (fresh && !own) {
        error = "--fresh will not empty " + shown +
                ": it holds files the host did not make (only a new or empty folder, or one the host made, is "
                "emptied); nothing in it was changed";
        return Result::Refused;
    }

    const std::string lockPath = (dir / kLockName).string();
    // Opened without O_TRUNC, so the id of a present holder survives for the message; O_CLOEXEC
    // keeps a program started later from inheriting the descriptor and with it the lock.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot lock the folder " + shown + " (" + lockPath + "): " + std::strerror(errno);
        return Result::Refused;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because reading the holder's id and closing the file can change errno.
        const int why = errno;
        error = why == EWOULDBLOCK ? "the folder " + shown + " is in use by another host (process " + holderOf(fd) +
                                         "); wait for it to end or give another --data"
                                   : "cannot lock the folder " + shown + ": " + std::strerror(why);
        ::close(fd);
        return why == EWOULDBLOCK ? Result::InUse : Result::Refused;
    }
    // Written only under the lock. Without the truncation "99\n" over an old "12345\n" would leave
    // "99\n45\n", which holderOf cannot read as an id.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the id the lock still holds; a second host then names the process "unknown".
    const bool named =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    static_cast<void>(named);
    // Stored before the emptying, so the returns below leave the closing to the destructor.
    m_lockFd = fd;

    if (fresh) {
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            // Removing the locked file would let another host make and lock a new one of the same
            // name. The marker is not spared; it is written again below.
            if (it->path().filename() == kLockName) continue;
            std::error_code removeEc;
            fs::remove_all(it->path(), removeEc);
            if (removeEc) {
                error = "--fresh cannot remove " + it->path().string() + ": " + removeEc.message();
                return Result::Refused;
            }
        }
        if (ec) {
            error = "--fresh cannot read " + shown + ": " + ec.message();
            return Result::Refused;
        }
    }
    if (own && !fs::exists(dir / kMarkerName, ec)) {
        std::ofstream marker(dir / kMarkerName);
        marker << "The Lumivane host made this folder for the game's files; its --fresh may empty it.\n";
        if (!marker) {
            error = "cannot write " + (dir / kMarkerName).string() + "; --fresh would refuse this folder next time";
            return Result::Refused;
        }
    }
    m_path = shown == "/" ? shown : shown + "/";
    return Result::Ready;
}
