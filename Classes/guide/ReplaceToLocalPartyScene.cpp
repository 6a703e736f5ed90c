// A second way into the local party: a loading box for a second, then the room.
#include "guide/ReplaceToLocalPartyScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "guide/LocalPartyScene.h"
#include "shell/hub/GlobalWindows.h"

// Puts a fresh layer into a fresh scene; the layer's init shows the loading box over itself and
// schedules one call, kDelaySeconds later, which replaces the running scene with the local
// party's. When the layer cannot be created the scene comes back empty, and nothing then leads on
// to the party.
engine::Scene* ReplaceToLocalPartyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ReplaceToLocalPartyScene* layer = create()) scene->addChild(layer);
    return scene;
}

ReplaceToLocalPartyScene* ReplaceToLocalPartyScene::create() {
    auto* layer = new ReplaceToLocalPartyScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ReplaceToLocalPartyScene::init() {
    if (!engine::Layer::init()) return false;
    GlobalWindows::showLayerLodingMessageBox(this);
    scheduleOnce(schedule_selector(ReplaceToLocalPartyScene::replaceToParty), kDelaySeconds);
    return true;
}

void ReplaceToLocalPartyScene::replaceToParty(float) {
    engine::Director::getInstance()->replaceScene(LocalPartyScene::scene());
}
