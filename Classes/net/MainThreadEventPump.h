// The game's one worker-to-main event pump: drained every 0.04 s, it hands events to the version-check scene.
#pragma once

#include "engine/core/Ref.h"
#include "net/SimpleAsyncEventPump.h"

// The engine object comes first so that the scheduler's selector reaches the drain without adjusting
// its target (sanitizers check the object a member call lands on).
class MainThreadEventPump : public engine::Ref, public SimpleAsyncEventPump {
public:
    // What the version-check scene implements to receive the drained events on the main thread.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void ProcessEventObject(SimpleEventObject* event) = 0;
    };

    static constexpr float kDrainInterval = 0.04f;

    // Creates the pump on first call and keeps its drain scheduled on the director's scheduler. The
    // first call comes from the launch on the main thread; later calls from workers only return the pump.
    static MainThreadEventPump* get_instance();

    void scheduleSelectorUpdate(float dt) override;
    // Hands the event to the registered scene; drops it when none is registered.
    void ProcessEventObject(SimpleEventObject* event) override;

    // Main thread only.
    void set_check_version_scene(Receiver* scene) { m_scene = scene; }
    // Unregisters the scene only if it is the registered one.
    void clear_current_check_version_scene(Receiver* scene);
    Receiver* get_check_version_scene() const { return m_scene; }

private:
    MainThreadEventPump() = default;
    void keepScheduled();

    Receiver* m_scene = nullptr;
};
