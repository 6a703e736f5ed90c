// A TMX tile map read from its file: map and tile size, orientation, tile sets and its tile layers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/TMXLayer.h"
#include "engine/scene/TMXMapInfo.h"

namespace engine {

// The layers are children in file order (z order and tag = their index). The content size is the map
// size times the tile size. A file that breaks a rule of TMXMapInfo makes no map: create returns null
// and logs the reason; init returns false and keeps it in getLastError. Main thread only.
class TMXTiledMap : public Node {
public:
    // The name is resolved through FileUtils; the tile sets' pictures are looked for beside the file.
    static TMXTiledMap* create(std::string_view tmxFile);
    // Map text already in memory; pictures are looked for in resourcePath ("" or ending in "/").
    static TMXTiledMap* createWithXML(std::string_view xml, std::string_view resourcePath);

    bool initWithTMXFile(std::string_view tmxFile);
    bool initWithXML(std::string_view xml, std::string_view resourcePath);

    const Size& getMapSize() const { return m_mapSize; }
    const Size& getTileSize() const { return m_tileSize; }
    TMXOrientation getMapOrientation() const { return m_orientation; }
    // The first layer of that name, or null.
    TMXLayer* layerNamed(std::string_view name) const;
    // In file order.
    std::vector<TMXLayer*> getLayers() const;
    const std::vector<TMXTilesetInfo>& getTilesets() const;
    // Why the last init failed; empty after a success.
    const std::string& getLastError() const { return m_error; }

private:
    bool build(TMXMapInfo& info);

    Size m_mapSize;
    Size m_tileSize;
    TMXOrientation m_orientation = TMXOrientation::Orthogonal;
    std::shared_ptr<const std::vector<TMXTilesetInfo>> m_tilesets;
    // Held here too, so that a layer taken out of the tree by its caller leaves no dangling entry.
    std::vector<RefPtr<TMXLayer>> m_layers;
    std::string m_error;
};

}  // namespace engine
