// The club scene: a club shown with its map, the player's own or a visited friend's.
#pragma once

#include "engine/scene/Scene.h"

class SecretaryMessage;

class GameScene : public engine::Scene {
public:
    GameScene();
    ~GameScene() override;
    static GameScene* create();
    // The club scene the loading layer hands over to.
    static GameScene* playNewGame();

    // The secretary hint window shown over the club; null when none is shown. Not retained: the window
    // clears the slot when it goes.
    SecretaryMessage* secretaryMessage = nullptr;
};
