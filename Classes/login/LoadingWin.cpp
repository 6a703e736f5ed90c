// The scene-change window: shown while the next scene loads, then plays its exit and switches.
#include "login/LoadingWin.h"

#include <string_view>

#include "data/ConfigLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/LoginNotifications.h"

LoadingWin::LoadingWin() { m_bindings.add("lab_SmallHint", m_tip); }

LoadingWin* LoadingWin::create() { return engine::createAutoreleased<LoadingWin>(); }

bool LoadingWin::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    return BIND_MEMBERS(m_bindings, memberName, node);
}

void LoadingWin::initInfo() {
    if (m_tip) m_tip->setString(ConfigLogic::create()->getRandTip());
}

void LoadingWin::onEnter() {
    TemplateWin::onEnter();
    initInfo();
}

void LoadingWin::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoadingWin::loadingOver(engine::Scene* scene) {
    m_nextScene = scene;
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Quit Timeline");
}

void LoadingWin::completedAnimationSequenceNamed(const char* name) {
    if (std::string_view(name) != "Quit Timeline" || !m_nextScene) return;
    // Leaving the parent may release this window: keep it and the scene until the end.
    engine::RefPtr<LoadingWin> self(this);
    engine::RefPtr<engine::Scene> next = m_nextScene;
    m_nextScene = nullptr;
    removeFromParentAndCleanup(true);
    engine::Director::getInstance()->replaceScene(next.get());
    engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kLoadingwinLoadover);
}

void LoadingWin::onExit() {
    TemplateWin::onExit();
    // The manager lives on with the layout's root; it must not call a window that left.
    setAnimationManager(nullptr);
}
