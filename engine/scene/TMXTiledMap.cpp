// A TMX tile map read from its file.
#include "engine/scene/TMXTiledMap.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

// Turns TMX text, from a file or from memory, into a node whose children are its tile layers. Both
// create functions go through made, which runs one of the inits; the init parses into a TMXMapInfo
// and passes it to build. There the pictures are looked up first, then the tile sets move into one
// shared list, then each layer is made from that list. A failure at any of these stages leaves its
// reason in m_error, which made logs.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The slash is kept, since parse wants a folder that is "" or ends in "/": "maps/a.tmx" gives
    // "maps/", and "a.tmx" gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

template <class Init>
TMXTiledMap* made(Init init) {
    auto* map = new TMXTiledMap();
    if (!init(map)) {
        // Logged before the delete, because getLastError returns a reference into the map.
        log(LogLevel::Error, "tile map not read: %s", map->getLastError().c_str());
        delete map;
        return nullptr;
    }
    // Only a map that was read goes to the autorelease pool; a failed one is deleted above and
    // must not be in it.
    map->autorelease();
    return map;
}

}  // namespace

TMXTiledMap* TMXTiledMap::create(std::string_view tmxFile) {
    return made([&](TMXTiledMap* map) { return map->initWithTMXFile(tmxFile); });
}

TMXTiledMap* TMXTiledMap::createWithXML(std::string_view xml, std::string_view resourcePath) {
    return made([&](TMXTiledMap* map) { return map->initWithXML(xml, resourcePath); });
}

bool TMXTiledMap::initWithTMXFile(std::string_view tmxFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(tmxFile);
    std::optional<std::string> text = full.empty() ? std::nullopt : files->getFileData(full);
    if (!text) {
        // Built by appends: a literal plus a temporary string draws a false overlap warning from GCC 12.
        m_error.assign(1, '"').append(tmxFile).append("\" is missing or unreadable");
        return false;
    }
    TMXMapInfo info;
    // The folder comes from the resolved path, not from the name passed in, so pictures are looked
    // for beside the file actually found.
    if (!info.parse(std::move(*text), folderOf(full))) {
        m_error.assign(1, '"').append(tmxFile).append("\": ").append(info.error());
        return false;
    }
    return build(info);
}

bool TMXTiledMap::initWithXML(std::string_view xml, std::string_view resourcePath) {
    TMXMapInfo info;
    if (!info.parse(std::string(xml), resourcePath)) {
        m_error = info.error();
        return false;
    }
    return build(info);
}

bool TMXTiledMap::build(TMXMapInfo& info) {
    // Layers show that an earlier build succeeded; building again would add children with the same
    // tags and z orders.
    if (!m_layers.empty()) {
        m_error = "the map was read already";
        return false;
    }
    m_error.clear();
    m_mapSize = info.mapSize;
    m_tileSize = info.tileSize;
    m_orientation = info.orientation;
    // Pictures are only measured (headless); a map whose picture is missing still holds its tiles.
    TextureCache* textures = TextureCache::getInstance();
    for (TMXTilesetInfo& tileset : info.tilesets) {
        if (tileset.imagePath.empty()) continue;
        // A picture read before is taken from the cache without a look at the disk.
        tileset.texture = textures->textureForKey(tileset.imagePath);
        if (!tileset.texture && FileUtils::getInstance()->isFileExist(tileset.imagePath))
            tileset.texture = textures->addImage(tileset.imagePath);
        if (!tileset.texture)
            logText(LogLevel::Warn, "tile set \"" + tileset.name + "\": picture \"" + tileset.imageSource +
                                        "\" is missing or unreadable");
    }
    // The list is const from here on, so textures have to be set before this line. The map and all
    // its layers share this one list.
    m_tilesets = std::make_shared<const std::vector<TMXTilesetInfo>>(std::move(info.tilesets));
    // 10 x 8 tiles of 32 x 32 give 320 x 256, whatever the orientation.
    setContentSize(Size(m_mapSize.width * m_tileSize.width, m_mapSize.height * m_tileSize.height));
    int index = 0;
    for (TMXLayerInfo& layerInfo : info.layers) {
        TMXLayer* layer = TMXLayer::create(std::move(layerInfo), m_tilesets, m_tileSize);
        addChild(layer, index, index);
        m_layers.emplace_back(layer);
        ++index;
    }
    return true;
}

TMXLayer* TMXTiledMap::layerNamed(std::string_view name) const {
    for (const RefPtr<TMXLayer>& layer : m_layers)
        if (layer->getLayerName() == name) return layer.get();
    return nullptr;
}

std::vector<TMXLayer*> TMXTiledMap::getLayers() const {
    std::vector<TMXLayer*> layers;
    layers.reserve(m_layers.size());
    // These pointers add no reference; m_layers keeps the layers alive.
    for (const RefPtr<TMXLayer>& layer : m_layers) layers.push_back(layer.get());
    return layers;
}

const std::vector<TMXTilesetInfo>& TMXTiledMap::getTilesets() const {
    // Before a successful build there is no list, so a static empty one gives the returned
    // reference something that outlives the call.
    static const std::vector<TMXTilesetInfo> none;
    return m_tilesets ? *m_tilesets : none;
}

}  // namespace engine
