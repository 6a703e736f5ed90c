// The application object the platform drives: launch, background and foreground.
#pragma once

#include <string>

#include "engine/scene/Director.h"

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    // The one application of the process, or null before one is made.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    virtual void setAnimationInterval(double interval);
    virtual std::string getCurrentLanguage() const { return "chinese"; }
    // The platform the process runs on; settable so the device branches of the launch can be taken.
    virtual TargetPlatform getTargetPlatform() const { return s_platform; }
    static void setTargetPlatform(TargetPlatform platform) { s_platform = platform; }

    // Runs the launch; the platform's frame loop then steps the director.
    int run();

private:
    static inline TargetPlatform s_platform = TargetPlatform::Android;
};

}  // namespace engine
