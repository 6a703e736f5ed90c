// The club's door on the map and its covering.
#include "club/Door.h"

#include "shell/Global.h"

Door::Door() {
    Global::instance()->door = this;
    // Its picture "door1.png" from "door.plist" waits for the engine's sprites.
}

Door::~Door() { Global::clearEntry(Global::instance()->door, this); }

Door* Door::create() { return engine::createAutoreleased<Door>(); }
