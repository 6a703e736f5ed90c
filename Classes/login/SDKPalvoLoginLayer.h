// The Palvo platform's login scene (channels 3 and 7).
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// Only the scene the login main window switches to; the platform road waits for the channel-platform
// scenes' own issue.
class SDKPalvoLoginLayer : public engine::Layer {
public:
    static SDKPalvoLoginLayer* create();
    static engine::Scene* scene();
};
