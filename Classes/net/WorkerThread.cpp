// Detached worker threads of downloads and unpacking.
#include "net/WorkerThread.h"

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace {
// Runs bodies on detached threads and counts those unfinished. A start first asks the optional
// gate, under the mutex; the atomic counter needs no lock.
std::mutex g_mutex;
WorkerThread::StartGate g_gate;
std::atomic<int> g_running{0};
}  // namespace

bool WorkerThread::startDetached(std::function<void()> body) {
    bool allowed = true;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The gate runs with g_mutex held, so it must not call setStartGateForTests().
        if (g_gate) allowed = g_gate();
    }
    try {
        if (!allowed) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        // Raised before the thread exists, so a quick body cannot lower it first.
        ++g_running;
        std::thread([body = std::move(body)] {
            body();
            --g_running;
        }).detach();
        return true;
    } catch (const std::system_error&) {
        // A refused start never raised the counter.
        if (allowed) --g_running;
        engine::log(engine::LogLevel::Error, "create thread error");
        return false;
    }
}

int WorkerThread::running() { return g_running.load(); }

void WorkerThread::setStartGateForTests(StartGate gate) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_gate = std::move(gate);
}
