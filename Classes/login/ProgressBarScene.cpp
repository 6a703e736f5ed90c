// The gate-connect layer: sends the gate request when "startProgress" is posted.
#include "login/ProgressBarScene.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "login/GateLogic.h"

ProgressBarScene::ProgressBarScene() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ProgressBarScene::start),
                                                           "startProgress", nullptr);
}

ProgressBarScene::~ProgressBarScene() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

engine::Scene* ProgressBarScene::create() { return scene(); }

engine::Scene* ProgressBarScene::scene() {
    ProgressBarScene* layer = engine::createAutoreleased<ProgressBarScene>();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool ProgressBarScene::init() {
    if (!engine::Layer::init()) return false;
    // Reading "frm_LoginConnectGate.ccbi" ("LoginConnectGeteLayer") into the layer waits for its loader
    // (LoadOnLayerLoader) and the layout file.
    return true;
}

void ProgressBarScene::start(engine::Ref*) { GateLogic::create()->takeGateInfo(); }
