// The own-account login window: server, remembered account and the way to log in or register.
#include "login/LoginMainWin.h"

LoginMainWin* LoginMainWin::create() { return engine::createAutoreleased<LoginMainWin>(); }

void LoginMainWin::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

void LoginMainWin::setGateInfo(GateInfo* info) {
    m_gateInfo = info;
    // The server label and the update panel over the window, for a result that lists packs, wait for the
    // login window's own issue.
}

void LoginMainWin::onExit() {
    TemplateWin::onExit();
    // The manager lives on with the layout's root; it must not call a window that left.
    setAnimationManager(nullptr);
}

void LoginMainWin::completedAnimationSequenceNamed(const char*) {}

