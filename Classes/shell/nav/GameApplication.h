// The application delegate: the launch (resolution, resource packs, first scene), background and foreground.
#pragma once

#include "engine/scene/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    // Ends the audio engine.
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, pauses the music and tells the channel platform.
    void applicationDidEnterBackground() override;
    // Starts the frame loop and resumes the music.
    void applicationWillEnterForeground() override;

private:
    void chooseResolution();
    void runFirstScene();
};
