// The new-player guide's scripted local party.
#include "guide/LocalPartyScene.h"

#include "engine/scene/Scene.h"
#include "guide/NewGuideLogic.h"
#include "shell/hub/Global.h"

LocalPartyScene* LocalPartyScene::create() { return engine::createAutoreleased<LocalPartyScene>(); }

engine::Scene* LocalPartyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // Playing the scripted party (its room, figures and head-up window) waits for the guide's local party.
    scene->addChild(create());
    return scene;
}

void LocalPartyScene::onEnter() {
    engine::Layer::onEnter();
    // The guide goes on in the party room at step 7.
    if (Global::instance()->isInGuide()) NewGuideLogic::create()->setGuideId(7);
}
