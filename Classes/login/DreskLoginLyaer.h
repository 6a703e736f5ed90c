// The Dresk channel platform's login scene.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class DreskLoginLyaer : public engine::Layer {
public:
    static DreskLoginLyaer* create();
    // A new scene holding the layer.
    static engine::Scene* scene();
};
