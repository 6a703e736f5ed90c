// Text key-value map kept in one XML file of the writable path, loaded on first use and written atomically.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File layout (UTF-8 XML, one element per key, in key order):
//   <?xml version="1.0"?>
//   <ROOT version="1"><entry key="name" value="text"/>...</ROOT>
// Keys and values are stored byte for byte; one holding a NUL byte, which XML cannot carry, is written as
// keyHex / valueHex (two lowercase hex digits per byte) instead.
//
// A file that cannot be read or parsed whole is logged, moved aside to "<file>.damaged" (then "-2", "-3", ...)
// and the map starts empty, so the next flush cannot overwrite what may still be rescued by hand.
// Every operation takes the mutex, so the map may be used from worker threads.
class KeyValueFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // fileName is joined to the writable path when first used; mode is the permission of a new file.
    KeyValueFile(std::string fileName, std::string rootName, unsigned int mode);

    std::optional<std::string> get(std::string_view key);
    void set(std::string_view key, std::string value);
    void remove(std::string_view key);
    // Writes the whole map; false when the file could not be replaced (the old one stays).
    bool flush();
    // Full path of the file (loads the map first, which fixes the path).
    std::string path();

    // Text form of a map and back; parse returns false for anything that is not a whole, valid file.
    static std::string serialize(const Entries& entries, const std::string& rootName);
    static bool parse(std::string_view text, const std::string& rootName, Entries& out);

private:
    void ensureLoaded();
    void keepAside();

    std::mutex m_mutex;
    std::string m_fileName;
    std::string m_rootName;
    unsigned int m_mode;
    bool m_loaded = false;
    std::string m_path;
    Entries m_entries;
};

}  // namespace engine
