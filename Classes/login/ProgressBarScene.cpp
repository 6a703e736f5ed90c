// The gate-connect layer: sends the gate request when "startProgress" is posted.
#include "login/ProgressBarScene.h"

#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "login/GateLogic.h"

ProgressBarScene::ProgressBarScene() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ProgressBarScene::start), "startProgress",
                                                           nullptr);
}

ProgressBarScene::~ProgressBarScene() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

ProgressBarScene* ProgressBarScene::create() { return engine::createAutoreleased<ProgressBarScene>(); }

engine::Scene* ProgressBarScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(ProgressBarScene::create());
    return scene;
}

bool ProgressBarScene::init() {
    if (!engine::Layer::init()) return false;
    // "frm_LoginConnectGate.ccbi" is read into the layer once Global::openSubUI exists.
    return true;
}

void ProgressBarScene::start(engine::Ref*) { GateLogic::create()->takeGateInfo(); }
