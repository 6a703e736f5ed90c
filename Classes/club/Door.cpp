// The club's door on the map and its covering.
#include "club/Door.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/Global.h"

Door::Door() {
    Global::instance()->door = this;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("door.plist");
    // Without the sheet the door has no picture; the record and the registry work all the same.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(skin + ".png")) {
        sprite = engine::Sprite::createWithSpriteFrame(frame);
        addChild(sprite);
    }
}

Door::~Door() { Global::clearEntry(Global::instance()->door, this); }

Door* Door::create() { return engine::createAutoreleased<Door>(); }
