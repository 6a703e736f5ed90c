// The headless audio engine's state changes; nothing is played, everything is recorded.
#include "engine/io/AudioEngine.h"

#include <algorithm>

#include "engine/core/RecentRecord.h"

namespace engine {
namespace {

// Keeps the state a sound player would have without playing anything: the current music with its
// loop and pause flags, two volumes, the looped effects by id and the set of loaded files. Calls
// that act on the single instance append a line to a bounded record and update that state, which
// the getters read back. The instance is made on first use and lasts until end(); nothing here
// locks, so callers have to stay on one thread.
AudioEngine*& instance() {
    static AudioEngine* a = nullptr;
    return a;
}

// Brings any input into 0..1: -0.5 gives 0, 0.3 stays as it is, 1.7 gives 1.
float clampVolume(float v) {
    // NaN counts as silence rather than poisoning later comparisons.
    if (!(v > 0.0f)) return 0.0f;
    return std::min(v, 1.0f);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!instance()) instance() = new AudioEngine();
    return instance();
}

// Deleting null does nothing, so a second call is harmless; pointers taken from getInstance()
// before are invalid afterwards.
void AudioEngine::end() {
    delete instance();
    instance() = nullptr;
}

void AudioEngine::record(std::string line) { appendRecent(m_calls, std::move(line)); }

void AudioEngine::preloadBackgroundMusic(const std::string& file) { record("preloadBackgroundMusic " + file); }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic " + file + (loop ? " loop" : ""));
    m_music = file;
    m_musicLoop = loop;
    m_musicPaused = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    // releaseData changes only the recorded line; the state is cleared the same way in both cases.
    record(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    m_music.clear();
    m_musicLoop = false;
    m_musicPaused = false;
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // With no music the flag stays false, so a set pause flag implies that there is a current
    // file.
    if (!m_music.empty()) m_musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    m_musicPaused = false;
}

void AudioEngine::rewindBackgroundMusic() { record("rewindBackgroundMusic"); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    record("setBackgroundMusicVolume");
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop) {
    unsigned int id = m_nextEffectId++;
    record("playEffect " + std::to_string(id) + " " + file + (loop ? " loop" : ""));
    m_loaded.insert(file);
    // A one-shot gets an id but no entry: if id 1 is a one-shot and id 2 loops, only 2 is listed,
    // and stopping or pausing 1 is recorded but changes no effect.
    if (loop) m_effects[id] = PlayingEffect{file, true, false};
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    record("stopEffect " + std::to_string(id));
    m_effects.erase(id);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    m_effects.clear();
}

void AudioEngine::pauseEffect(unsigned int id) {
    record("pauseEffect " + std::to_string(id));
    auto it = m_effects.find(id);
    if (it != m_effects.end()) it->second.paused = true;
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, e] : m_effects) e.paused = true;
}

void AudioEngine::resumeEffect(unsigned int id) {
    record("resumeEffect " + std::to_string(id));
    auto it = m_effects.find(id);
    if (it != m_effects.end()) it->second.paused = false;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, e] : m_effects) e.paused = false;
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect " + file);
    m_loaded.insert(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect " + file);
    m_loaded.erase(file);
    // Matches by file name, so several loops of the same file all go, paused or not.
    std::erase_if(m_effects, [&](const auto& entry) { return entry.second.file == file; });
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    record("setEffectsVolume");
}

}  // namespace engine
