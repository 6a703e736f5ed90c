// The treat window of a party room: three drinks for one guest or all.
#include "party/UIPartySelectorDrinkLayer.h"

// Manages the link between this layer and its animation manager, which calls back through a plain
// delegate. Setting a manager detaches the layer from the old one before attaching it to the new
// one, and the destructor detaches it again. The layout hooks bind no names and handle no events.
UIPartySelectorDrinkLayer* UIPartySelectorDrinkLayer::create() {
    return engine::createAutoreleased<UIPartySelectorDrinkLayer>();
}

void UIPartySelectorDrinkLayer::setAnimationManager(engine::AnimationManager* manager) {
    // The delegate is cleared only if it is still this layer, so another object's registration
    // survives.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

UIPartySelectorDrinkLayer::~UIPartySelectorDrinkLayer() {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

engine::SEL_MenuHandler UIPartySelectorDrinkLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler UIPartySelectorDrinkLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIPartySelectorDrinkLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void UIPartySelectorDrinkLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

void UIPartySelectorDrinkLayer::completedAnimationSequenceNamed(const char*) {}

