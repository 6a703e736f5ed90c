// The treat window of a party room: three drinks for one guest or all; built beside the live road, opened by nothing.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIPartySelectorDrinkLayer : public engine::Layer,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner,
                                  public engine::AnimationManagerDelegate,
                                  public engine::NodeLoaderListener {
public:
    static UIPartySelectorDrinkLayer* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    ~UIPartySelectorDrinkLayer() override;

    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class UIPartySelectorDrinkLayerLoader
    : public engine::ClassLoader<UIPartySelectorDrinkLayerLoader, UIPartySelectorDrinkLayer, engine::LayerLoader> {};
