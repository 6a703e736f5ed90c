// The slot machine window of the legacy party hub; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class SlotMachineUiLayer : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public engine::AnimationManagerDelegate {
public:
    static SlotMachineUiLayer* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    ~SlotMachineUiLayer() override;

    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class SlotMachineUiLayerLoader
    : public engine::ClassLoader<SlotMachineUiLayerLoader, SlotMachineUiLayer, engine::LayerLoader> {};
