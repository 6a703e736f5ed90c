// The version-file update scene, told of the update threads through the main-thread pump.
#include "login/NewCheckVersionScene.h"

#include "data/ConfigLogic.h"
#include "data/ReplyValues.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "login/LoadingByScene.h"
#include "net/JsonDictCodec.h"
#include "shell/hub/Global.h"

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
    // The handlers of the job events (6 from download_manager's single-file job, 5, 4 and 1 from its pack
    // job through download_manager::pump_owner, 2 from unzip_manager) wait for the version comparison and
    // the update window's state, speed and progress operations.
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
    if (ConfigLogic::create()->readAllConfig())
        engine::Director::getInstance()->replaceScene(LoadingByScene::scene(LoadingByScene::kLogin));
}

void NewCheckVersionScene::on_version_file_download_finished() {
    const std::string text = ConfigLogic::create()->readFile("version.json");
    engine::Dictionary* file = JsonDictCodec::deserializeAsConstChar(text.c_str());
    auto* servers = dynamic_cast<engine::Array*>(file ? file->objectForKey("server_address") : nullptr);
    auto* first = servers && servers->count() ? dynamic_cast<engine::Dictionary*>(servers->objectAtIndex(0)) : nullptr;
    if (!first) {
        engine::log(engine::LogLevel::Warn, "version.json: no server address");
        return;
    }
    Global* hub = Global::instance();
    const std::string& server = ReplyValues::text(first, "server");
    hub->gameServerUrl = server + "zorv.mb";
    hub->configUrl = server + "json/";
    hub->updateUrl = ReplyValues::text(first, "server_update");
    hub->assetUrl = ReplyValues::text(first, "server_assets");
    if (ReplyValues::has(first, "state")) hub->serverState = ReplyValues::integer(first, "state");
    // Comparing the versions and going on (the update, a new package, or the login) waits for the update
    // window's operations (its state, speed, size, progress and notes).
}
