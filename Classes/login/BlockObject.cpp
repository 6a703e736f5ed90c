// One difference region of the spot-the-difference game.
#include "login/BlockObject.h"

BlockObject* BlockObject::createWithRect(const engine::Rect& rect) {
    auto* block = new BlockObject();
    block->initWithRect(rect);
    block->autorelease();
    return block;
}
