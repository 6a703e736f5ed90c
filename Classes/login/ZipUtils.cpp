// Unpacking of resource-pack archives with minizip: directory and names checked first, entries staged, then moved into place.
#include "login/ZipUtils.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace fs = std::filesystem;

namespace {

std::function<bool(std::string_view)> s_moveGate;

struct Entry {
    std::string name;  // as in the archive, a folder's trailing "/" removed
    bool folder = false;
    ZPOS64_T record = 0;  // where its central directory record starts, as minizip counts
    std::uint32_t crc = 0;
    ZPOS64_T size = 0;        // declared uncompressed size
    ZPOS64_T compressed = 0;  // declared size of its data in the archive
    uLong method = 0;         // 0 stored, Z_DEFLATED deflated
};

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

void refuse(const std::string& zipPath, const char* format, ...) __attribute__((format(printf, 2, 3)));
void refuse(const std::string& zipPath, const char* format, ...) {
    char cause[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(cause, sizeof cause, format, args);
    va_end(args);
    engine::log(engine::LogLevel::Warn, "ZipUtils::unzip refused %s: %s", zipPath.c_str(), cause);
}

std::uint64_t le(const unsigned char* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

// What the end records of an archive say about its central directory.
struct DirectoryEnd {
    std::uint64_t declared = 0;  // entry count
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    bool zip64 = false;
};

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::size_t kEndBytes = 22, kLocatorBytes = 20, kZip64EndBytes = 56;
constexpr std::uint64_t kRecordBytes = 46;  // a central directory record before its name

bool readAt(std::FILE* file, std::uint64_t at, unsigned char* out, std::size_t bytes) {
    return ::fseeko(file, static_cast<off_t>(at), SEEK_SET) == 0 && std::fread(out, 1, bytes, file) == bytes;
}

// Finds the end record as minizip does (the last one within reach of the file's end) and, when a zip64
// locator stands before it, the zip64 end record; checks that the directory lies before them.
std::optional<DirectoryEnd> readDirectoryEnd(const std::string& zipPath) {
    FileHandle file(std::fopen(zipPath.c_str(), "rb"));
    if (!file || ::fseeko(file.get(), 0, SEEK_END) != 0) {
        refuse(zipPath, "it cannot be read (%s)", std::strerror(errno));
        return std::nullopt;
    }
    const std::uint64_t length = static_cast<std::uint64_t>(::ftello(file.get()));
    const std::uint64_t reach = std::min<std::uint64_t>(length, 0xFFFF + kEndBytes);
    std::vector<unsigned char> tail(reach);
    if (!readAt(file.get(), length - reach, tail.data(), tail.size())) {
        refuse(zipPath, "it cannot be read (%s)", std::strerror(errno));
        return std::nullopt;
    }
    std::optional<std::uint64_t> endAt;
    for (std::size_t i = reach >= kEndBytes ? reach - kEndBytes + 1 : 0; i-- > 0;)
        if (le(&tail[i], 4) == kEndSignature) {
            endAt = length - reach + i;
            break;
        }
    if (!endAt) {
        refuse(zipPath, "the archive is cut or is no zip archive (no end of its central directory in %llu bytes)",
               static_cast<unsigned long long>(length));
        return std::nullopt;
    }
    const unsigned char* end = &tail[*endAt - (length - reach)];
    DirectoryEnd dir;
    dir.declared = le(end + 10, 2);
    dir.size = le(end + 12, 4);
    dir.offset = le(end + 16, 4);
    if (le(end + 4, 2) != 0 || le(end + 6, 2) != 0 || le(end + 8, 2) != dir.declared) {
        refuse(zipPath, "it spans several disks");
        return std::nullopt;
    }
    std::uint64_t directoryLimit = *endAt;
    unsigned char locator[kLocatorBytes];
    if (*endAt >= kLocatorBytes && readAt(file.get(), *endAt - kLocatorBytes, locator, sizeof locator) &&
        le(locator, 4) == kZip64LocatorSignature) {
        const std::uint64_t recordAt = le(locator + 8, 8);
        unsigned char record[kZip64EndBytes];
        if (recordAt > *endAt - kLocatorBytes || !readAt(file.get(), recordAt, record, sizeof record) ||
            le(record, 4) != kZip64EndSignature) {
            refuse(zipPath, "the archive is cut or damaged (its zip64 end record is missing)");
            return std::nullopt;
        }
        dir.zip64 = true;
        dir.declared = le(record + 32, 8);
        dir.size = le(record + 40, 8);
        dir.offset = le(record + 48, 8);
        directoryLimit = recordAt;
    }
    if (dir.offset > directoryLimit || dir.size > directoryLimit - dir.offset) {
        refuse(zipPath, "the archive is cut (its central directory of %llu bytes at %llu lies beyond its %llu bytes)",
               static_cast<unsigned long long>(dir.size), static_cast<unsigned long long>(dir.offset),
               static_cast<unsigned long long>(length));
        return std::nullopt;
    }
    return dir;
}

// The current entry's information and its name at full length: the name's size comes from the
// information itself, so no name is cut to a fixed buffer.
bool readCurrentEntry(unzFile zip, unz_file_info64& info, std::string& name) {
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    name.assign(info.size_filename, '\0');
    if (name.empty()) return true;
    return unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) ==
           UNZ_OK;
}

bool nameTooLong(std::string_view name) {
    if (name.size() > ZipUtils::kMaxNameBytes) return true;
    for (std::size_t start = 0; start < name.size();) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string_view::npos) slash = name.size();
        if (slash - start > ZipUtils::kMaxNamePartBytes) return true;
        start = slash + 1;
    }
    return false;
}

