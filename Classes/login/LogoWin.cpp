// The start logo window: plays its layout timeline, then leads on to the gate-connect scene.
#include "login/LogoWin.h"

#include "data/ConfigLogic.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/ProgressBarScene.h"
#include "shell/hub/GlobalWindows.h"

LogoWin* LogoWin::create() { return engine::createAutoreleased<LogoWin>(); }

engine::Scene* LogoWin::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // The reader hands the window the layout's animation manager, whose timeline leads on when it ends.
    if (!GlobalWindows::openSubUI(kLayoutFile, kClassName, LogoWinLoader::loader(), scene))
        engine::log(engine::LogLevel::Error, "the logo window cannot be shown");
    return scene;
}

void LogoWin::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LogoWin::completedAnimationSequenceNamed(const char*) {
    // The first timeline to end leads on; a chained one ending before the scene changes does not.
    if (m_leaving) return;
    m_leaving = true;
    engine::Director::getInstance()->replaceScene(ProgressBarScene::scene());
    // Queues the configuration files and posts "startProgress", which the new gate-connect layer already
    // observes.
    ConfigLogic::create()->downAllConfig();
}

void LogoWin::onExit() {
    BaseWin::onExit();
    // The manager lives on with the layout's root; it must not call a window that left.
    setAnimationManager(nullptr);
}
