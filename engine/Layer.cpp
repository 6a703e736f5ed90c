// Layer node.
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

// Makes autoreleased nodes whose init takes the director's window size and centres the anchor
// point.
Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
