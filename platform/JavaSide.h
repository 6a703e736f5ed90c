// The desktop stand-in for the Android Java side: answers platform messages through the native callbacks.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ChannelPlatform.h"
#include "platform/JavaThread.h"
#include "platform/PlatformChannel.h"

namespace platform {

// What a phone's Java side does with the game's messages, on the desktop: the channel platform's messages go
// to the scripted ChannelPlatform; "getSystemVersion", "location", "authorize" and the streamed music are
// answered a moment later; "micRecord" NAME ... "micStop" leaves a short voice file NAME.amr ("speech.amr")
// in the writable folder; "replace_icon" "/FILE" is cancelled unless an answer is queued, and a queued
// success writes a small picture as FILE in the writable folder before it reports the replacement.
// The host and the tests use this one class.
class JavaSide {
public:
    // writableFolder: where recordings and pictures go (the engine's writable path, ending in '/').
    explicit JavaSide(std::string writableFolder);
    ~JavaSide();
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    // Hears every platform message itself (the channel's observer); tests use this, the host forwards to
    // onMessage() from its own observer instead.
    void listen();
    // Called for every platform message (on the sender's thread); schedules the answer, if any.
    void onMessage(const PlatformMessage& message);
    // Called by the frame loop with the host time: due answers are given on the Java threads before it returns.
    void pump(double now);

    ChannelPlatform& channel() { return m_channel; }
    // Answers for the next "replace_icon" messages, one each; without one the player cancels.
    void queuePictureAnswers(std::vector<ChannelAnswer> answers);

    static constexpr double kAnswerDelay = 0.2;
    // A streamed song "plays" this long before the Java side reports its end.
    static constexpr double kStreamedSongSeconds = 30.0;

private:
    void endRecording();
    // Writes the picture for "replace_icon" text; false when the name is no plain file name or the write failed.
    bool writePicture(const std::string& requested) const;

    std::string m_folder;
    ChannelPlatform m_channel;
    mutable std::mutex m_mutex;
    std::deque<ChannelAnswer> m_pictureAnswers;
    std::string m_recording;  // the name being recorded; empty when none
    double m_recordingSince = 0;
    bool m_listening = false;
    JavaThread m_thread;  // the device services' answers; last, so it is joined first
};

}  // namespace platform
