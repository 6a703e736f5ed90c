// The gate-connect layer: sends the gate request when "startProgress" is posted.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class ProgressBarScene : public engine::Layer {
public:
    ProgressBarScene();
    ~ProgressBarScene() override;

    // A new scene holding a new gate-connect layer, autoreleased, ready to run as the first scene.
    static engine::Scene* create();
    // The same: the gate-connect scene that replaces the running one on the way back to the gate.
    static engine::Scene* scene();
    bool init() override;
    // "startProgress": sends the gate request; the object is ignored.
    void start(engine::Ref* object);
};
