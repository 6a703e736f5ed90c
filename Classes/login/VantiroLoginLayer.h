// The Vantiro channel platform's login scene.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class VantiroLoginLayer : public engine::Layer {
public:
    static VantiroLoginLayer* create();
    // A new scene holding the layer.
    static engine::Scene* scene();
};
