// The version-file update scene, told of the update threads through the main-thread pump.
#pragma once

#include "engine/scene/Layer.h"
#include "net/MainThreadEventPump.h"

namespace engine {
class Scene;
}

class NewCheckVersionScene : public engine::Layer, public MainThreadEventPump::Receiver {
public:
    NewCheckVersionScene();
    ~NewCheckVersionScene() override;
    static NewCheckVersionScene* create();

    // A new scene holding a new update scene in the mode: true checks and updates the resources,
    // false only refreshes the addresses and the configuration.
    static engine::Scene* scene(bool mode);
    void set_mode(bool mode) { m_mode = mode; }
    bool getMode() const { return m_mode; }

    // Each event the update threads pushed, on the main thread.
    void ProcessEventObject(SimpleEventObject* event) override;
    // While on screen: its own retry boxes' answers.
    void onEnter() override;
    void onExit() override;
    // "CHECK_VERSION_RETRY_OK": the scene starts again in its mode.
    void on_retry_confirm_ok(engine::Ref* object);
    // "CHECK_VERSION_RETRY_CANCEL": the program ends.
    void on_retry_confirm_cancel(engine::Ref* object);
    // Reads the configuration and, when it loaded, goes to the loading scene of the login.
    void on_to_login_scene();
    // Copies the server, configuration, update and asset addresses of "version.json" into the hub.
    void on_version_file_download_finished();

private:
    bool m_mode = true;
};
