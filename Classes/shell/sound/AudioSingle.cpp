// Songs of the club list through the audio engine, streamed songs and recording through the Java side.
#include "shell/sound/AudioSingle.h"

#include "club/Music.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "net/FileUtil.h"
#include "platform/PlatformChannel.h"
#include "shell/sound/AudioPlayer.h"
#include "shell/sound/CFRecorder.h"

AudioSingle::AudioSingle() { init(); }

AudioSingle::~AudioSingle() = default;

void AudioSingle::init() {
    m_player = AudioPlayer::createAudioPlayer();
    m_recorder = std::make_unique<CFRecorder>();
    m_recorder->initRecorder();
}

void AudioSingle::setAudioList(engine::Array* songs) { m_songs.reset(songs); }

void AudioSingle::play(int index) {
    if (!m_songs || m_songs->empty() || index == m_current) return;
    if (index < 0 || static_cast<unsigned int>(index) >= m_songs->count()) return;
    auto* song = dynamic_cast<Music*>(m_songs->objectAtIndex(static_cast<unsigned int>(index)));
    // The code comes from the configuration tables and becomes a file name.
    if (!song || !FileUtil::isSafeFileName(song->code)) return;
    m_current = index;
    m_lastRequested = index;
    engine::AudioEngine::getInstance()->playBackgroundMusic(song->code + ".mp3", false);
}

void AudioSingle::playNext() {
    if (!m_songs || m_songs->empty()) return;
    const int count = static_cast<int>(m_songs->count());
    // From the idle mark this is (999 + 1) modulo the count; from -1 the first song.
    play(((m_current + 1) % count + count) % count);
}

void AudioSingle::playFoward() {
    if (!m_songs || m_songs->empty()) return;
    const int count = static_cast<int>(m_songs->count());
    int index = m_current - 1;
    // Below the first song wraps to the last; an index past the end (the idle mark, or a shorter list
    // set since) is brought into the list the way playNext does.
    index = index < 0 ? count - 1 : index % count;
    play(index);
}

void AudioSingle::playMusic(Music* music) {
    if (!music) return;
    stopPartyBackgroundMusic();
    sendPlatformMessage("netPlay", music->source);
}

void AudioSingle::stopMusic() {
    if (m_player) m_player->stop();
    m_current = -1;
    sendPlatformMessage("netMusicStop");
}

void AudioSingle::playPartyBackgroundMusic() {
    engine::AudioEngine::getInstance()->playBackgroundMusic("gmusic1.mp3", true);
}

void AudioSingle::stopPartyBackgroundMusic() { engine::AudioEngine::getInstance()->stopBackgroundMusic(); }

void AudioSingle::record() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(files->getWritablePath() + "record.aac");
}

void AudioSingle::initRecord() {
    m_recorder->initRecorderPah("record");
    m_recorder->record();
}

void AudioSingle::speechRecord() {
    m_recorder->initRecorderPah("speech");
    m_recorder->record();
}

void AudioSingle::stopRecord() { m_recorder->stoprecord(); }

void AudioSingle::speechStopRecord() { m_recorder->stopspeech(); }

std::string AudioSingle::amrToWav(const std::string& path) { return m_recorder->amrToWav(path); }

void AudioSingle::playReBackRecord() {
    const std::string path = m_recorder->playRecord();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The file is rewritten for every voice message received: drop what the engine loaded before.
    audio->unloadEffect(path);
    audio->playEffect(path, false);
}
