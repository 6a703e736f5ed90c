// Loading, parsing and atomic saving of the key-value files behind the settings and protected stores.
#include "engine/io/KeyValueFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// Keeps a string map that lives in one XML file: it is read on first use, changed in memory and
// replaced on disk as a whole by flush. The public instance methods take the mutex and then run
// ensureLoaded, which leaves Unread once the file is read, found absent or found damaged. Lookups
// and changes go to the map in whatever state results, while flush refuses in Unread and retries
// keepAside in Blocked. serialize and parse are the two directions of the text form, and the hex
// helpers carry strings with NUL bytes through it.
std::string toHex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type matters: a plain char may be negative for bytes above 127, and the shift
    // would then index before the digit table. Byte 0xAB gives indexes 10 and 11, so "ab".
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one byte: "4a00" becomes 4 * 16 + 10 = 74 and then a NUL. A bad digit leaves out
// partly filled, so out counts only when the result is true.
bool fromHex(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

void putText(pugi::xml_node entry, const char* plainName, const char* hexName, const std::string& text) {
    // set_value takes a C string and would stop at the first NUL, so 'a', NUL, 'b' goes out as
    // "610062" under the hex name.
    if (text.find('\0') == std::string::npos) entry.append_attribute(plainName).set_value(text.c_str());
    else entry.append_attribute(hexName).set_value(toHex(text).c_str());
}

// Exactly one of the two forms must be present.
bool takeText(pugi::xml_node entry, const char* plainName, const char* hexName, std::string& out) {
    pugi::xml_attribute plain = entry.attribute(plainName);
    pugi::xml_attribute hex = entry.attribute(hexName);
    // A missing attribute tests false, but one with an empty value is still present, so empty
    // strings survive a round trip.
    if (plain && !hex) {
        out = plain.value();
        return true;
    }
    if (hex && !plain) return fromHex(hex.value(), out);
    return false;
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    // pugixml may hand over the text in several pieces, so each is appended.
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

std::string baseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

KeyValueFile::KeyValueFile(std::string fileName, std::string rootName, unsigned int mode)
    : m_fileName(std::move(fileName)), m_rootName(std::move(rootName)), m_mode(mode) {}

std::string KeyValueFile::serialize(const Entries& entries, const std::string& rootName) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(rootName.c_str());
    root.append_attribute("version").set_value("1");
    for (const auto& [key, value] : entries) {
        pugi::xml_node entry = root.append_child("entry");
        putText(entry, "key", "keyHex", key);
        putText(entry, "value", "valueHex", value);
    }
    StringWriter writer;
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.text;
}

bool KeyValueFile::parse(std::string_view text, const std::string& rootName, Entries& out) {
    out.clear();
    if (text.find('\0') != std::string_view::npos) return false;
    pugi::xml_document doc;
    // Minimal parsing keeps attribute bytes as written: no end-of-line or whitespace rewriting.
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_minimal | pugi::parse_escapes, pugi::encoding_utf8);
    if (!result) return false;
    pugi::xml_node root = doc.document_element();
    // Comments and declarations make no nodes under minimal parsing, so a sibling after the root
    // is real extra content and the text is refused.
    if (!root || rootName != root.name() || root.next_sibling()) return false;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element || std::strcmp(node.name(), "entry") != 0) return false;
        std::string key, value;
        if (!takeText(node, "key", "keyHex", key) || !takeText(node, "value", "valueHex", value)) return false;
        // A repeated key keeps its last value. After a failure further on, out still holds the
        // entries read so far, which is why ensureLoaded parses into a separate map.
        out.insert_or_assign(std::move(key), std::move(value));
    }
    return true;
}