// Reads every record of the central directory, from its start to its end, and checks every name;
// nothing is written here. The records, not the 16-bit count, say how many entries there are.
bool listEntries(unzFile zip, const std::string& zipPath, const DirectoryEnd& dir, std::vector<Entry>& entries) {
    const std::uint64_t directoryEnd = dir.offset + dir.size;
    if (dir.size > 0 && unzGoToFirstFile(zip) != UNZ_OK) {
        refuse(zipPath, "its first directory record cannot be read");
        return false;
    }
    for (std::uint64_t at = dir.offset; at < directoryEnd;) {
        const auto index = static_cast<unsigned long long>(entries.size());
        unz_file_info64 info{};
        std::string name;
        if (!readCurrentEntry(zip, info, name)) {
            engine::log(engine::LogLevel::Warn, "ZipUtils::unzip unzGetCurrentFileInfo64 failed, zip: %s, index: %d",
                        zipPath.c_str(), static_cast<int>(index));
            return false;
        }
        if (nameTooLong(name)) {
            refuse(zipPath, "entry %llu has a name too long (%zu bytes; at most %zu, %zu a part)", index, name.size(),
                   ZipUtils::kMaxNameBytes, ZipUtils::kMaxNamePartBytes);
            return false;
        }
        if (!ZipUtils::isSafeEntryName(name)) {
            engine::log(engine::LogLevel::Warn,
                        "ZipUtils::unzip refused an entry name outside the folder, zip: %s, index: %d", zipPath.c_str(),
                        static_cast<int>(index));
            return false;
        }
        Entry entry;
        entry.folder = name.back() == '/';
        if (entry.folder) name.pop_back();
        entry.name = std::move(name);
        entry.record = at;
        entry.crc = static_cast<std::uint32_t>(info.crc);
        entry.size = info.uncompressed_size;
        entry.compressed = info.compressed_size;
        entry.method = info.compression_method;
        entries.push_back(std::move(entry));
        at += kRecordBytes + info.size_filename + info.size_file_extra + info.size_file_comment;
        if (at > directoryEnd || (at < directoryEnd && unzSetOffset64(zip, at) != UNZ_OK)) {
            refuse(zipPath, "its central directory is damaged after entry %llu", index);
            return false;
        }
    }
    // Without a zip64 record a count of 65,536 or more is stored cut to 16 bits, or as 0xFFFF.
    const std::uint64_t found = entries.size();
    const bool agrees = found == dir.declared ||
                        (!dir.zip64 && found > 0xFFFF && (dir.declared == 0xFFFF || found % 0x10000 == dir.declared));
    if (!agrees) {
        refuse(zipPath, "its directory declares %llu entries but holds %llu",
               static_cast<unsigned long long>(dir.declared), static_cast<unsigned long long>(found));
        return false;
    }
    return true;
}

