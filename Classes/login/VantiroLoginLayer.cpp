// The Vantiro channel platform's login scene.
#include "login/VantiroLoginLayer.h"

#include "engine/scene/Scene.h"

VantiroLoginLayer* VantiroLoginLayer::create() { return engine::createAutoreleased<VantiroLoginLayer>(); }

engine::Scene* VantiroLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // Starting the platform's login and the login request wait for the channel-platform login scenes.
    scene->addChild(create());
    return scene;
}
