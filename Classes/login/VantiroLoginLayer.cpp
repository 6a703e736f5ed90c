// The Vantiro platform's login scene (channel 5).
#include "login/VantiroLoginLayer.h"

#include "engine/scene/Scene.h"

VantiroLoginLayer* VantiroLoginLayer::create() { return engine::createAutoreleased<VantiroLoginLayer>(); }

engine::Scene* VantiroLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VantiroLoginLayer* layer = create()) scene->addChild(layer);
    return scene;
}
