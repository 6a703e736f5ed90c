// Turns one-finger drags and two-finger pinches into movement of the club map.
#include "club/MapControlLayer.h"

#include "shell/hub/Global.h"

MapControlLayer::MapControlLayer() { Global::instance()->mapControlLayer = this; }

MapControlLayer::~MapControlLayer() { Global::clearEntry(Global::instance()->mapControlLayer, this); }

MapControlLayer* MapControlLayer::create() { return engine::createAutoreleased<MapControlLayer>(); }
