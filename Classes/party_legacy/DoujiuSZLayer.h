// The dice cup of the drinking dice game; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class DoujiuSZLayer : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::AnimationManagerDelegate {
public:
    static DoujiuSZLayer* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    ~DoujiuSZLayer() override;

    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class DoujiuSZLayerLoader : public engine::ClassLoader<DoujiuSZLayerLoader, DoujiuSZLayer, engine::LayerLoader> {};
