// Text key-value map kept in one XML file of the writable path, loaded on first use and written atomically.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// File layout (UTF-8 XML, one element per key, in key order):
//   <?xml version="1.0"?>
//   <ROOT version="1"><entry key="name" value="text"/>...</ROOT>
// Keys and values are stored byte for byte; one holding a NUL byte, which XML cannot carry, is written as
// keyHex / valueHex (two lowercase hex digits per byte) instead.
//
// Only a file that was read whole and does not parse is damaged: it is logged, moved aside to
// "<file>.damaged" (then "-2", "-3", ... up to kMaxAsideCopies; an existing copy is never replaced) and the
// map starts empty. When it cannot be moved aside the store does not write over it: flush fails (and tries
// to move it aside again) until it can.
// A file that exists but cannot be opened or read (no descriptors left, a folder in its place, a passing
// error) is not damaged: nothing is moved, every call tries to read it again, changes made meanwhile are
// kept in memory and laid over what is read once it can be, and flush fails rather than write a map
// without the stored values.
// Every operation takes the mutex, so the map may be used from worker threads.
class KeyValueFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // fileName is joined to the writable path when first used; mode is the permission of a new file.
    KeyValueFile(std::string fileName, std::string rootName, unsigned int mode);

    std::optional<std::string> get(std::string_view key);
    void set(std::string_view key, std::string value);
    void remove(std::string_view key);
    static constexpr int kMaxAsideCopies = 100;

    // Writes the whole map; false when the file could not be replaced (the old one stays), was not read
    // yet, or is damaged and could not be kept aside.
    bool flush();
    // Whether the stored file has been read (or there is none); tries to read it first.
    bool isRead();
    // Full path of the file (loads the map first, which fixes the path).
    std::string path();

    // Text form of a map and back; parse returns false for anything that is not a whole, valid file.
    static std::string serialize(const Entries& entries, const std::string& rootName);
    static bool parse(std::string_view text, const std::string& rootName, Entries& out);

private:
    enum class State {
        Unread,   // not read yet, or the last try could not open or read the file
        Loaded,   // read (or absent): the map is the file's content with the changes since
        Blocked,  // damaged and not yet kept aside: nothing is written over it
    };
    void ensureLoaded();
    // Moves the damaged file aside under a name no copy holds yet; false when it could not.
    bool keepAside();

    std::mutex m_mutex;
    std::string m_fileName;
    std::string m_rootName;
    unsigned int m_mode;
    State m_state = State::Unread;
    bool m_reportedUnreadable = false;
    std::string m_path;
    // While Unread: only the changes made meanwhile (removals in m_removed); otherwise the whole map.
    Entries m_entries;
    std::set<std::string, std::less<>> m_removed;
};

}  // namespace engine
