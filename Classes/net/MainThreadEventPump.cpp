// The game's one worker-to-main event pump: drained every 0.04 s, it hands events to the version-check scene.
#include "net/MainThreadEventPump.h"

#include <cstdio>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"

namespace {
// The thread of the first call, the main thread at launch: only it touches the scheduler.
std::thread::id g_ownerThread;
}  // namespace

MainThreadEventPump* MainThreadEventPump::get_instance() {
    static MainThreadEventPump* instance = [] {
        g_ownerThread = std::this_thread::get_id();
        return new MainThreadEventPump();
    }();
    if (!instance) {
        char text[512];
        std::snprintf(text, sizeof text, "%s function:%s line:%d", __FILE__, "get_instance", __LINE__);
        engine::messageBox(text, "Assert error");
        return nullptr;
    }
    if (std::this_thread::get_id() == g_ownerThread) instance->keepScheduled();
    return instance;
}

void MainThreadEventPump::keepScheduled() {
    // Scheduled for the whole run; a director reset (between tests) drops timers, so check each time.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    auto selector = schedule_selector(MainThreadEventPump::scheduleSelectorUpdate);
    if (!scheduler->isScheduled(selector, this)) scheduler->scheduleSelector(selector, this, kDrainInterval, false);
}

void MainThreadEventPump::scheduleSelectorUpdate(float dt) { SimpleAsyncEventPump::scheduleSelectorUpdate(dt); }

void MainThreadEventPump::ProcessEventObject(SimpleEventObject* event) {
    if (m_scene) m_scene->ProcessEventObject(event);
}

void MainThreadEventPump::clear_current_check_version_scene(Receiver* scene) {
    if (m_scene == scene) m_scene = nullptr;
}
