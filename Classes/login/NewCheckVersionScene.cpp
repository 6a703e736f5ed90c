// The version-file update scene, told of the update threads through the main-thread pump.
#include "login/NewCheckVersionScene.h"

#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"

NewCheckVersionScene::NewCheckVersionScene() { MainThreadEventPump::get_instance()->set_check_version_scene(this); }

NewCheckVersionScene::~NewCheckVersionScene() {
    MainThreadEventPump::get_instance()->clear_current_check_version_scene(this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

NewCheckVersionScene* NewCheckVersionScene::create() { return engine::createAutoreleased<NewCheckVersionScene>(); }

engine::Scene* NewCheckVersionScene::scene(bool mode) {
    engine::Scene* scene = engine::Scene::create();
    NewCheckVersionScene* layer = NewCheckVersionScene::create();
    layer->set_mode(mode);
    scene->addChild(layer);
    return scene;
}

void NewCheckVersionScene::ProcessEventObject(SimpleEventObject*) {
    // Waits for the download and unzip jobs of the update flow, whose results the handlers read.
}

void NewCheckVersionScene::onEnter() {
    engine::Layer::onEnter();
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(NewCheckVersionScene::on_retry_confirm_ok), "CHECK_VERSION_RETRY_OK",
                        nullptr);
    center->addObserver(this, callfuncO_selector(NewCheckVersionScene::on_retry_confirm_cancel),
                        "CHECK_VERSION_RETRY_CANCEL", nullptr);
}

void NewCheckVersionScene::onExit() {
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, "CHECK_VERSION_RETRY_OK");
    center->removeObserver(this, "CHECK_VERSION_RETRY_CANCEL");
    engine::Layer::onExit();
}

void NewCheckVersionScene::on_retry_confirm_ok(engine::Ref*) {
    engine::Director::getInstance()->replaceScene(NewCheckVersionScene::scene(m_mode));
}

void NewCheckVersionScene::on_retry_confirm_cancel(engine::Ref*) { engine::Director::getInstance()->end(); }

void NewCheckVersionScene::on_to_login_scene() {
    // Waits for ConfigLogic::readAllConfig; on success LoadingByScene::scene(0) replaces the scene.
}

void NewCheckVersionScene::on_version_file_download_finished() {
    // Waits for ConfigLogic::readFile of "version.json".
}
