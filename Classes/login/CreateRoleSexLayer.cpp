// The older role creation scene: sex, head picture and nickname of a new player.
#include "login/CreateRoleSexLayer.h"

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Global.h"

engine::Scene* CreateRoleSexLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    Global::openSubUI(kLayoutFile, kClassName, engine::LayerLoader::loader(), layer);
    return scene;
}
