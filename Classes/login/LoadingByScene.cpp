// The loading layer between the login side, the club and the party rooms.
#include "login/LoadingByScene.h"

#include "engine/scene/Scene.h"

LoadingByScene* LoadingByScene::create(int mode) { return engine::createAutoreleased<LoadingByScene>(mode); }

engine::Scene* LoadingByScene::scene(int mode) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(LoadingByScene::create(mode));
    return scene;
}

bool LoadingByScene::init(int mode) {
    if (!engine::Layer::init()) return false;
    m_mode = mode;
    // Loading the destination's sprite sheets and the hand-over wait for the destinations' sheet lists
    // ("LoadingResources.plist", which does not ship yet) and the scene loading steps.
    return true;
}
