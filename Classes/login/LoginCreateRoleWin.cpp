// The character creation window of an account without a character.
#include "login/LoginCreateRoleWin.h"

LoginCreateRoleWin* LoginCreateRoleWin::create() { return engine::createAutoreleased<LoginCreateRoleWin>(); }

void LoginCreateRoleWin::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginCreateRoleWin::onExit() {
    TemplateWin::onExit();
    // The manager lives on with the layout's root; it must not call a window that left.
    setAnimationManager(nullptr);
}

void LoginCreateRoleWin::completedAnimationSequenceNamed(const char*) {}

