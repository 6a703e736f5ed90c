// The Java side's thread: due answers leave the owner's frame for this thread, which gives them in order.
#include "platform/JavaThread.h"

#include <algorithm>

namespace platform {
namespace {
constexpr double kTolerance = 1e-6;
}  // namespace

JavaThread::JavaThread() : m_thread([this] { run(); }) {}

JavaThread::~JavaThread() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_idle.notify_all();
    m_thread.join();
}

void JavaThread::later(double delay, std::function<void()> answer, std::string tag) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back({m_now + std::max(0.0, delay), std::move(tag), std::move(answer)});
}

void JavaThread::withdraw(const std::string& tag) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_pending, [&tag](const Pending& p) { return p.tag == tag; });
}

double JavaThread::now() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

std::size_t JavaThread::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

void JavaThread::pump(double now) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_now = now;
        // Stable, so answers due at the same time keep the order in which they were asked for. Clocks made
        // of summed frame times drift by rounding; the tolerance keeps an answer at the frame it is due.
        auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                         [now](const Pending& p) { return p.due <= now + kTolerance; });
        for (auto it = m_pending.begin(); it != due; ++it) m_ready.push_back(std::move(it->answer));
        m_pending.erase(m_pending.begin(), due);
        if (m_ready.empty()) return;
    }
    m_wake.notify_all();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_ready.empty() && !m_busy); });
}

void JavaThread::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_ready.empty(); });
        if (m_stopping) return;
        auto answer = std::move(m_ready.front());
        m_ready.pop_front();
        m_busy = true;
        lock.unlock();
        answer();
        lock.lock();
        m_busy = false;
        if (m_ready.empty()) m_idle.notify_all();
    }
}

}  // namespace platform
