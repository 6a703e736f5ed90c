// The club map layer that moves and zooms: premises picture, tile map, door and item layer.
#include "club/MapRootLayer.h"

#include "club/Bar.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/SceneConfig.h"
#include "engine/scene/Director.h"
#include "shell/hub/Global.h"

MapRootLayer::MapRootLayer() { Global::instance()->mapRootLayer = this; }

MapRootLayer::~MapRootLayer() { Global::clearEntry(Global::instance()->mapRootLayer, this); }

MapRootLayer* MapRootLayer::create() { return engine::createAutoreleased<MapRootLayer>(); }

bool MapRootLayer::init() {
    if (!engine::Layer::init()) return false;
    // The premises picture waits for the background sheets.
    Global* hub = Global::instance();
    GameMap* map = GameMap::gameMapWithTMXFile("scene.tmx");
    Door* door = Door::create();
    if (map) {
        // The position names the top corner of the diamond.
        map->setAnchorPoint(engine::Point(0.5f, 1.0f));
        const Bar* bar = MapLogic::create()->getMyBar();
        const SceneConfig* scene = bar ? ConfigLogic::create()->getSceneConfigByLevel(bar->sceneLevel) : nullptr;
        const int x = scene ? scene->x : 0, y = scene ? scene->y : 0;
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const engine::Size tile = map->getTileSize();
        addChild(map);
        addChild(door);
        if (hub->displayMode == 1) {
            map->setPosition(win.width / 2 + x * 0.5f, win.height / 2 + y * 0.5f);
            setPosition(-x * 0.5f, (-y / 2) * 0.5f);
            door->setPosition(map->getPositionX() - 24, map->getPositionY() + 21);
            hub->mapTileWidth = tile.width / 2;
            hub->mapTileHeight = tile.height / 2;
        } else {
            map->setPosition(win.width / 2 + x * Global::wScale, win.height / 2 + y * Global::hScale);
            setPosition(-x * Global::wScale, (-y / 2) * Global::hScale);
            door->setPosition(map->getPositionX() - 48 * Global::wScale, map->getPositionY() + 42 * Global::hScale);
            hub->mapTileWidth = tile.width;
            hub->mapTileHeight = tile.height;
        }
        hub->mapColumns = static_cast<int>(map->getMapSize().width);
        hub->mapRows = static_cast<int>(map->getMapSize().height);
    } else {
        addChild(door);
    }
    // The rims, the enlarge and change-premises buttons, the item layer, the change tracker and the pan
    // and zoom layer wait for their own set-up.
    return true;
}

void MapRootLayer::setWallRimVisible() {
    // Waits for the wall rims ("k5.png", "k6.png") and the wall-top rims this layer builds.
}

void MapRootLayer::onExtensionHouseSuccess() {
    // Waits for the floor and wall rims and the enlarge and change-premises buttons this layer builds.
}

void MapRootLayer::enableReplaceHouseButton() {
    // Waits for the change-premises button this layer builds in the own club.
}
