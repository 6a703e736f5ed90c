// The guest action menu of a party room.
#include "party_legacy/UIPartySelectorLayer.h"

UIPartySelectorLayer* UIPartySelectorLayer::create() { return engine::createAutoreleased<UIPartySelectorLayer>(); }

void UIPartySelectorLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

UIPartySelectorLayer::~UIPartySelectorLayer() {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void UIPartySelectorLayer::completedAnimationSequenceNamed(const char*) {}
