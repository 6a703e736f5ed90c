// The new-player guide's scripted local party.
#include "guide/LocalPartyScene.h"

#include "engine/scene/Scene.h"

LocalPartyScene* LocalPartyScene::create() { return engine::createAutoreleased<LocalPartyScene>(); }

engine::Scene* LocalPartyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // Playing the scripted party waits for the guide's local party.
    scene->addChild(create());
    return scene;
}
