// One tile layer of a TMX map: a grid of tile GIDs (0 meaning no tile), its tile set and picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/TMXMapInfo.h"

namespace engine {

class Texture2D;

// Tile (x, y) counts x to the right and y down from the top row, as the file stores them. Positions
// outside the layer (negative, too large, not finite) read as no tile and are never written. Headless:
// tiles are data, no sprites are made. Visibility and opacity are the node's.
class TMXLayer : public Node {
public:
    // Made by the tile map; the tile sets are the map's, shared so that a layer may outlive its map.
    static TMXLayer* create(TMXLayerInfo&& info, std::shared_ptr<const std::vector<TMXTilesetInfo>> tilesets,
                            const Size& mapTileSize);

    const std::string& getLayerName() const { return m_name; }
    const Size& getLayerSize() const { return m_layerSize; }
    const Size& getMapTileSize() const { return m_mapTileSize; }
    // The tile set of the layer's first tile; null while the layer has no tile.
    const TMXTilesetInfo* getTileSet() const { return m_tileset; }
    // The tile set's picture from the texture cache; null when the layer has no tile set or the picture
    // could not be read (logged once when the map is made).
    Texture2D* getTexture() const { return m_texture.get(); }

    // The tile id at the position without its flip bits (which go to flags when asked); 0 for none.
    // Inline: the club reads whole layers through it.
    std::uint32_t tileGIDAt(const Point& tileCoordinate, std::uint32_t* flags = nullptr) const {
        const long i = indexOf(tileCoordinate);
        const std::uint32_t stored = i < 0 ? 0 : m_tiles[static_cast<std::size_t>(i)];
        if (flags) *flags = stored & kTMXFlipFlags;
        return stored & kTMXGidMask;
    }
    // Puts a GID (flip bits allowed) at the position; false, changing nothing, when the position lies
    // outside the layer or the GID outside every tile set. 0 removes the tile.
    // Inline for an empty tile or one of the layer's own tile set: the club restores and trims whole
    // layers through it.
    bool setTileGID(std::uint32_t gid, const Point& tileCoordinate) {
        const long i = indexOf(tileCoordinate);
        const std::uint32_t id = gid & kTMXGidMask;
        if (i < 0 || (id != 0 && !(m_tileset && m_tileset->holds(id)))) return setTileOfOtherSet(gid, i);
        m_tiles[static_cast<std::size_t>(i)] = id == 0 ? 0 : gid;
        return true;
    }
    void removeTileAt(const Point& tileCoordinate) { setTileGID(0, tileCoordinate); }

    // Every GID as stored (flip bits kept), row by row.
    const std::vector<std::uint32_t>& getTiles() const { return m_tiles; }

private:
    TMXLayer() = default;
    // The index of the position, or -1 outside the layer.
    long indexOf(const Point& p) const {
        // Written so that NaN fails every test.
        if (!(p.x >= 0 && p.x < m_layerSize.width && p.y >= 0 && p.y < m_layerSize.height)) return -1;
        return static_cast<long>(p.x) + static_cast<long>(p.y) * static_cast<long>(m_layerSize.width);
    }
    void takeTileset(const TMXTilesetInfo* tileset);
    // setTileGID at index i (-1 outside the layer) for a GID that is not of the layer's tile set.
    bool setTileOfOtherSet(std::uint32_t gid, long i);

    std::string m_name;
    Size m_layerSize;
    Size m_mapTileSize;
    std::vector<std::uint32_t> m_tiles;
    std::shared_ptr<const std::vector<TMXTilesetInfo>> m_tilesets;
    const TMXTilesetInfo* m_tileset = nullptr;
    RefPtr<Texture2D> m_texture;
};

}  // namespace engine
