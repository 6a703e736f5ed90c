// The gate-connect layer: sends the gate request when "startProgress" is posted.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

class ProgressBarScene : public engine::Layer {
public:
    ProgressBarScene();
    ~ProgressBarScene() override;
    static ProgressBarScene* create();

    // A new scene holding a new gate-connect layer.
    static engine::Scene* scene();
    bool init() override;
    // "startProgress": sends the gate request; the object is ignored.
    void start(engine::Ref* object);
};
