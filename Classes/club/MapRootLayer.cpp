// The club map layer that moves and zooms: premises picture, tile map, door and item layer.
#include "club/MapRootLayer.h"

#include "shell/hub/Global.h"

MapRootLayer::MapRootLayer() { Global::instance()->mapRootLayer = this; }

MapRootLayer::~MapRootLayer() { Global::clearEntry(Global::instance()->mapRootLayer, this); }

MapRootLayer* MapRootLayer::create() { return engine::createAutoreleased<MapRootLayer>(); }

bool MapRootLayer::init() {
    if (!engine::Layer::init()) return false;
    // Waits for the club's tile map, whose tile size and size in tiles the hub takes.
    return true;
}