// Must be called with m_mutex held. It reports nothing itself: callers look at m_state, and while
// that stays Unread the next call starts over here.
void KeyValueFile::ensureLoaded() {
    if (m_state != State::Unread) return;
    FileUtils* files = FileUtils::getInstance();
    if (m_path.empty()) {
        m_path = files->getWritablePath() + m_fileName;
        files->removeStaleTemporaries(m_path);
    }

    struct stat st {};
    // lstat looks at a symbolic link itself, so a dangling link does not pass for a first run, and
    // the regular-file test below keeps chmod from following a link.
    if (::lstat(m_path.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            m_state = State::Loaded;  // first run: nothing stored yet
            m_removed.clear();
            return;
        }
        if (!m_reportedUnreadable)
            log(LogLevel::Error, "%s cannot be looked at: %s", m_fileName.c_str(), std::strerror(errno));
        m_reportedUnreadable = true;
        return;
    }
    // Permissions are only ever narrowed: with m_mode 0600 a file at 0644 has the extra bits 0044
    // and becomes 0600, while one at 0400 is left alone.
    if (S_ISREG(st.st_mode) && (st.st_mode & 07777 & ~m_mode) != 0)
        ::chmod(m_path.c_str(), st.st_mode & m_mode & 07777);

    std::optional<std::string> text = files->getFileData(m_path);
    if (!text) {
        // Not read is not damaged: what it holds is kept, and the next call tries again.
        if (!m_reportedUnreadable)
            log(LogLevel::Error, "%s cannot be read now; trying again later", m_fileName.c_str());
        m_reportedUnreadable = true;
        return;
    }
    m_reportedUnreadable = false;
    Entries stored;
    if (parse(*text, m_rootName, stored)) {
        // Changes made while the file could not be read win over what it holds.
        for (auto& [key, value] : m_entries) stored.insert_or_assign(key, std::move(value));
        // With a=1 and b=2 stored, setting a to 9 and removing b while Unread ends as a=9 alone.
        for (const std::string& key : m_removed)
            if (auto it = stored.find(key); it != stored.end() && !m_entries.count(key)) stored.erase(it);
        m_entries = std::move(stored);
        m_removed.clear();
        m_state = State::Loaded;
        return;
    }
    log(LogLevel::Error, "%s is damaged; starting empty", m_fileName.c_str());
    // The removals have no stored entries left to act on, but values set while Unread stay in
    // m_entries and go out with the next successful flush.
    m_removed.clear();
    m_state = keepAside() ? State::Loaded : State::Blocked;
}

bool KeyValueFile::keepAside() {
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        const std::string aside = m_path + (n == 1 ? ".damaged" : ".damaged-" + std::to_string(n));
        // Never over an earlier copy: the rename itself refuses an existing name.
        int rc = ::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without that rename: a new name that fails when taken, then the old one goes.
            rc = ::link(m_path.c_str(), aside.c_str());
            // The link gave the file a second name; if the old name cannot go, the new one is
            // taken back so that the file is not left under both.
            if (rc == 0 && ::unlink(m_path.c_str()) != 0) {
                ::unlink(aside.c_str());
                rc = -1;
            }
        }
        if (rc == 0) {
            log(LogLevel::Error, "kept the damaged file aside as %s", baseName(aside).c_str());
            return true;
        }
        // Only a taken name leads on to the next number; after any other error the search ends and
        // the file stays where it is.
        if (errno != EEXIST) break;
    }
    log(LogLevel::Error, "cannot keep %s aside; it is not written over", m_fileName.c_str());
    return false;
}

std::optional<std::string> KeyValueFile::get(std::string_view key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return std::nullopt;
    // Returns a copy, because the entry may change as soon as the lock is released.
    return it->second;
}

void KeyValueFile::set(std::string_view key, std::string value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    // Keeps a key from standing in both m_removed and m_entries.
    if (auto removed = m_removed.find(key); removed != m_removed.end()) m_removed.erase(removed);
    auto it = m_entries.find(key);
    if (it != m_entries.end()) it->second = std::move(value);
    else m_entries.emplace(std::string(key), std::move(value));
}

void KeyValueFile::remove(std::string_view key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    auto it = m_entries.find(key);
    if (it != m_entries.end()) m_entries.erase(it);
    // The key may still be in the file that was not read, so the removal is remembered for the
    // merge in ensureLoaded. In the other states the map is whole and erasing is enough.
    if (m_state == State::Unread) m_removed.emplace(key);
}

bool KeyValueFile::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    if (m_state == State::Unread) {
        // Writing now would replace the stored values with only the changes since.
        log(LogLevel::Error, "%s was not saved: the stored file could not be read", m_fileName.c_str());
        return false;
    }
    if (m_state == State::Blocked) {
        if (!keepAside()) {
            log(LogLevel::Error, "%s was not saved", m_fileName.c_str());
            return false;
        }
        m_state = State::Loaded;
    }
    // The map is left as it is when writing fails, so a later flush tries again with the same
    // changes.
    if (FileUtils::getInstance()->writeFileAtomically(m_path, serialize(m_entries, m_rootName), m_mode)) return true;
    log(LogLevel::Error, "%s was not saved", m_fileName.c_str());
    return false;
}

bool KeyValueFile::isRead() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    // Blocked counts as read: the content was seen and found damaged.
    return m_state != State::Unread;
}

std::string KeyValueFile::path() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    return m_path;
}

}  // namespace engine
