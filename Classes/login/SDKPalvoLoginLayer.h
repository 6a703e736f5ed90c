// The Palvo channel platform's login scene (channels 3 and 7).
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class SDKPalvoLoginLayer : public engine::Layer {
public:
    static SDKPalvoLoginLayer* create();
    // A new scene holding the layer.
    static engine::Scene* scene();
};
