// What a TMX tile map file holds, read and checked before any node is made: map, tile sets and layers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Texture2D.h"

namespace engine {

enum class TMXOrientation { Orthogonal, Isometric, Hexagonal, Staggered };

// The four top bits of a stored GID flip the tile (horizontally, vertically, diagonally) and, on hexagonal
// maps, turn it by 120 degrees; the rest is the tile id.
constexpr std::uint32_t kTMXFlipFlags = 0xF0000000u;
constexpr std::uint32_t kTMXGidMask = ~kTMXFlipFlags;

// One tile set: GIDs firstGid .. firstGid + tileCount - 1 name its tiles.
struct TMXTilesetInfo {
    std::string name;
    std::uint32_t firstGid = 0;
    std::uint32_t tileCount = 0;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    std::string imageSource;  // as the file names it
    std::string imagePath;    // the source beside the map file (or absolute as given)
    Size imageSize;           // as the file gives it; zero when absent
    // The picture from the texture cache, looked up once when the map is made; null when missing.
    RefPtr<Texture2D> texture;

    bool holds(std::uint32_t gid) const { return gid >= firstGid && gid - firstGid < tileCount; }
};

struct TMXLayerInfo {
    std::string name;
    Size layerSize;                    // in tiles
    std::vector<std::uint32_t> tiles;  // layerSize.width x layerSize.height GIDs, row by row from the top
    bool visible = true;
    unsigned char opacity = 255;
};

// Reading rules (anything else fails with an error naming what is wrong):
//   <map> with orientation orthogonal, isometric, hexagonal or staggered, width, height, tilewidth and
//     tileheight all positive; at most kMaxSide tiles a side and kMaxTiles tiles over all layers;
//   <tileset> embedded (no "source"), with firstgid >= 1 above every GID of the tile sets before it,
//     positive tile size, and a tile count from "tilecount", from its <image>'s width and height, or
//     else from the size of the picture file itself;
//   <layer> (width and height default to the map's) with one <data> of encoding "csv", "base64" (plain,
//     or with compression "zlib" or "gzip"), or no encoding and <tile gid> children; exactly width x
//     height GIDs, each 0 or inside one tile set once the flag bits are dropped.
// Object groups, image layers and properties are skipped.
class TMXMapInfo {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr std::size_t kMaxTiles = std::size_t{1} << 24;

    // folder: where the pictures named by the tile sets are looked for ("" or ending in "/"). The text is
    // taken to be parsed where it lies.
    bool parse(std::string xml, std::string_view folder);
    const std::string& error() const { return m_error; }

    TMXOrientation orientation = TMXOrientation::Orthogonal;
    Size mapSize;   // in tiles
    Size tileSize;  // in pixels
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers;

    // The tile set whose range holds the GID (flag bits ignored), or null; 0 is in none. The tile sets
    // are in rising firstGid order, as parse leaves them: found by binary search.
    static const TMXTilesetInfo* tilesetFor(const std::vector<TMXTilesetInfo>& tilesets, std::uint32_t gid);

private:
    bool fail(std::string message);
    std::string m_error;
};

}  // namespace engine
