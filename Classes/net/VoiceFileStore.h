// The voice messages one party room received, on disk: the newest few kept, all removed when the room goes.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

// A busy or hostile room must not fill the writable folder: past kKept files the oldest one is removed,
// and the room's going removes the rest. kKept is as many lines as the chat history shows, so every voice
// line still on screen can be played.
class VoiceFileStore {
public:
    static constexpr std::size_t kKept = 99;

    VoiceFileStore() = default;
    ~VoiceFileStore() { removeAll(); }
    VoiceFileStore(const VoiceFileStore&) = delete;
    VoiceFileStore& operator=(const VoiceFileStore&) = delete;

    // Writes the audio as the whole of path; false when it could not be written (nothing is kept then).
    bool write(const std::string& path, const char* data, std::size_t length);
    void removeAll();
    std::size_t count() const { return m_paths.size(); }

private:
    std::deque<std::string> m_paths;  // oldest first
};
