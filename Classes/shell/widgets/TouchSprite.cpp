// Touch test of a sprite.
#include "shell/widgets/TouchSprite.h"

#include "engine/input/Touch.h"

// Makes a sprite from a picture file, or null when it fails to load, and answers touches by its
// bounding box.
TouchSprite* TouchSprite::create(std::string_view fileName) {
    auto* sprite = new TouchSprite();
    if (!sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool TouchSprite::isTouchInside(const engine::Touch* touch) const {
    if (!touch) return false;
    // The bounding box is in the parent's coordinates, so the touch must be too; without a parent
    // the location is used unchanged.
    engine::Point at = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(at);
}

bool TouchSprite::ccTouchBegan(engine::Touch* touch, engine::Event*) { return isTouchInside(touch); }