// Every folder the archive makes (folder entries and every file's parents) and every file it writes,
// each once; false, naming the cause, when one name is both or when the destination disagrees.
bool planEntries(const std::vector<Entry>& entries, const std::string& zipPath, const fs::path& destination,
                 std::set<std::string>& folders, std::vector<std::size_t>& files) {
    // Which copy of a twice-named entry is meant cannot be told: the pack is refused whole.
    std::set<std::pair<std::string_view, bool>> named;  // a file and a folder of one name are refused below
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (!named.emplace(entry.name, entry.folder).second) {
            refuse(zipPath, "it holds \"%s\" twice", entry.name.c_str());
            return false;
        }
        if (entry.folder) folders.insert(entry.name);
        for (std::size_t slash = entry.name.find('/'); slash != std::string::npos;
             slash = entry.name.find('/', slash + 1))
            folders.insert(entry.name.substr(0, slash));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (entry.folder) continue;
        if (folders.count(entry.name)) {
            refuse(zipPath, "\"%s\" is both a file and a folder in it", entry.name.c_str());
            return false;
        }
        std::error_code ec;
        if (fs::is_directory(destination / entry.name, ec)) {
            refuse(zipPath, "its file \"%s\" would replace a folder", entry.name.c_str());
            return false;
        }
        files.push_back(i);
    }
    for (const std::string& folder : folders) {
        std::error_code ec;
        const fs::file_status status = fs::status(destination / folder, ec);
        if (fs::exists(status) && !fs::is_directory(status)) {
            refuse(zipPath, "its folder \"%s\" would replace a file", folder.c_str());
            return false;
        }
    }
    return true;
}

// The blocks an unpack copies through, made once for all its entries.
struct CopyBuffers {
    std::vector<unsigned char> input = std::vector<unsigned char>(ZipUtils::kBufferSize);
    std::vector<unsigned char> output = std::vector<unsigned char>(ZipUtils::kBufferSize);
};

