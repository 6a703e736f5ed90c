// The loading tip box; its hub openers have no caller, so nothing on the live road opens it.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class LoadingToScene : public BaseWin, public engine::AnimationManagerDelegate, public engine::NodeLoaderListener {
public:
    // The label that shows the tip.
    static constexpr int kTipTag = 100;

    static LoadingToScene* create();
    // Takes touches one by one at priority 1 and claims each, so nothing under the box reacts.
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Shows a random tip of the configuration ("" when there is none) in the tag-100 label.
    void onEnter() override;

    void completedAnimationSequenceNamed(const char* name) override;
};

class LoadingToSceneLoader : public engine::ClassLoader<LoadingToSceneLoader, LoadingToScene, engine::LayerLoader> {};
