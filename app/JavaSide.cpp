// What the desktop Java side answers: the replies a phone would give, from its own thread, a little later.
#include "JavaSide.h"

#include <charconv>

#include "HostTrace.h"
#include "platform/NativeCallbacks.h"

namespace {
// The phone answers asynchronously; a short delay keeps that visible in the trace.
constexpr double kAnswerDelay = 0.2;
// A streamed song "plays" this long before the Java side reports its end.
constexpr double kStreamedSongSeconds = 30.0;
}  // namespace

void JavaSide::onMessage(const platform::PlatformMessage& m) {
    if (m_channel.onMessage(m)) return;
    const std::string& name = m.name;
    if (name == "getSystemVersion") {
        m_thread.later(kAnswerDelay, [] { platform::onSystemVersion(19); });
    } else if (name == "location") {
        m_thread.later(kAnswerDelay, [] {
            platform::onLocationUpdate(116.3, 39.9);
            platform::onLocationServiceState(1);
        });
    } else if (name == "authorize") {
        int code = 0;
        auto [end, ec] = std::from_chars(m.text.data(), m.text.data() + m.text.size(), code);
        if (ec != std::errc() || end != m.text.data() + m.text.size()) {
            HostTrace::get().line("java", "authorize with a service code that is not a number; no answer");
            return;
        }
        m_thread.later(kAnswerDelay, [code] { platform::onShareAuthorized(true, code); });
    } else if (name == "replace_icon") {
        // No picture chooser on a desktop: the player "cancels", which the game must handle anyway.
        m_thread.later(kAnswerDelay, [] { platform::onPictureReplaced(false); });
    } else if (name == "netPlay") {
        m_thread.withdraw("song");
        m_thread.later(kStreamedSongSeconds, [] { platform::onMusicPlaybackFinished(); }, "song");
    } else if (name == "netMusicStop") {
        m_thread.withdraw("song");
    }
    // Every other message ("vibrate", "drinkTime", "mapTouches", "micRecord", ...) has no answer.
}

void JavaSide::pump(double now) {
    m_thread.pump(now);
    m_channel.pump(now);
}
