// Headless audio engine: background music and sound effects, with every call and the resulting state recorded.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Stops everything and destroys the instance; the next getInstance starts afresh (tests, the host's exit).
    static void end();

    // Background music: one file at a time. Without a player there is no end of file, so music stays
    // "playing" until it is stopped, looped or not.
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return !m_music.empty() && !m_musicPaused; }
    bool willPlayBackgroundMusic() const { return true; }
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    // Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);

    // Effects: ids start at 1 and are never reused within a run; 0 means nothing was played.
    // A looped effect plays until stopped; a one-shot effect has no length here and ends at once.
    unsigned int playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    void preloadEffect(const std::string& file);
    // Drops the loaded data, so the next play reads the file anew; a looped effect of that file stops.
    void unloadEffect(const std::string& file);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    // State for tests and the host.
    struct PlayingEffect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    const std::string& currentMusic() const { return m_music; }  // empty when stopped
    bool isMusicLooping() const { return m_musicLoop; }
    bool isMusicPaused() const { return m_musicPaused; }
    // Looped effects still playing (or paused), by id.
    const std::map<unsigned int, PlayingEffect>& playingEffects() const { return m_effects; }
    bool isEffectLoaded(const std::string& file) const { return m_loaded.count(file) != 0; }
    // One line per call, e.g. "playBackgroundMusic gmusic1.mp3 loop", "playEffect 3 coins.mp3"; the newest
    // kRecentRecordLimit calls (engine/core/RecentRecord.h), oldest first.
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    AudioEngine() = default;
    void record(std::string line);

    std::string m_music;
    bool m_musicLoop = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned int m_nextEffectId = 1;
    std::map<unsigned int, PlayingEffect> m_effects;
    std::set<std::string> m_loaded;
    std::vector<std::string> m_calls;
};

}  // namespace engine
