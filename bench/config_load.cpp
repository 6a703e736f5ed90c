// Loads "all.json" end to end (file, bridge, records) beside simdjson's own parse of the same text, for the
// shipped bundle and for one grown to 4.3 MB, and reports the peak memory of a first load, made in a fresh
// process (this program run again), against the text's size, and what is held once it is over.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/ConfigLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "net/JsonDictCodec.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"

namespace {

using nlohmann::ordered_json;

// The shipped bundle, its rows repeated under fresh keys until the text reaches targetBytes, so every
// table grows in the proportions of a real bundle.
std::string makeBundle(std::size_t targetBytes) {
    const auto shipped = engine::FileUtils::getInstance()->getFileData(LUMIVANE_TOOLS_DATA "/files/json/all.json");
    if (!shipped) return std::string();
    const ordered_json base = ordered_json::parse(*shipped);
    ordered_json bundle = base;
    const char* textKeys[] = {"code", "work", "day", "param"};
    const char* numberKeys[] = {"level", "lv", "eventid", "index", "rank", "col"};
    for (int copy = 1; bundle.dump().size() < targetBytes; ++copy) {
        for (const auto& [section, rows] : base.items()) {
            for (ordered_json row : rows) {
                for (const char* key : textKeys)
                    if (row.contains(key) && row[key].is_string() && !row[key].get<std::string>().empty())
                        row[key] = row[key].get<std::string>() + "_" + std::to_string(copy);
                for (const char* key : numberKeys)
                    if (row.contains(key) && row[key].is_string())
                        row[key] = std::to_string(std::atoi(row[key].get<std::string>().c_str()) + copy * 1000);
                bundle[section].push_back(row);
            }
        }
    }
    return bundle.dump();
}

// A writable folder holding a bundle, shared by the benchmarks of one input.
struct Fixture {
    std::string folder;
    std::string text;
    explicit Fixture(bool grown) {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumivane-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) folder = std::string(made) + "/";
        if (grown) {
            text = makeBundle(4300 * 1024);
        } else if (auto shipped =
                       engine::FileUtils::getInstance()->getFileData(LUMIVANE_TOOLS_DATA "/files/json/all.json")) {
            text = *shipped;
        }
        engine::FileUtils::getInstance()->writeFileAtomically(folder + "all.json", text);
    }
    ~Fixture() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    void use() const {
        engine::FileUtils::getInstance()->setWritablePath(folder);
        ShellNavigator::install();
        Global::instance()->writablePath = folder;
    }
};

Fixture& fixture(int which) {
    if (which == 0) {
        static Fixture shipped(false);
        return shipped;
    }
    static Fixture grown(true);
    return grown;
}

const char* inputName(int which) { return which == 0 ? "all.json" : "grown_4.3MB"; }

// File, bridge and records; the tables left by the previous round are dropped outside the timing.
void BM_ConfigLoad(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    Fixture& f = fixture(which);
    f.use();
    state.SetLabel(inputName(which));
    if (f.text.empty()) state.SkipWithError("no shipped bundle");
    for (auto _ : state) {
        state.PauseTiming();
        ConfigLogic::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        ConfigLogic* config = ConfigLogic::create();
        state.ResumeTiming();
        if (!config->readAllConfig()) state.SkipWithError("the bundle did not load");
        benchmark::DoNotOptimize(config->getBuildConfigByCode("ch01"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
    state.counters["text_KB"] = static_cast<double>(f.text.size()) / 1024.0;
    // The first load of a fresh process, whose thread has made no parser buffers yet.
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string command = "'" + self + "' --first-load " + std::to_string(which);
    double peak = -1, tables = -1, left = -1;
    if (FILE* child = ::popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, child))
            if (std::sscanf(line, "first-load %lf %lf %lf", &peak, &tables, &left) == 3) break;
        ::pclose(child);
    }
    if (peak < 0) {
        state.SkipWithError("the first-load measurement failed");
        return;
    }
    state.counters["peak_KB"] = peak / 1024.0;
    state.counters["peak_per_text"] = peak / static_cast<double>(f.text.size());
    // What the finished tables hold, and what is still held once they are dropped (parser buffers kept
    // by the thread, for instance).
    state.counters["tables_per_text"] = tables / static_cast<double>(f.text.size());
    state.counters["left_KB"] = left / 1024.0;
}

// Run as a child: one counted load, the first of the process. Prints the peak, what is held after the load
// and what is still held once the tables are dropped, in bytes.
int firstLoad(int which) {
    Fixture& f = fixture(which);
    if (f.text.empty()) return 1;
    f.use();
    ConfigLogic* config = ConfigLogic::create();
    benchmem::start();
    const bool loaded = config->readAllConfig();
    engine::AutoreleasePool::getInstance()->clear();
    const std::size_t held = benchmem::g_current;
    ConfigLogic::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    benchmem::stop();
    if (!loaded) return 1;
    std::printf("first-load %zu %zu %zu\n", benchmem::peak(), held, benchmem::g_current);
    return 0;
}

// Reference: simdjson's DOM parse of the same text.
void BM_SimdjsonDom(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    Fixture& f = fixture(which);
    state.SetLabel(inputName(which));
    simdjson::padded_string padded(f.text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc) != simdjson::SUCCESS) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
}

}  // namespace

BENCHMARK(BM_ConfigLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonDom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--first-load") return firstLoad(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
