// The platform music-queue player; this platform has none, so there is never an instance to drive.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Array;
}

class AudioPlayer : public engine::Ref {
public:
    // None on this platform: callers keep a null player and their calls on it are skipped.
    static AudioPlayer* createAudioPlayer() { return nullptr; }

    bool init() { return true; }
    void setAudioQueueItems(engine::Array* /*songs*/) {}
    void setBendiAudioQueueItems(engine::Array* /*songs*/) {}
    void play() {}
    void pause() {}
    void stop() {}
    void next() {}
};
