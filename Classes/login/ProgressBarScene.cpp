// The gate-connect layer: sends the gate request when "startProgress" is posted.
#include "login/ProgressBarScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/BarMsg.h"
#include "login/GateLogic.h"
#include "login/LoadOnLayer.h"
#include "login/LoginNotifications.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/widgets/ProgressBar.h"

// Drives the step before login from posted notifications, to which the constructor subscribes the
// layer. "startProgress" leads to start and one gate request, "testtest" feeds sizes to the bar
// through run, and "tologin" opens the login window after a delay. create and scene both wrap a
// fresh layer in a scene, and layerOf finds it again in such a scene.
ProgressBarScene::ProgressBarScene() : m_bar(ProgressBar::create()) {
    setKeypadEnabled(true);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(ProgressBarScene::run), LoginNotifications::kTesttest, nullptr);
    center->addObserver(this, callfuncO_selector(ProgressBarScene::tologin), LoginNotifications::kTologin, nullptr);
    center->addObserver(this, callfuncO_selector(ProgressBarScene::pushFile), LoginNotifications::kAddDownloadFile,
                        nullptr);
    center->addObserver(this, callfuncO_selector(ProgressBarScene::start), SharedNotifications::kStartProgress,
                        nullptr);
}

// The subscriptions hold this object's address, so they must go before the object does; a later
// post would otherwise call into a destroyed layer.
ProgressBarScene::~ProgressBarScene() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

engine::Scene* ProgressBarScene::create() { return scene(); }

engine::Scene* ProgressBarScene::scene() {
    // Null when the layer could not be made, and then no scene is built either, so the caller gets
    // null and not an empty scene.
    ProgressBarScene* layer = engine::createAutoreleased<ProgressBarScene>();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

ProgressBarScene* ProgressBarScene::layerOf(engine::Scene* scene) {
    if (!scene) return nullptr;
    // Looks at direct children, which is where scene() puts the layer, and returns the first
    // match.
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<ProgressBarScene*>(child)) return layer;
    return nullptr;
}

bool ProgressBarScene::init() {
    if (!engine::Layer::init()) return false;
    // Without its layout the layer still leads on to the gate; only the tip is missing.
    GlobalWindows::openSubUI(LoadOnLayer::kLayoutFile, LoadOnLayer::kClassName, LoadOnLayerLoader::loader(), this);
    return true;
}

void ProgressBarScene::start(engine::Ref*) {
    if (m_gateAsked) return;
    // Set before the request goes out, so a "startProgress" posted while takeGateInfo is still
    // running returns at once. Nothing here clears it: a new request takes a new layer.
    m_gateAsked = true;
    GateLogic::create()->takeGateInfo();
}

void ProgressBarScene::tologin(engine::Ref*) {
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(1.0f), engine::CallFunc::create(this, callfunc_selector(ProgressBarScene::toScene))));
}

void ProgressBarScene::toScene() { GlobalWindows::toLogin(nullptr); }

void ProgressBarScene::run(engine::Ref* record) {
    auto* progress = dynamic_cast<BarMsg*>(record);
    // A null object or one of another type is ignored and the bar keeps its values.
    if (!progress) return;
    m_bar->setTotal(progress->totalSize);
    m_bar->run(progress->doneSize);
}

void ProgressBarScene::pushFile(engine::Ref*) {}

void ProgressBarScene::keyBackClicked() { engine::Director::getInstance()->end(); }
