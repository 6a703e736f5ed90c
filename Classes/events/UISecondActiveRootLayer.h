// The activity window with its activity tabs; opened from the feature menu's quest button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UISecondActiveRootLayer : public engine::Layer,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    UISecondActiveRootLayer();
    ~UISecondActiveRootLayer() override;
    static UISecondActiveRootLayer* create();

    // 0 opened from the activities button, 1 from the sales-promotion buttons.
    void setOpenMode(int mode) { m_openMode = mode; }
    int getOpenMode() const { return m_openMode; }
    // The five activity buttons wait for the activity subsystem's cells.
    void createCell() {}

private:
    int m_openMode = 0;
};

class UISecondActiveRootLayerLoader
    : public engine::ClassLoader<UISecondActiveRootLayerLoader, UISecondActiveRootLayer, engine::LayerLoader> {};
