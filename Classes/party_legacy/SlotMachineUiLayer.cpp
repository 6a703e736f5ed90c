// The slot machine window of the legacy party hub.
#include "party_legacy/SlotMachineUiLayer.h"

SlotMachineUiLayer* SlotMachineUiLayer::create() { return engine::createAutoreleased<SlotMachineUiLayer>(); }

void SlotMachineUiLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

SlotMachineUiLayer::~SlotMachineUiLayer() {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void SlotMachineUiLayer::completedAnimationSequenceNamed(const char*) {}
