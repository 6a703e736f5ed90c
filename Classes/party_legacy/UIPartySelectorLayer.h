// The guest action menu of a party room; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIPartySelectorLayer : public engine::Layer,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public engine::AnimationManagerDelegate {
public:
    static UIPartySelectorLayer* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    ~UIPartySelectorLayer() override;

    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class UIPartySelectorLayerLoader
    : public engine::ClassLoader<UIPartySelectorLayerLoader, UIPartySelectorLayer, engine::LayerLoader> {};
