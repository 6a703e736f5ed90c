// The Palvo platform's login scene (channels 3 and 7).
#include "login/SDKPalvoLoginLayer.h"

#include "engine/scene/Scene.h"

SDKPalvoLoginLayer* SDKPalvoLoginLayer::create() { return engine::createAutoreleased<SDKPalvoLoginLayer>(); }

engine::Scene* SDKPalvoLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (SDKPalvoLoginLayer* layer = create()) scene->addChild(layer);
    return scene;
}
