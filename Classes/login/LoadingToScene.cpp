// The loading box: a tip box that windows show over the running scene or one of their nodes.
#include "login/LoadingToScene.h"

LoadingToScene* LoadingToScene::create() { return engine::createAutoreleased<LoadingToScene>(); }

engine::SEL_MenuHandler LoadingToScene::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler LoadingToScene::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

void LoadingToScene::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

void LoadingToScene::completedAnimationSequenceNamed(const char*) {}

