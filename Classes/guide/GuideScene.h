// The new-player guide's opening scene: a picture under the welcome pages of step 1.
#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
}

// Made only by the login handler for a player starting the guide (as the game stands, none). Main thread only.
class GuideScene : public engine::Scene, public engine::KeypadDelegate {
public:
    static constexpr const char* kPicture = "bg.jpg";
    static constexpr const char* kQuitText = "是否退出Lumivane？";

    static GuideScene* create();
    // The picture at the window's centre, then step 1 of the guide.
    void onEnter() override;
    // The old warning box asks whether to quit.
    void keyBackClicked() override;

    engine::Sprite* getBackground() const { return m_background; }

private:
    engine::Sprite* m_background = nullptr;  // a child
};
