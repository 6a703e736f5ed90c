// The club scene: a club shown with its map, the player's own or a visited friend's.
#include "club/GameScene.h"

#include "shell/hub/Global.h"

GameScene::GameScene() { Global::instance()->gameScene = this; }

GameScene::~GameScene() {
    // The item layer lives in this scene and goes with it.
    Global::instance()->itemObjectLayer = nullptr;
    Global::clearEntry(Global::instance()->gameScene, this);
}

GameScene* GameScene::create() { return engine::createAutoreleased<GameScene>(); }

GameScene* GameScene::playNewGame() { return create(); }
