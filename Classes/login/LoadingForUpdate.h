// The update panel of the login window: resource pack download and unpacking progress.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class LoadingForUpdate : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static LoadingForUpdate* create();

    // Scheduled update: when the resource update reports completion, reads the configuration and plays
    // "UpdateComplete Timeline".
    void updateTest(float dt);

    void completedAnimationSequenceNamed(const char* name) override;
};

class LoadingForUpdateLoader
    : public engine::ClassLoader<LoadingForUpdateLoader, LoadingForUpdate, engine::LayerLoader> {};
