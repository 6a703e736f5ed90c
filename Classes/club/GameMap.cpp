// The club's tile map; its tile-map base comes with the engine's tile maps.
#include "club/GameMap.h"

#include "shell/hub/Global.h"

GameMap::GameMap() { Global::instance()->gameMap = this; }

GameMap::~GameMap() { Global::clearEntry(Global::instance()->gameMap, this); }

GameMap* GameMap::create() { return engine::createAutoreleased<GameMap>(); }
