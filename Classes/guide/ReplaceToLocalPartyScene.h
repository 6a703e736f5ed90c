// A second way into the local party: a loading box for a second, then the room.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class ReplaceToLocalPartyScene : public engine::Layer {
public:
    static constexpr float kDelaySeconds = 1.0f;

    static engine::Scene* scene();
    // Null when the layer cannot initialise.
    static ReplaceToLocalPartyScene* create();
    bool init() override;
    void replaceToParty(float dt = 0);
};
