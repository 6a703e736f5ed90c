// The host's writable folder: made when missing, locked against a second host, emptied only when it is the host's own.
#pragma once

#include <string>

// A folder is the host's own when the host made it, found it empty, or finds its marker file in it (written
// then, and into the game's default folder); --fresh empties only such a folder, so a folder holding
// someone's files is never touched. The lock is an flock on a file of its own in the folder, held for the
// object's life and given up by the system when the process ends, however it ends.
class HostDataFolder {
public:
    static constexpr const char* kMarkerName = ".lumivane-host";
    static constexpr const char* kLockName = ".lumivane-host.lock";

    enum class Result {
        Ready,
        InUse,    // another host holds the lock
        Refused,  // not a folder, cannot be made or read, or --fresh on a folder that is not the host's
    };

    HostDataFolder() = default;
    ~HostDataFolder();
    HostDataFolder(const HostDataFolder&) = delete;
    HostDataFolder& operator=(const HostDataFolder&) = delete;

    // Makes folder when it is missing, takes its lock and, when fresh, empties it; defaultFolder: the game's
    // own default folder, which counts as the host's. On anything but Ready, error says what and names the
    // folder (and the other host's process), and the folder is as it was.
    Result open(const std::string& folder, bool fresh, bool defaultFolder, std::string& error);

    // The folder's absolute path, ending in '/'; empty until open() succeeded.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_lockFd = -1;
};
