// The headless audio engine's music and effect state as the game and tests read it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/RecentRecord.h"
#include "engine/io/AudioEngine.h"

using engine::AudioEngine;

namespace {
// Drives the audio engine's bookkeeping through its singleton and reads back the music state, the
// looped effects, the volumes and the list of recorded calls. That state lives in one shared
// instance, so the fixture ends it before and after every test, and the next getInstance() starts
// with fresh values. Tests go through audio() for each call instead of keeping a pointer, which
// lets them call end() halfway and carry on with the new instance.
struct AudioEngineTest : testing::Test {
    void SetUp() override { AudioEngine::end(); }
    void TearDown() override { AudioEngine::end(); }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
};
}  // namespace

TEST_F(AudioEngineTest, BackgroundMusicPlayPauseResumeStop) {
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();  // nothing to pause: must not leave a paused flag behind
    EXPECT_FALSE(audio()->isMusicPaused());

    audio()->playBackgroundMusic("gmusic1.mp3", true);
    EXPECT_EQ(audio()->currentMusic(), "gmusic1.mp3");
    EXPECT_TRUE(audio()->isMusicLooping());
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->pauseBackgroundMusic();
    EXPECT_TRUE(audio()->isMusicPaused());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    // A new song replaces the old one and clears a pause.
    audio()->pauseBackgroundMusic();
    // Called while gmusic1.mp3 is paused and looping. The loop argument is left out, so the new
    // song must not inherit looping from the old one.
    audio()->playBackgroundMusic("bg_Main.mp3");
    EXPECT_EQ(audio()->currentMusic(), "bg_Main.mp3");
    EXPECT_FALSE(audio()->isMusicLooping());
    EXPECT_FALSE(audio()->isMusicPaused());

    audio()->stopBackgroundMusic();
    EXPECT_EQ(audio()->currentMusic(), "");
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // The record holds requests, not effects: the first pause had nothing to act on and is still
    // listed. State queries leave no entry, and the word "loop" is added only for music started
    // looping.
    EXPECT_EQ(audio()->calls(),
              (std::vector<std::string>{"pauseBackgroundMusic", "playBackgroundMusic gmusic1.mp3 loop",
                                        "pauseBackgroundMusic", "resumeBackgroundMusic", "pauseBackgroundMusic",
                                        "playBackgroundMusic bg_Main.mp3", "stopBackgroundMusic"}));
}

TEST_F(AudioEngineTest, EffectIdsLoopedEffectsAndUnload) {
    audio()->preloadEffect("coins.mp3");
    EXPECT_TRUE(audio()->isEffectLoaded("coins.mp3"));

    unsigned int once = audio()->playEffect("coins.mp3");
    unsigned int loopA = audio()->playEffect("lhj_roll.mp3", true);
    unsigned int loopB = audio()->playEffect("anniu.mp3", true);
    EXPECT_NE(once, 0u);
    // Ids grow with each effect played, looped or not, and 0 is not given out for a played effect.
    EXPECT_LT(once, loopA);
    EXPECT_LT(loopA, loopB);
    // Only looped effects stay playing.
    ASSERT_EQ(audio()->playingEffects().size(), 2u);
    EXPECT_EQ(audio()->playingEffects().at(loopA).file, "lhj_roll.mp3");

    audio()->pauseEffect(loopA);
    EXPECT_TRUE(audio()->playingEffects().at(loopA).paused);
    EXPECT_FALSE(audio()->playingEffects().at(loopB).paused);
    // loopA is already paused on its own here. Resuming all clears that pause too, so a single
    // pause does not outlast a global resume.
    audio()->pauseAllEffects();
    audio()->resumeAllEffects();
    EXPECT_FALSE(audio()->playingEffects().at(loopA).paused);

    audio()->stopEffect(loopB);
    audio()->stopEffect(9999);  // unknown ids are ignored
    EXPECT_EQ(audio()->playingEffects().count(loopB), 0u);

    // Unloading a file stops its looped effect and forgets the data.
    audio()->unloadEffect("lhj_roll.mp3");
    EXPECT_TRUE(audio()->playingEffects().empty());
    EXPECT_FALSE(audio()->isEffectLoaded("lhj_roll.mp3"));

    // Ids are not reused after a stop.
    EXPECT_GT(audio()->playEffect("anniu.mp3", true), loopB);
    // The effect started just above is still looping, so there is something to stop.
    audio()->stopAllEffects();
    EXPECT_TRUE(audio()->playingEffects().empty());
}

TEST_F(AudioEngineTest, VolumesAreClampedAndEndStartsAfresh) {
    struct Case {
        float in, out;
    };
    // NaN needs its own row because it compares false with every bound and could slip through a
    // plain clamp. It must come out as 0, like any value below the range.
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{NAN, 0.0f}}) {
        audio()->setBackgroundMusicVolume(c.in);
        audio()->setEffectsVolume(c.in);
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.out) << c.in;
        EXPECT_EQ(audio()->getEffectsVolume(), c.out) << c.in;
    }
    audio()->playBackgroundMusic("bg_Main.mp3", true);
    audio()->playEffect("coins.mp3", true);
    AudioEngine::end();
    EXPECT_EQ(audio()->currentMusic(), "");
    EXPECT_TRUE(audio()->playingEffects().empty());
    EXPECT_TRUE(audio()->calls().empty());
    // The last row above left the volume at 0, so reading 1 shows that end() restored the default.
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(AudioEngineTest, TenThousandEffectsKeepOnlyTheNewestCallsRecorded) {
    unsigned int last = 0;
    // Not looped, so none of these stays in playingEffects(), which is checked at the end.
    for (int i = 0; i < 10000; ++i) last = audio()->playEffect("coins.mp3");
    EXPECT_EQ(last, 10000u);  // every effect still played and got its id
    // Stops the test on a wrong size, since front() and back() need a record that is not empty.
    ASSERT_EQ(audio()->calls().size(), engine::kRecentRecordLimit);
    EXPECT_EQ(audio()->calls().back(), "playEffect 10000 coins.mp3");
    // The oldest kept entry follows from the limit: with a limit of 100, for instance, ids 9901 to
    // 10000 would remain, and 10000 - 100 + 1 = 9901.
    EXPECT_EQ(audio()->calls().front(),
              "playEffect " + std::to_string(10000 - engine::kRecentRecordLimit + 1) + " coins.mp3");
    EXPECT_TRUE(audio()->playingEffects().empty());
}
