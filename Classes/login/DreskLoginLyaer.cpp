// The Dresk channel platform's login scene.
#include "login/DreskLoginLyaer.h"

#include "engine/scene/Scene.h"

DreskLoginLyaer* DreskLoginLyaer::create() { return engine::createAutoreleased<DreskLoginLyaer>(); }

engine::Scene* DreskLoginLyaer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // Starting the platform's login and the login request wait for the channel-platform login scenes.
    scene->addChild(create());
    return scene;
}
