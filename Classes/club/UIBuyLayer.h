// The first design of the decorate-mode bar, built in code.
#pragma once

#include "engine/scene/Layer.h"

class UIBuyLayer : public engine::Layer {
public:
    UIBuyLayer();
    ~UIBuyLayer() override;
    static UIBuyLayer* create();
};
