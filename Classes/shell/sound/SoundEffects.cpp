// The numbered sound effects through the audio engine, gated by the hub's sound switch.
#include "shell/sound/SoundEffects.h"

#include "engine/io/AudioEngine.h"
#include "shell/hub/Global.h"

// Keeps the effect files in one table that both preloading and playing read. A file's position is
// its effect number, so reordering the table changes what existing callers hear, and new files
// belong at the end.
const std::array<const char*, 13>& SoundEffects::files() {
    static const std::array<const char*, 13> names = {
        "banjia.mp3",   "hedaocai.mp3", "huanhu.mp3",  "anniu.mp3",  "huosheng.mp3",  "kuojian.mp3", "daliumang.mp3",
        "renglaji.mp3", "shaolaji.mp3", "shengji.mp3", "shibai.mp3", "xiulijiqi.mp3", "yaosezi.mp3",
    };
    return names;
}

void SoundEffects::loadResoure() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    for (const char* file : files()) audio->preloadEffect(file);
    // This file has no number, so play cannot reach it.
    audio->preloadEffect("lhj_roll.mp3");
}

void SoundEffects::play(int number) {
    // The table is indexed without a check of its own, so 13 and above must be turned away here.
    if (number < 0 || number >= static_cast<int>(files().size())) return;
    if (!Global::instance()->soundEffectsOn) return;
    engine::AudioEngine::getInstance()->playEffect(files()[static_cast<std::size_t>(number)], false);
}
