// Loads a generated 5 MB "all.json" end to end (file, bridge, records) beside simdjson's own parse of the text.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/ConfigLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/io/FileUtils.h"
#include "engine/core/Ref.h"
#include "net/JsonDictCodec.h"
#include "shell/hub/Global.h"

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

// A writable folder holding the generated bundle, shared by the benchmarks.
struct Fixture {
    std::string folder;
    std::string text;
    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumivane-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) folder = std::string(made) + "/";
        engine::FileUtils::getInstance()->setWritablePath(folder);
        Global::instance()->writablePath = folder;
        text = makeBundle(5 * 1024 * 1024);
        engine::FileUtils::getInstance()->writeFileAtomically(folder + "all.json", text);
    }
    ~Fixture() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ConfigLoadEndToEnd(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.text.empty()) state.SkipWithError("no shipped bundle to grow");
    for (auto _ : state) {
        ConfigLogic::destroyInstance();
        ConfigLogic* config = ConfigLogic::create();
        if (!config->readAllConfig()) state.SkipWithError("the bundle did not load");
        benchmark::DoNotOptimize(config->getBuildConfigByCode("ch01"));
        state.PauseTiming();
        ConfigLogic::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
    state.counters["bundle_MB"] = static_cast<double>(f.text.size()) / (1024.0 * 1024.0);
}

void BM_BridgeParseOnly(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        engine::Dictionary* d = JsonDictCodec::deserializeAsConstChar(f.text.c_str());
        benchmark::DoNotOptimize(d->count());
        state.PauseTiming();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.text.size()));
}

void BM_SimdjsonDocumentParse(benchmark::State& state) {
    Fixture& f = fixture();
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

BENCHMARK(BM_ConfigLoadEndToEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BridgeParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonDocumentParse)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
