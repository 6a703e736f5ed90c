// The Vantiro platform's login scene (channel 5).
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// Only the scene the login main window switches to; the platform road waits for the channel-platform
// scenes' own issue.
class VantiroLoginLayer : public engine::Layer {
public:
    static VantiroLoginLayer* create();
    static engine::Scene* scene();
};
