// The Palvo channel platform's login scene (channels 3 and 7).
#include "login/SDKPalvoLoginLayer.h"

#include "engine/scene/Scene.h"

SDKPalvoLoginLayer* SDKPalvoLoginLayer::create() { return engine::createAutoreleased<SDKPalvoLoginLayer>(); }

engine::Scene* SDKPalvoLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // Starting the platform's login and the login request wait for the channel-platform login scenes.
    scene->addChild(create());
    return scene;
}
