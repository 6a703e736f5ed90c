// Scene node.
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

// Makes a centre-anchored node that takes the director's window size once, at init; its position
// ignores the anchor.
Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
