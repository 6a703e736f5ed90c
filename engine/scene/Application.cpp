// Application base: one instance per process.
#include "engine/scene/Application.h"

namespace engine {
namespace {
// Tracks the most recently constructed application and turns the launch result into a
// process-style exit code.
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    // An older application being destroyed must not clear a newer one's registration.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setAnimationInterval(double interval) { Director::getInstance()->setAnimationInterval(interval); }

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace engine
