// The treat window of a party room: three drinks for one guest or all.
#include "party_legacy/UIPartySelectorDrinkLayer.h"

UIPartySelectorDrinkLayer* UIPartySelectorDrinkLayer::create() {
    return engine::createAutoreleased<UIPartySelectorDrinkLayer>();
}

void UIPartySelectorDrinkLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

UIPartySelectorDrinkLayer::~UIPartySelectorDrinkLayer() {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void UIPartySelectorDrinkLayer::completedAnimationSequenceNamed(const char*) {}
