// The dice cup of the drinking dice game.
#include "party_legacy/DoujiuSZLayer.h"

DoujiuSZLayer* DoujiuSZLayer::create() { return engine::createAutoreleased<DoujiuSZLayer>(); }

void DoujiuSZLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

DoujiuSZLayer::~DoujiuSZLayer() {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void DoujiuSZLayer::completedAnimationSequenceNamed(const char*) {}