// Copies the entry's data, which starts at dataAt in the archive, into path in blocks, counting its bytes
// and its CRC. The data is inflated here rather than through minizip's reader, which stops at the declared
// size and so would take the start of a longer stream as the whole entry.
bool copyEntry(std::FILE* archive, std::uint64_t dataAt, const Entry& entry, const std::string& path,
               const std::string& zipPath, CopyBuffers& buffers) {
    if (entry.method != 0 && entry.method != Z_DEFLATED) {
        refuse(zipPath, "entry \"%s\" is packed with method %lu, which is not read", entry.name.c_str(), entry.method);
        return false;
    }
    if (::fseeko(archive, static_cast<off_t>(dataAt), SEEK_SET) != 0) {
        refuse(zipPath, "entry \"%s\" cannot be read (%s)", entry.name.c_str(), std::strerror(errno));
        return false;
    }
    FileHandle out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        engine::log(engine::LogLevel::Warn, "ZipUtils::unzip open write file failed, file name in zip: %s (%s)",
                    path.c_str(), std::strerror(errno));
        return false;
    }
    struct Inflater {
        z_stream z{};
        bool open = false;
        ~Inflater() {
            if (open) inflateEnd(&z);
        }
    } inflater;
    z_stream& z = inflater.z;
    const bool deflated = entry.method == Z_DEFLATED;
    if (deflated && !(inflater.open = inflateInit2(&z, -MAX_WBITS) == Z_OK)) {
        refuse(zipPath, "entry \"%s\" cannot be inflated (out of memory)", entry.name.c_str());
        return false;
    }
    std::vector<unsigned char>& input = buffers.input;
    std::vector<unsigned char>& buffer = buffers.output;
    std::uint64_t unread = entry.compressed, total = 0;
    uLong crc = crc32(0, nullptr, 0);
    bool ended = false;
    while (!ended) {
        if (z.avail_in == 0 && unread > 0) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(unread, input.size()));
            if (std::fread(input.data(), 1, want, archive) != want) {
                refuse(zipPath, "error %d with zipfile in unzReadCurrentFile, entry \"%s\" (the archive is cut)",
                       UNZ_ERRNO, entry.name.c_str());
                return false;
            }
            unread -= want;
            z.next_in = input.data();
            z.avail_in = static_cast<uInt>(want);
        }
        std::size_t produced = 0;
        const unsigned char* block = buffer.data();
        if (deflated) {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            const int rc = inflate(&z, Z_NO_FLUSH);
            produced = buffer.size() - z.avail_out;
            ended = rc == Z_STREAM_END;
            if ((rc != Z_OK && !ended) || (rc == Z_OK && produced == 0 && z.avail_in == 0 && unread == 0)) {
                refuse(zipPath, "error %d with zipfile in unzReadCurrentFile, entry \"%s\"",
                       rc == Z_OK ? Z_BUF_ERROR : rc, entry.name.c_str());
                return false;
            }
        } else {
            block = input.data();
            produced = z.avail_in;
            z.avail_in = 0;
            ended = unread == 0;
        }
        if (produced > entry.size - total) {
            refuse(zipPath, "entry \"%s\" holds more than the %llu bytes it declares (size mismatch)",
                   entry.name.c_str(), static_cast<unsigned long long>(entry.size));
            return false;
        }
        total += produced;
        crc = crc32(crc, block, static_cast<uInt>(produced));
        if (std::fwrite(block, 1, produced, out.get()) != produced) {
            refuse(zipPath, "error in writing extracted file \"%s\" (%s)", entry.name.c_str(), std::strerror(errno));
            return false;
        }
    }
    // A full disk may show only when the last block is flushed.
    if (std::fclose(out.release()) != 0) {
        refuse(zipPath, "error in writing extracted file \"%s\" (%s)", entry.name.c_str(), std::strerror(errno));
        return false;
    }
    if (total != entry.size) {
        refuse(zipPath, "entry \"%s\" holds %llu bytes but declares %llu (size mismatch)", entry.name.c_str(),
               static_cast<unsigned long long>(total), static_cast<unsigned long long>(entry.size));
        return false;
    }
    if (crc != entry.crc) {
        refuse(zipPath, "entry \"%s\" has CRC %08lx but declares %08lx (CRC mismatch)", entry.name.c_str(), crc,
               static_cast<unsigned long>(entry.crc));
        return false;
    }
    return true;
}

// Unpacks every file to be written under staging. minizip finds and checks each entry's local header;
// the data is read through archive.
bool stageEntries(unzFile zip, std::FILE* archive, const std::vector<Entry>& entries,
                  const std::vector<std::size_t>& files, const fs::path& staging, const std::string& zipPath) {
    CopyBuffers buffers;
    for (std::size_t index : files) {
        const Entry& entry = entries[index];
        const fs::path path = staging / entry.name;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            refuse(zipPath, "cannot make a staging folder for \"%s\" (%s)", entry.name.c_str(), ec.message().c_str());
            return false;
        }
        if (unzSetOffset64(zip, entry.record) != UNZ_OK || unzOpenCurrentFile2(zip, nullptr, nullptr, 1) != UNZ_OK) {
            refuse(zipPath, "entry \"%s\" cannot be opened (a damaged local header)", entry.name.c_str());
            return false;
        }
        const std::uint64_t dataAt = unzGetCurrentFileZStreamPos64(zip);
        unzCloseCurrentFile(zip);
        engine::log(engine::LogLevel::Info, "%s解压中===================", entry.name.c_str());
        if (!copyEntry(archive, dataAt, entry, path.string(), zipPath, buffers)) return false;
    }
    return true;
}

// Moves into place what was staged, keeping what it replaces aside so that a failure can put it back.
class Commit {
public:
    Commit(fs::path destination, fs::path staged, fs::path aside)
        : m_destination(std::move(destination)), m_staged(std::move(staged)), m_aside(std::move(aside)) {}

