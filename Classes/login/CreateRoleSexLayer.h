// The older role creation scene: sex, head picture and nickname of a new player.
#pragma once

namespace engine {
class Scene;
}

// Only the scene that the older login layers replace the running one with: a new scene with an empty layer
// into which "rwcj.ccbi" is read. The form itself (sex, sixteen heads, nickname, "setInfo") waits for the
// role creation scene to be built.
class CreateRoleSexLayer {
public:
    static constexpr const char* kLayoutFile = "rwcj.ccbi";
    static constexpr const char* kClassName = "CreateRoleSexLayer";
    static engine::Scene* scene();
};
