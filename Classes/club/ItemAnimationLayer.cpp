// The layer class of animated parts in item skin layouts; it binds nothing.
#include "club/ItemAnimationLayer.h"

ItemAnimationLayer* ItemAnimationLayer::create() { return engine::createAutoreleased<ItemAnimationLayer>(); }
