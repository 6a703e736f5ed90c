// Unpacks a generated 50 MB resource pack with ZipUtils beside a bare minizip loop over the same pack.
#include <benchmark/benchmark.h>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "login/ZipUtils.h"

namespace fs = std::filesystem;

namespace {

// A pack of the kind the game ships: many small pictures and lists, some sheets, a few large atlases;
// pictures are noise (they do not shrink), lists are repeated text (they do).
struct Pack {
    // Stays empty when mkdtemp fails, which the destructor reads as nothing to delete.
    fs::path folder, archive;
    // Counts entries written and closed without error; zero is how the benchmarks learn that no
    // pack exists.
    std::size_t entries = 0;
    // Uncompressed bytes of the counted entries, the figure behind the reported throughput.
    std::size_t bytes = 0;

    Pack() {
        // mkdtemp replaces the six X characters in place, so the path needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "lumivane-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        folder = pattern;
        archive = folder / "BASE.zip";
        // A fixed seed gives the same pack on every run. It must not be zero, because xorshift
        // would then return zero for ever.
        std::uint32_t seed = 12345;
        const auto next = [&seed] {  // xorshift: noise that does not compress
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            return seed;
        };
        zipFile zip = zipOpen64(archive.c_str(), APPEND_STATUS_CREATE);
        if (!zip) return;
        std::string content;
        // The size is tested before each entry, so the last one may carry the pack past 52 MiB, by
        // less than 4 MiB.
        while (bytes < 52u * 1024 * 1024) {
            const std::uint32_t kind = next() % 1000;
            // Out of 1000 kinds, 0 to 949 give 1 KiB to just under 25 KiB, 950 to 994 give 100 KiB
            // to just under 600 KiB, and 995 to 999 give 2 MiB to just under 4 MiB.
            const std::size_t size = kind < 950   ? 1024 + next() % (24 * 1024)                    // small
                                     : kind < 995 ? 100 * 1024 + next() % (500 * 1024)             // sheets
                                                  : 2 * 1024 * 1024 + next() % (2 * 1024 * 1024);  // atlases
            const bool text = next() % 10 == 0;
            content.resize(size);
            // The text is 49 characters long with its newline, so i % 49 repeats it without
            // reaching the terminating null.
            for (std::size_t i = 0; i < size; ++i)
                content[i] =
                    text ? "<key>frame</key><string>{{0,0},{64,64}}</string>\n"[i % 49] : static_cast<char>(next());
            // Folders repeat every 40 entries while the running number keeps names unique: picture
            // 85 becomes res/5/85.png.
            const std::string name =
                "res/" + std::to_string(entries % 40) + "/" + std::to_string(entries) + (text ? ".plist" : ".png");
            zip_fileinfo info{};
            if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION, size > 0xFFFFFFFFu) != ZIP_OK ||
                zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(size)) != ZIP_OK ||
                zipCloseFileInZip(zip) != ZIP_OK)
                break;
            ++entries;
            bytes += size;
        }
        // Closing writes the central directory, which readers need to find the entries.
        zipClose(zip, nullptr);
    }
    ~Pack() {
        // The error_code overload reports failure without throwing, as a destructor must not
        // throw.
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    // Empties and remakes the one output folder both benchmarks use, so files from an earlier
    // iteration are never overwritten.
    fs::path freshDestination() const {
        const fs::path out = folder / "out";
        std::error_code ec;
        fs::remove_all(out, ec);
        fs::create_directories(out);
        return out;
    }
};

// Built on the first call and shared by both benchmarks; its folder is deleted at normal program
// exit.
const Pack& pack() {
    static Pack p;
    return p;
}

// Swaps in a sink that drops messages, keeping log output out of the measured time.
void quiet() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
}

// The reference: the same archive walked with minizip and written out, with no checks and no staging.
bool bareMinizip(const std::string& archive, const fs::path& out) {
    unzFile zip = unzOpen64(archive.c_str());
    if (!zip) return false;
    std::vector<char> buffer(8192);
    char name[512];
    bool ok = unzGoToFirstFile(zip) == UNZ_OK;
    while (ok) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        const fs::path target = out / name;
        // The generated pack has no entries for folders, so they are made from each file's path.
        fs::create_directories(target.parent_path());
        if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
        std::FILE* file = std::fopen(target.c_str(), "wb");
        if (!file) return false;
        int read = 0;
        // The read returns zero at the end of the entry and a negative code on error; both end the
        // loop.
        while ((read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
            std::fwrite(buffer.data(), 1, static_cast<std::size_t>(read), file);
        std::fclose(file);
        unzCloseCurrentFile(zip);
        ok = unzGoToNextFile(zip) == UNZ_OK;
    }
    unzClose(zip);
    return true;
}

void BM_ZipUtilsUnzip(benchmark::State& state) {
    quiet();
    const Pack& p = pack();
    // SkipWithError does not return, but the loop below then runs no iterations.
    if (p.entries == 0) state.SkipWithError("no pack generated");
    for (auto _ : state) {
        // Deleting the previous output is kept out of the timing.
        state.PauseTiming();
        const fs::path out = p.freshDestination();
        state.ResumeTiming();
        if (!ZipUtils::unzip(p.archive.string(), out.string())) state.SkipWithError("the pack did not unpack");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.bytes));
    state.counters["entries"] = static_cast<double>(p.entries);
    state.counters["pack_mb"] = static_cast<double>(fs::file_size(p.archive)) / (1024 * 1024);
}

void BM_BareMinizipLoop(benchmark::State& state) {
    quiet();
    const Pack& p = pack();
    if (p.entries == 0) state.SkipWithError("no pack generated");
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path out = p.freshDestination();
        state.ResumeTiming();
        if (!bareMinizip(p.archive.string(), out)) state.SkipWithError("the pack did not unpack");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.bytes));
    state.counters["entries"] = static_cast<double>(p.entries);
    state.counters["pack_mb"] = static_cast<double>(fs::file_size(p.archive)) / (1024 * 1024);
}

}  // namespace

// The count is fixed at five because each iteration writes out the whole pack.
BENCHMARK(BM_ZipUtilsUnzip)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareMinizipLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
