// The channel-1 login and registration form.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LoginCCBLayer : public engine::Layer {
public:
    static LoginCCBLayer* create();
    // A new scene holding the layer.
    static engine::Scene* scene();
};