    bool run(const std::vector<Entry>& entries, const std::set<std::string>& folders,
             const std::vector<std::size_t>& files, const std::string& zipPath) {
        // In name order a folder comes before what it holds.
        for (const std::string& folder : folders) {
            const fs::path target = m_destination / folder;
            std::error_code ec;
            if (fs::is_directory(target, ec)) continue;
            if (!fs::create_directory(target, ec)) {
                refuse(zipPath, "cannot make the folder \"%s\" (%s)", folder.c_str(), ec.message().c_str());
                return false;
            }
            m_done.push_back({Step::MadeFolder, target, {}});
        }
        for (std::size_t index : files) {
            const std::string& name = entries[index].name;
            const fs::path target = m_destination / name;
            std::error_code ec;
            if (fs::exists(fs::symlink_status(target, ec))) {
                const fs::path aside = m_aside / name;
                fs::create_directories(aside.parent_path(), ec);
                if (!ec) fs::rename(target, aside, ec);
                if (ec) {
                    refuse(zipPath, "cannot move \"%s\" aside (%s)", name.c_str(), ec.message().c_str());
                    return false;
                }
                m_done.push_back({Step::MovedAside, target, aside});
            }
            if (s_moveGate && !s_moveGate(name)) ec = std::make_error_code(std::errc::permission_denied);
            else fs::rename(m_staged / name, target, ec);
            if (ec) {
                refuse(zipPath, "cannot move \"%s\" into place (%s)", name.c_str(), ec.message().c_str());
                return false;
            }
            m_done.push_back({Step::MovedIn, target, {}});
        }
        return true;
    }

    // Newest first: the new file goes, the old one comes back, folders made are removed.
    void undo() {
        for (auto it = m_done.rbegin(); it != m_done.rend(); ++it) {
            std::error_code ec;
            switch (it->step) {
                case Step::MovedIn: fs::remove(it->target, ec); break;
                case Step::MovedAside: fs::rename(it->aside, it->target, ec); break;
                case Step::MadeFolder: fs::remove(it->target, ec); break;
            }
            if (ec)
                engine::log(engine::LogLevel::Error, "ZipUtils::unzip could not put back %s: %s", it->target.c_str(),
                            ec.message().c_str());
        }
        m_done.clear();
    }

private:
    enum class Step { MadeFolder, MovedAside, MovedIn };
    struct Done {
        Step step;
        fs::path target;
        fs::path aside;
    };
    fs::path m_destination, m_staged, m_aside;
    std::vector<Done> m_done;
};

}  // namespace

void ZipUtils::setMoveGateForTests(std::function<bool(std::string_view name)> gate) { s_moveGate = std::move(gate); }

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
    const std::optional<DirectoryEnd> dir = readDirectoryEnd(zipPath);
    if (!dir) return false;
    ZipHandle zip(unzOpen64(zipPath.c_str()));
    if (!zip) {
        refuse(zipPath, "minizip cannot open it");
        return false;
    }
    std::vector<Entry> entries;
    if (!listEntries(zip.get(), zipPath, *dir, entries)) return false;

    std::string destination = dirPath;
    if (destination.empty() || destination.back() != '/') destination += '/';
    std::error_code ec;
    fs::create_directories(destination, ec);
    if (ec) {
        refuse(zipPath, "cannot make the folder %s (%s)", destination.c_str(), ec.message().c_str());
        return false;
    }
    std::set<std::string> folders;
    std::vector<std::size_t> files;
    if (!planEntries(entries, zipPath, destination, folders, files)) return false;

    // Inside the destination, so every move into place is a rename on the same file system.
    std::string pattern = destination + ".unzip-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        refuse(zipPath, "cannot create a staging folder in %s (%s)", destination.c_str(), std::strerror(errno));
        return false;
    }
    const fs::path root = pattern;
    Commit commit(destination, root / "new", root / "old");
    FileHandle archive(std::fopen(zipPath.c_str(), "rb"));
    bool ok = archive != nullptr;
    if (!ok) refuse(zipPath, "it cannot be read (%s)", std::strerror(errno));
    ok = ok && stageEntries(zip.get(), archive.get(), entries, files, root / "new", zipPath);
    if (ok && !(ok = commit.run(entries, folders, files, zipPath))) commit.undo();
    fs::remove_all(root, ec);
    // The pack's pictures now shadow the shipped ones.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    return ok;
}
