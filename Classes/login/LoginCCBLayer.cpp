// The channel-1 login and registration form.
#include "login/LoginCCBLayer.h"

#include "engine/scene/Scene.h"

LoginCCBLayer* LoginCCBLayer::create() { return engine::createAutoreleased<LoginCCBLayer>(); }

engine::Scene* LoginCCBLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // The form's fields, its login and its registration wait for the channel-1 login scenes.
    scene->addChild(create());
    return scene;
}
