// Feeds archives (raw bytes, or built from fuzzed names) to the unpacker: nothing lands outside its folder, a refusal changes nothing.
#include <minizip/zip.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "login/ZipUtils.h"

namespace fs = std::filesystem;

namespace {

// sandbox/box/in.zip is unpacked into sandbox/box/out/; a name that escapes lands in box/ or sandbox/.
struct Sandbox {
    fs::path root, box, out, archive;
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "lumivane-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        box = root / "box";
        out = box / "out";
        archive = box / "in.zip";
        fs::create_directories(out);
    }
    ~Sandbox() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Sandbox& sandbox() {
    static Sandbox s;
    return s;
}

// Input after the first byte: entries separated by "\n--\n", each "name\ncontent".
void buildArchive(const std::string& spec, const fs::path& path, bool deflate) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return;
    std::size_t start = 0;
    while (start <= spec.size()) {
        std::size_t end = spec.find("\n--\n", start);
        if (end == std::string::npos) end = spec.size();
        const std::string entry = spec.substr(start, end - start);
        const std::size_t split = entry.find('\n');
        const std::string name = entry.substr(0, split);
        const std::string content = split == std::string::npos ? std::string() : entry.substr(split + 1);
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                                  Z_DEFAULT_COMPRESSION, 0) == ZIP_OK) {
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(zip);
        }
        start = end + 4;
    }
    zipClose(zip, nullptr);
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();  // the unpacker's low-level texts
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    Sandbox& s = sandbox();
    std::error_code ec;
    fs::remove_all(s.out, ec);
    fs::create_directories(s.out);
    fs::remove(s.archive, ec);

    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 3 == 0) {
        std::ofstream(s.archive, std::ios::binary) << rest;
    } else {
        buildArchive(rest, s.archive, data[0] % 3 == 1);
    }
    // An earlier version in the folder: a refused archive must leave it exactly as it was.
    std::ofstream(s.out / "keep.txt", std::ios::binary) << "earlier";
    const bool unpacked = ZipUtils::unzip(s.archive.string(), s.out.string());
    if (!unpacked) {
        if (namesIn(s.out) != std::vector<std::string>{"keep.txt"}) __builtin_trap();
        std::ifstream kept(s.out / "keep.txt", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        if (text != "earlier") __builtin_trap();
    }

    // Whatever the archive held, the unpacker wrote only inside out/.
    for (const std::string& name : namesIn(s.root))
        if (name != "box") __builtin_trap();
    for (const std::string& name : namesIn(s.box))
        if (name != "out" && name != "in.zip") __builtin_trap();
    return 0;
}
