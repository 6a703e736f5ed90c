// The older account-input window; its live part opens the character creation window.
#include "login/LoginAccountInputLayer.h"

#include "engine/scene/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/core/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"
#include "login/LoginCreateRoleWin.h"

LoginAccountInputLayer* LoginAccountInputLayer::create() {
    return engine::createAutoreleased<LoginAccountInputLayer>();
}

void LoginAccountInputLayer::ShowLoginCreateCharacterLayer() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    engine::RefPtr<engine::NodeLoaderLibrary> library(engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    library->registerNodeLoader("LoginCreateCharacterLayer", LoginCreateRoleWinLoader::loader());
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library.get()));
    auto* window = dynamic_cast<LoginCreateRoleWin*>(reader->readNodeGraphFromFile("frm_LoginCreateCharacter.ccbi"));
    if (!window) {
        engine::logText(engine::LogLevel::Error, "frm_LoginCreateCharacter.ccbi: " + reader->getLastError());
        return;
    }
    window->setAnimationManager(reader->getAnimationManager());
    running->addChild(window);
}

engine::SEL_MenuHandler LoginAccountInputLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler LoginAccountInputLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool LoginAccountInputLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void LoginAccountInputLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

void LoginAccountInputLayer::completedAnimationSequenceNamed(const char*) {}

