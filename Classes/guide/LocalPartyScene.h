// The new-player guide's scripted local party.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LocalPartyScene : public engine::Layer {
public:
    static LocalPartyScene* create();
    // A new scene holding the layer.
    static engine::Scene* scene();
    // During the guide, step 7 starts.
    void onEnter() override;
};
