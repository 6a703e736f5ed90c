// The JSON bridge beside its references on the same inputs: reading against simdjson's DOM parse, writing
// against nlohmann's dump of the same containers. Inputs: the shipped "all.json" and a generated 4.3 MB
// table-shaped text.
#include <benchmark/benchmark.h>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "net/JsonDictCodec.h"

namespace {

// Tables of records keyed by code, as the configuration bundle holds them: texts, numbers written
// as the server writes them, lists of codes and small nested reward objects. Seeded: the same text
// on every run.
std::string makeTableText(std::size_t targetBytes) {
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
        }
        ++n;
        if (n % 64 == 0) approx = root.dump().size();
    }
    return root.dump();
}

std::string shippedText() {
    auto data = engine::FileUtils::getInstance()->getFileData(LUMIVANE_TOOLS_DATA "/files/json/all.json");
    return data ? *data : std::string();
}

const std::string& input(int which) {
    static const std::string shipped = shippedText();
    static const std::string table = makeTableText(4300 * 1024);
    return which == 0 ? shipped : table;
}

const char* inputName(int which) { return which == 0 ? "all.json" : "table_4.3MB"; }

// The same containers as nlohmann values (every leaf a string), for the writer's reference.
nlohmann::ordered_json toNlohmann(const engine::Ref* value) {
    if (const auto* s = dynamic_cast<const engine::String*>(value)) return s->getString();
    if (const auto* a = dynamic_cast<const engine::Array*>(value)) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const engine::Ref* e : *a) out.push_back(toNlohmann(e));
        return out;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (const auto* d = dynamic_cast<const engine::Dictionary*>(value))
        for (const auto& e : *d) out[e.getStrKey()] = toNlohmann(e.getObject());
    return out;
}

void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["text_KB"] = static_cast<double>(bytes) / 1024.0;
}

// Text to engine containers and back to nothing: the parse and the freeing of everything it made.
void BM_BridgeParseAndFree(benchmark::State& state) {
    const std::string& text = input(static_cast<int>(state.range(0)));
    state.SetLabel(inputName(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        engine::Dictionary* d = JsonDictCodec::deserializeObject(text);
        if (!d) state.SkipWithError("the bridge refused the text");
        benchmark::DoNotOptimize(d);
        engine::AutoreleasePool::getInstance()->clear();
    }
    setBytes(state, text.size());
}

// Reference: simdjson's DOM parse of the same text (padded once, outside the loop).
void BM_SimdjsonDom(benchmark::State& state) {
    const std::string& text = input(static_cast<int>(state.range(0)));
    state.SetLabel(inputName(static_cast<int>(state.range(0))));
    simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc) != simdjson::SUCCESS) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(doc);
    }
    setBytes(state, text.size());
}

// Engine containers to formatted text.
void BM_BridgeWrite(benchmark::State& state) {
    const std::string& text = input(static_cast<int>(state.range(0)));
    state.SetLabel(inputName(static_cast<int>(state.range(0))));
    engine::RefPtr<engine::Dictionary> containers(JsonDictCodec::deserializeObject(text));
    engine::AutoreleasePool::getInstance()->clear();
    std::size_t written = 0;
    for (auto _ : state) {
        std::string out = JsonDictCodec::serializeDictionary(containers.get());
        written = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, written);
}

// Reference: nlohmann's dump, with the same indent, of a tree holding the same containers.
void BM_NlohmannDump(benchmark::State& state) {
    const std::string& text = input(static_cast<int>(state.range(0)));
    state.SetLabel(inputName(static_cast<int>(state.range(0))));
    engine::RefPtr<engine::Dictionary> containers(JsonDictCodec::deserializeObject(text));
    engine::AutoreleasePool::getInstance()->clear();
    const nlohmann::ordered_json tree = toNlohmann(containers.get());
    std::size_t written = 0;
    for (auto _ : state) {
        std::string out = tree.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        written = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, written);
}

}  // namespace

// Each input's bridge and reference run one after the other.
BENCHMARK(BM_BridgeParseAndFree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonDom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BridgeWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDump)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
