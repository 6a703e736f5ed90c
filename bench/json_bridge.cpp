// Reads a generated 5 MB configuration-like JSON text through the bridge, simdjson's DOM and nlohmann-json.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/core/Dictionary.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"

namespace {

// Tables of records keyed by code, as the configuration bundle holds them: texts, numbers written
// as the server writes them, lists of codes and small nested reward objects.
std::string makeConfigText(std::size_t targetBytes) {
    engine::Random::seed(2024);
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    const char* tables[] = {"build", "drink", "item", "fashion", "employee", "land", "scene", "task", "vip", "star"};
    int n = 0;
    std::size_t approx = 0;
    while (approx < targetBytes) {
        for (const char* table : tables) {
            auto& rows = root[table];
            std::string code = std::string(table) + std::to_string(n);
            nlohmann::ordered_json row = nlohmann::ordered_json::object();
            row["code"] = code;
            row["name"] = "豪华吧台 " + std::to_string(engine::Random::nextInt(1, 999));
            row["level"] = engine::Random::nextInt(1, 60);
            row["price"] = nlohmann::ordered_json::parse(std::to_string(engine::Random::nextInt(1, 99999)) + ".50");
            row["cash"] = engine::Random::nextInt(0, 500);
            row["vip"] = engine::Random::nextInt(0, 1) == 1;
            row["desc"] = "A description of the item that players read in the shop window, 说明文字.";
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (int k = 0; k < 4; ++k) list.push_back("item" + std::to_string(engine::Random::nextInt(1, 300)));
            row["items"] = list;
            row["reward"] = {{"coins", engine::Random::nextInt(0, 10000)}, {"point", nullptr}};
            rows[code] = row;
            approx += 420;
        }
        ++n;
    }
    return root.dump();
}

const std::string& configText() {
    static const std::string text = makeConfigText(5 * 1024 * 1024);
    return text;
}

void BM_BridgeToEngineContainers(benchmark::State& state) {
    auto* text = new engine::String(configText());
    for (auto _ : state) {
        engine::Dictionary* d = JsonDictCodec::deserializeAsStr(text);
        benchmark::DoNotOptimize(d->count());
        engine::AutoreleasePool::getInstance()->clear();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text->length()));
    text->release();
}

void BM_SimdjsonDomParser(benchmark::State& state) {
    const std::string& text = configText();
    simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc) != simdjson::SUCCESS) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_NlohmannOrderedParser(benchmark::State& state) {
    const std::string& text = configText();
    for (auto _ : state) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK(BM_BridgeToEngineContainers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonDomParser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannOrderedParser)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
