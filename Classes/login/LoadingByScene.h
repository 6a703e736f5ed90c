// The loading layer between the login side, the club and the party rooms.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LoadingByScene : public engine::Layer {
public:
    // A new layer for the destination mode, autoreleased.
    static LoadingByScene* create(int mode);

    // Destinations: 0 the login window, 1 the club, 2 a party room, 3 the guide's scripted party.
    static constexpr int kLogin = 0;
    static constexpr int kClub = 1;
    static constexpr int kParty = 2;
    static constexpr int kGuideParty = 3;

    // A new scene holding a loading layer for the destination.
    static engine::Scene* scene(int mode);
    bool init(int mode);
    int getMode() const { return m_mode; }

private:
    int m_mode = 0;
};
