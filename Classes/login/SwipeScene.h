// The channel splash: the channel platform's logo for two seconds, then the logo scene.
#pragma once

#include "engine/scene/Scene.h"

class SwipeScene : public engine::Scene {
public:
    static SwipeScene* create();

    bool init() override;
    // Replaces the running scene with the logo scene.
    void replaceOtherScene();
};
