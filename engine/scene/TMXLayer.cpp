// One tile layer of a TMX map.
#include "engine/scene/TMXLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Texture2D.h"

namespace engine {

// Builds a layer from parsed map data and takes the tile writes that the inline setTileGID passes
// on. The layer adopts the tile set of its first tile that has one; a layer without any adopts one
// at its first successful write here.
TMXLayer* TMXLayer::create(TMXLayerInfo&& info, std::shared_ptr<const std::vector<TMXTilesetInfo>> tilesets,
                           const Size& mapTileSize) {
    auto* layer = new TMXLayer();
    layer->m_name = std::move(info.name);
    layer->m_layerSize = info.layerSize;
    layer->m_mapTileSize = mapTileSize;
    layer->m_tiles = std::move(info.tiles);
    layer->m_tilesets = std::move(tilesets);
    layer->setVisible(info.visible);
    layer->setOpacity(info.opacity);
    layer->setContentSize(Size(info.layerSize.width * mapTileSize.width, info.layerSize.height * mapTileSize.height));
    for (std::uint32_t gid : layer->m_tiles) {
        if ((gid & kTMXGidMask) == 0) continue;  // the common empty tile, without a call
        if (const TMXTilesetInfo* tileset = TMXMapInfo::tilesetFor(*layer->m_tilesets, gid)) {
            layer->takeTileset(tileset);
            break;
        }
    }
    layer->autorelease();
    return layer;
}

// The tile set must be an element of *m_tilesets, whose shared ownership keeps the raw pointer
// valid.
void TMXLayer::takeTileset(const TMXTilesetInfo* tileset) {
    m_tileset = tileset;
    m_texture = tileset->texture;
}

bool TMXLayer::setTileOfOtherSet(std::uint32_t gid, long i) {
    // GID 0 arrives only with index -1, so removing a tile outside the layer ends here, unlogged.
    if (i < 0) return false;
    const TMXTilesetInfo* tileset = TMXMapInfo::tilesetFor(*m_tilesets, gid);
    if (!tileset) {
        log(LogLevel::Error, "tile layer \"%s\": GID %u is outside every tile set", m_name.c_str(), gid & kTMXGidMask);
        return false;
    }
    // A later tile from another set is stored, but leaves m_tileset and m_texture unchanged.
    if (!m_tileset) takeTileset(tileset);
    m_tiles[static_cast<std::size_t>(i)] = gid;
    return true;
}

}  // namespace engine
