// Reads the shipped "scene.tmx" as the club does (engine map, then the club map's saved tiles and
// trimming), beside a bare pugixml parse of the same file and a bare pugixml and zlib decode of its layers.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include <zlib.h>

#include "club/GameMap.h"
#include "club/MapLogic.h"
#include "engine/core/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/TMXTiledMap.h"
#include "engine/scene/TextureCache.h"
#include "shell/hub/Global.h"

namespace {

std::string& mapText() {
    static std::string text = [] {
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        return engine::FileUtils::getInstance()->getFileData("scene.tmx").value_or(std::string());
    }();
    return text;
}

void BM_EngineTileMapRead(benchmark::State& state) {
    if (mapText().empty()) state.SkipWithError("no shipped scene.tmx");
    for (auto _ : state) {
        engine::TMXTiledMap* map = engine::TMXTiledMap::create("scene.tmx");
        if (!map) state.SkipWithError("scene.tmx did not read");
        benchmark::DoNotOptimize(map);
        state.PauseTiming();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(mapText().size()));
}

void BM_ClubMapRead(benchmark::State& state) {
    if (mapText().empty()) state.SkipWithError("no shipped scene.tmx");
    auto* bar = new Bar();
    bar->col = 22;
    bar->row = 22;
    MapLogic::create()->setMyBar(bar);
    for (auto _ : state) {
        GameMap* map = GameMap::gameMapWithTMXFile("scene.tmx");
        if (!map) state.SkipWithError("scene.tmx did not read");
        benchmark::DoNotOptimize(map);
        state.PauseTiming();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(mapText().size()));
}

// The XML alone: what any reader of the file pays before decoding a layer.
void BM_BarePugixmlParse(benchmark::State& state) {
    const std::string& text = mapText();
    if (text.empty()) state.SkipWithError("no shipped scene.tmx");
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size())) state.SkipWithError("pugixml failed");
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// The XML and every layer's base64 and zlib data through pugixml and zlib directly, without any checks:
// the floor under what the engine's reader does.
void BM_BarePugixmlAndZlib(benchmark::State& state) {
    const std::string& text = mapText();
    if (text.empty()) state.SkipWithError("no shipped scene.tmx");
    std::string packed;
    std::vector<unsigned char> tiles;
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size())) state.SkipWithError("pugixml failed");
        pugi::xml_node map = doc.child("map");
        const uLong size = static_cast<uLong>(map.attribute("width").as_int() * map.attribute("height").as_int() * 4);
        for (pugi::xml_node layer : map.children("layer")) {
            engine::decodeBase64(layer.child("data").child_value(), packed);
            tiles.resize(size);
            uLongf out = size;
            uncompress(tiles.data(), &out, reinterpret_cast<const Bytef*>(packed.data()),
                       static_cast<uLong>(packed.size()));
            benchmark::DoNotOptimize(tiles.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK(BM_EngineTileMapRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClubMapRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePugixmlParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePugixmlAndZlib)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
