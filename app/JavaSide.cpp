// What the desktop Java side answers: the replies a phone would give, from its own thread, a little later.
#include "JavaSide.h"

#include <algorithm>
#include <charconv>

#include "HostTrace.h"
#include "platform/NativeCallbacks.h"

namespace {
// The phone answers asynchronously; a short delay keeps that visible in the trace.
constexpr double kAnswerDelay = 0.2;
// A streamed song "plays" this long before the Java side reports its end.
constexpr double kStreamedSongSeconds = 30.0;
}  // namespace

JavaSide::JavaSide() : m_thread([this] { run(); }) {}

JavaSide::~JavaSide() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void JavaSide::answerLater(double delay, std::string tag, std::function<void()> answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back({m_now + delay, std::move(tag), std::move(answer)});
}

void JavaSide::onMessage(const platform::PlatformMessage& m) {
    const std::string& name = m.name;
    if (name == "getSystemVersion") {
        answerLater(kAnswerDelay, {}, [] { platform::onSystemVersion(19); });
    } else if (name == "location") {
        answerLater(kAnswerDelay, {}, [] {
            platform::onLocationUpdate(116.3, 39.9);
            platform::onLocationServiceState(1);
        });
    } else if (name == "serviceInit") {
        answerLater(kAnswerDelay, {}, [] { platform::onChannelInitResult(true); });
    } else if (name == "serviceLogin") {
        answerLater(kAnswerDelay, {}, [] { platform::onChannelLoginResult(true); });
    } else if (name == "serviceRegister") {
        answerLater(kAnswerDelay, {}, [] { platform::onChannelRegisterResult(true); });
    } else if (name == "serviceSID") {
        answerLater(kAnswerDelay, {}, [] { platform::onChannelSessionId("desktop-session"); });
    } else if (name == "serviceLogout") {
        answerLater(kAnswerDelay, {}, [] { platform::onChannelLogoutResult(true); });
    } else if (name == "authorize") {
        int code = 0;
        auto [end, ec] = std::from_chars(m.text.data(), m.text.data() + m.text.size(), code);
        if (ec != std::errc() || end != m.text.data() + m.text.size()) {
            HostTrace::get().line("java", "authorize with a service code that is not a number; no answer");
            return;
        }
        answerLater(kAnswerDelay, {}, [code] { platform::onShareAuthorized(true, code); });
    } else if (name == "replace_icon") {
        // No picture chooser on a desktop: the player "cancels", which the game must handle anyway.
        answerLater(kAnswerDelay, {}, [] { platform::onPictureReplaced(false); });
    } else if (name == "netPlay") {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::erase_if(m_pending, [](const Pending& p) { return p.tag == "song"; });
        }
        answerLater(kStreamedSongSeconds, "song", [] { platform::onMusicPlaybackFinished(); });
    } else if (name == "netMusicStop") {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::erase_if(m_pending, [](const Pending& p) { return p.tag == "song"; });
    }
    // Every other message ("vibrate", "drinkTime", "mapTouches", "micRecord", "dreskpay", ...) has no answer.
}

void JavaSide::pump(double now) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_now = now;
        // Stable, so answers due at the same time keep the order in which they were asked for.
        auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                         [now](const Pending& p) { return p.due <= now; });
        for (auto it = m_pending.begin(); it != due; ++it) m_ready.push_back(std::move(it->answer));
        m_pending.erase(m_pending.begin(), due);
        if (m_ready.empty()) return;
    }
    m_wake.notify_all();
    // The frame waits for the Java thread, so a fast run sees the answers at the same frames as a real-time one.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_ready.empty() && !m_busy); });
}

void JavaSide::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_ready.empty(); });
        if (m_stopping) return;
        auto answer = std::move(m_ready.front());
        m_ready.pop_front();
        m_busy = true;
        lock.unlock();
        answer();  // a native callback: it only queues work for the main thread
        lock.lock();
        m_busy = false;
        if (m_ready.empty()) m_idle.notify_all();
    }
}
