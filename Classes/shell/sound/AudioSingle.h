// The one entry point for club songs, streamed party songs, the party room's music and voice recording.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class AudioPlayer;
class CFRecorder;
class Music;

class AudioSingle : public Singleton<AudioSingle> {
public:
    static constexpr int kIdle = 999;  // no song of the list has played yet

    AudioSingle();
    ~AudioSingle();
    AudioSingle(const AudioSingle&) = delete;
    AudioSingle& operator=(const AudioSingle&) = delete;

    static AudioSingle* share() { return instance(); }
    // Asks for the platform queue player (none here) and makes the recorder; the constructor runs it.
    void init();

    // The club's song list (Music records), retained; null clears it.
    void setAudioList(engine::Array* songs);
    engine::Array* getAudioList() const { return m_songs.get(); }

    // Plays song index of the list as background music, once, unless that song is the current one. An
    // index outside the list, an entry that is not a song or a song code unfit as a file name plays nothing.
    void play(int index);
    // The song after the current one, wrapping to the first.
    void playNext();
    // The song before the current one; from the first song, or after stopMusic, the last.
    void playFoward();
    int currentIndex() const { return m_current; }
    int lastRequestedIndex() const { return m_lastRequested; }

    // Streams a song through the Java side ("netPlay" with its address) after stopping the room's music.
    void playMusic(Music* music);
    // Stops the stream ("netMusicStop"); any song of the list may play again afterwards.
    void stopMusic();

    void playPartyBackgroundMusic();
    void stopPartyBackgroundMusic();

    // Removes the own recording "record.aac" of the writable folder before a new one is made.
    void record();
    void initRecord();    // records under "record"
    void speechRecord();  // records under "speech", the party voice chat
    void stopRecord();
    void speechStopRecord();
    std::string amrToWav(const std::string& path);
    // Plays the received voice file, read anew each time.
    void playReBackRecord();

    CFRecorder* recorder() const { return m_recorder.get(); }

private:
    AudioPlayer* m_player = nullptr;
    engine::RefPtr<engine::Array> m_songs;
    std::unique_ptr<CFRecorder> m_recorder;
    int m_current = kIdle;
    int m_lastRequested = kIdle;
};
