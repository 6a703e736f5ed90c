// The update window of the version-file update scene.
#include "login/AutoUpdateLayer.h"

#include "data/ConfigLogic.h"
#include "engine/scene/Director.h"
#include "engine/core/NotificationCenter.h"
#include "login/LoadingByScene.h"

AutoUpdateLayer::AutoUpdateLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(AutoUpdateLayer::switch_to_login),
                                                           "Update_OK", nullptr);
}

AutoUpdateLayer::~AutoUpdateLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

AutoUpdateLayer* AutoUpdateLayer::create() { return engine::createAutoreleased<AutoUpdateLayer>(); }

void AutoUpdateLayer::switch_to_login(engine::Ref*) {
    if (ConfigLogic::create()->readAllConfig())
        engine::Director::getInstance()->replaceScene(LoadingByScene::scene(LoadingByScene::kLogin));
}

engine::SEL_MenuHandler AutoUpdateLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler AutoUpdateLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool AutoUpdateLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void AutoUpdateLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

