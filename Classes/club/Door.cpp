// The club's door on the map and its covering.
#include "club/Door.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalRegistry.h"

// Shows one picture per skin and leaves the record of current and pending door to the covering
// slot. A change of door goes to the slot first and to the picture second. The sheet must be
// loaded before the first frame is looked up, so the constructor does both in that order.
Door::Door() {
    GlobalRegistry::get()->door = this;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("door.plist");
    showFrame();
}

Door::~Door() { GlobalRegistry::clearEntry(GlobalRegistry::get()->door, this); }

Door* Door::create() { return engine::createAutoreleased<Door>(); }

void Door::showFrame() {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(skin + ".png");
    if (!frame) {
        // The door stays as it was; the record and the registry work all the same.
        engine::log(engine::LogLevel::Error, "door: no frame \"%s.png\"", skin.c_str());
        return;
    }
    // The first frame found creates the child; later ones only exchange its picture.
    if (sprite) {
        sprite->setDisplayFrame(frame);
    } else {
        sprite = engine::Sprite::createWithSpriteFrame(frame);
        addChild(sprite);
    }
}

void Door::showSkin(const Building* building) {
    // A covering without a skin code leaves skin and picture untouched.
    if (building->config.skincode.empty()) return;
    skin = building->config.skincode;
    showFrame();
}

void Door::initFromServer(Building* building) {
    if (!building) return;
    m_slot.takeFromServer(building);
    showSkin(building);
}

void Door::replace(Building* building, bool preview) {
    if (!building) return;
    // Holds the covering through the exchange, because showSkin still reads it afterwards.
    engine::RefPtr<Building> keep(building);
    m_slot.replace(building, preview);
    showSkin(building);
}

void Door::pack(Building* building) { CoveringSlot::pack(building); }

void Door::sale(Building* building) { CoveringSlot::sale(building); }
