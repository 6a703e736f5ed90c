// Feeds arbitrary bytes to the tile map reader as a map file: it must end, and either refuse with a
// reason or give layers that hold exactly their tiles, each inside a tile set, and take edits safely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/TMXTiledMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    engine::TMXTiledMap probe;
    if (!probe.initWithXML(xml, "")) {
        if (probe.getLastError().empty() || probe.getChildrenCount() != 0) __builtin_trap();
        return 0;
    }
    const engine::Size& mapSize = probe.getMapSize();
    if (!(mapSize.width >= 1 && mapSize.height >= 1)) __builtin_trap();
    for (engine::TMXLayer* layer : probe.getLayers()) {
        const engine::Size& s = layer->getLayerSize();
        const auto tiles = static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height);
        if (layer->getTiles().size() != tiles) __builtin_trap();
        for (std::uint32_t gid : layer->getTiles())
            if ((gid & engine::kTMXGidMask) != 0 && !engine::TMXMapInfo::tilesetFor(probe.getTilesets(), gid))
                __builtin_trap();
        // Reads and writes at and past every edge stay inside the data.
        const engine::Point corners[] = {{0, 0}, {s.width - 1, s.height - 1}, {s.width, 0}, {-1, 0}, {0, s.height}};
        for (const engine::Point& p : corners) {
            const std::uint32_t before = layer->tileGIDAt(p);
            layer->setTileGID(before == 0 ? 1 : 0, p);
            layer->removeTileAt(p);
            if (layer->tileGIDAt(p) != 0) __builtin_trap();
        }
        if (layer->getTiles().size() != tiles) __builtin_trap();
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
