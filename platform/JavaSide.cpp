// What the desktop Java side answers: the replies a phone would give, from its own thread, a little later.
#include "platform/JavaSide.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/NativeCallbacks.h"

namespace platform {

namespace {

// A plain file name: no folder, no parent, nothing a shell or a path would read differently.
bool isPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// A 1 x 1 opaque PNG: what the player "chose".
constexpr unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00,
    0x63, 0x24, 0x55, 0xd3, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

// AMR-NB: the file magic, then 20 ms frames of 12.2 kbit/s (a mode byte and 31 bytes of silence).
constexpr char kAmrMagic[] = "#!AMR\n";
constexpr double kAmrFrameSeconds = 0.02;
constexpr std::size_t kAmrFrameBytes = 32;
constexpr std::size_t kAmrMaxFrames = 3000;  // a minute

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The game looks the picture or recording up by name next.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    return static_cast<bool>(out);
}

}  // namespace

JavaSide::JavaSide(std::string writableFolder) : m_folder(std::move(writableFolder)) {
    if (!m_folder.empty() && m_folder.back() != '/') m_folder += '/';
}

JavaSide::~JavaSide() {
    bool listening = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        listening = m_listening;
    }
    if (listening) setMessageObserver(nullptr);
}

void JavaSide::listen() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listening = true;
    }
    setMessageObserver([this](const PlatformMessage& m) { onMessage(m); });
}

void JavaSide::queuePictureAnswers(std::vector<ChannelAnswer> answers) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictureAnswers.insert(m_pictureAnswers.end(), answers.begin(), answers.end());
}

void JavaSide::onMessage(const PlatformMessage& m) {
    if (m_channel.onMessage(m)) return;
    const std::string& name = m.name;
    if (name == "getSystemVersion") {
        m_thread.later(kAnswerDelay, [] { onSystemVersion(19); });
    } else if (name == "location") {
        m_thread.later(kAnswerDelay, [] {
            onLocationUpdate(116.3, 39.9);
            onLocationServiceState(1);
        });
    } else if (name == "authorize") {
        int code = 0;
        auto [end, ec] = std::from_chars(m.text.data(), m.text.data() + m.text.size(), code);
        if (ec != std::errc() || end != m.text.data() + m.text.size()) {
            engine::log(engine::LogLevel::Warn,
                        "java side: authorize with a service code that is not a number; no answer");
            return;
        }
        m_thread.later(kAnswerDelay, [code] { onShareAuthorized(true, code); });
    } else if (name == "replace_icon") {
        ChannelAnswer how{ChannelAnswer::Outcome::Cancel, kAnswerDelay};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_pictureAnswers.empty()) {
                how = m_pictureAnswers.front();
                m_pictureAnswers.pop_front();
            }
        }
        // No picture chooser on a desktop: the player "cancels" unless a success is queued, which the
        // game must handle anyway; a failure is reported the same way.
        const std::string requested = m.text;
        const bool wanted = how.outcome == ChannelAnswer::Outcome::Success;
        m_thread.later(how.delay, [this, requested, wanted] { onPictureReplaced(wanted && writePicture(requested)); });
    } else if (name == "micRecord") {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_recording = isPlainFileName(m.text) ? m.text : std::string("speech");
        m_recordingSince = m_thread.now();
    } else if (name == "micStop") {
        endRecording();
    } else if (name == "netPlay") {
        m_thread.withdraw("song");
        m_thread.later(
            kStreamedSongSeconds, [] { onMusicPlaybackFinished(); }, "song");
    } else if (name == "netMusicStop") {
        m_thread.withdraw("song");
    }
    // Every other message ("vibrate", "drinkTime", "mapTouches", ...) has no answer.
}

void JavaSide::endRecording() {
    std::string name;
    double seconds = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        name = std::exchange(m_recording, std::string());
        seconds = m_thread.now() - m_recordingSince;
    }
    if (name.empty()) return;  // a stop without a recording leaves what is there
    // Written before "micStop" returns: the game reads the file right after it stopped the recorder.
    const std::size_t frames = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::llround(std::max(0.0, seconds) / kAmrFrameSeconds)), 1, kAmrMaxFrames);
    std::string bytes(kAmrMagic);
    for (std::size_t i = 0; i < frames; ++i) {
        bytes += static_cast<char>(0x3c);
        bytes.append(kAmrFrameBytes - 1, '\0');
    }
    if (!writeFile(m_folder + name + ".amr", bytes))
        engine::logText(engine::LogLevel::Warn, "java side: cannot write the recording " + m_folder + name + ".amr");
}

bool JavaSide::writePicture(const std::string& requested) const {
    // "/FILE": a slash and a plain file name in the writable folder.
    if (requested.size() < 2 || requested.front() != '/' || !isPlainFileName(requested.substr(1))) {
        engine::logText(engine::LogLevel::Warn, "java side: replace_icon asks for no plain file name; cancelled");
        return false;
    }
    const std::string path = m_folder + requested.substr(1);
    if (writeFile(path, std::string(reinterpret_cast<const char*>(kPicture), sizeof kPicture))) return true;
    engine::logText(engine::LogLevel::Warn, "java side: cannot write the picture " + path);
    return false;
}

void JavaSide::pump(double now) {
    m_thread.pump(now);
    m_channel.pump(now);
}

}  // namespace platform
