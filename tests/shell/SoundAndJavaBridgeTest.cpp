// Songs, effects, recording and every Java-side message and callback of the shell, as one table of cases.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "club/Music.h"
#include "engine/core/Array.h"
#include "engine/io/AudioEngine.h"
#include "net/FileUpload.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"
#include "shell/bridge/JavaCallbacks.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "shell/sound/AudioSingle.h"
#include "shell/sound/CFRecorder.h"
#include "shell/sound/SoundEffects.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/Pump.h"

using platform::PlatformMessage;

namespace {

// Drives songs, effects, recording, location and picture replacement through one table of cases.
// For each case the loop calls fresh(), runs act, then compares the recorded platform messages and
// audio calls with the expected lists, whole and in order, and last runs check for other state.
// Callbacks from the Java side are made on a second thread and take effect at the next step, so
// those cases step or pump before they look. The singletons, the audio engine and the message log
// are shared, which is why each case starts by resetting them.
PlatformMessage msg(const std::string& name) { return {name, "", false}; }
// The last field tells a message with text from one without, so an empty text is not the same as
// no text.
PlatformMessage msg(const std::string& name, const std::string& text) { return {name, text, true}; }

// The whole table runs inside a single test, so the fixture's set-up happens once. Anything a case
// changes has to be undone by fresh(), or it leaks into the next case.
class SoundAndJavaBridgeTest : public EngineTest {
protected:
    struct Case {
        const char* name;
        std::function<void()> act;
        // Compared in full, so an empty list claims that nothing was sent. The same holds for the
        // audio list.
        std::vector<PlatformMessage> messages;  // sent to the Java side, in order
        std::vector<std::string> audio;         // audio engine calls, in order
        std::function<void()> check;            // anything else; may be empty
    };

    // Runs before each case. Resetting the singletons discards the hub, so the writable path has
    // to be set again afterwards, and a flag such as soundEffectsOn = false does not outlive its
    // case. The location values and the picture kind are put back by hand.
    void fresh() {
        engine::Director::reset();
        Singletons::resetAll();
        engine::AudioEngine::end();
        Global::instance()->writablePath = files.writable();
        platform::clearSentMessages();
        LocationCpp::callIOSLocation()->setLocation(0, 0);
        LocationCpp::callIOSLocation()->setServiceState(0);
        MangerCropperIconAndroid::s_iAndroidType = MangerCropperIconAndroid::kHeadPicture;
        uploads.clear();
        FileUpload::setCompletionObserver(
            [this](const std::string& name, FileUpload::Result) { uploads.push_back(name); });
        JavaCallbacks::install();
    }
    void TearDown() override {
        // The observer's lambda captures the fixture, so it is removed before the fixture and its
        // uploads list go away.
        FileUpload::setCompletionObserver(nullptr);
        JavaCallbacks::uninstall();
        Singletons::resetAll();
        engine::AudioEngine::end();
        platform::clearSentMessages();
        EngineTest::TearDown();
    }

    // The three songs "s0", "s1", "s2" of the club list.
    static engine::Array* songs(std::vector<std::string> codes = {"s0", "s1", "s2"}) {
        auto* list = engine::Array::create();
        for (const auto& code : codes) {
            // A new Music starts with one reference owned here. The list takes its own in
            // addObject, so the release leaves the list as the owner.
            auto* m = new Music();
            m->code = code;
            m->source = "http://songs.test/" + code + ".mp3";
            list->addObject(m);
            m->release();
        }
        return list;
    }
    static AudioSingle* audio() { return AudioSingle::share(); }
    void withSongs() { audio()->setAudioList(songs()); }
    // From another thread, as the Java side calls; runs on the main thread at the next step.
    static void fromJavaThread(std::function<void()> call) { std::thread(std::move(call)).join(); }
    void expectIndices(int current, int last) {
        // The song now playing and the song last asked for are kept apart; both are kIdle as long
        // as nothing has played.
        EXPECT_EQ(audio()->currentIndex(), current);
        EXPECT_EQ(audio()->lastRequestedIndex(), last);
    }

    testsupport::FreshFiles files;
    std::vector<std::string> uploads;
};

}  // namespace

TEST_F(SoundAndJavaBridgeTest, Cases) {
    const std::string W = files.writable();
    // Expected preload calls: the files in the order SoundEffects lists them, then the roll, 13 +
    // 1 = 14 entries.
    std::vector<std::string> preloads;
    for (const char* f : SoundEffects::files()) preloads.push_back(std::string("preloadEffect ") + f);
    preloads.push_back("preloadEffect lhj_roll.mp3");

    // The expected lists are built here, before any case runs, while the lambdas run later and
    // hold the locals by reference. W and preloads must therefore be complete at this point and
    // outlive the loop.
    const std::vector<Case> cases = {
        // ---- songs of the club list ----
        {"play starts a song once, a repeat does not restart it",
         [&] {
             withSongs();
             audio()->play(1);
             // The second call finds song 1 already playing and must add no audio call.
             audio()->play(1);
         },
         {},
         {"playBackgroundMusic s1.mp3"},
         [&] { expectIndices(1, 1); }},
        {"next from the start plays (999 + 1) modulo the count",
         [&] {
             withSongs();
             // (999 + 1) % 3 = 1, so the first "next" skips s0 and plays s1.
             audio()->playNext();
         },
         {},
         {"playBackgroundMusic s1.mp3"},
         [&] { expectIndices(1, 1); }},
        {"back from the start plays 998 modulo the count",
         [&] {
             withSongs();
             // 999 - 1 = 998, and 998 % 3 = 2, so s2 plays.
             audio()->playFoward();
         },
         {},
         {"playBackgroundMusic s2.mp3"},
         [&] { expectIndices(2, 2); }},
        {"next after stop plays the first song",
         [&] {
             withSongs();
             audio()->play(1);
             // Stopping sends netMusicStop and makes no audio engine call. It also leaves a
             // different starting point from the idle one: "next" now gives index 0, not 1.
             audio()->stopMusic();
             audio()->playNext();
         },
         {msg("netMusicStop")},
         {"playBackgroundMusic s1.mp3", "playBackgroundMusic s0.mp3"},
         [&] { expectIndices(0, 0); }},
        {"back after stop plays the last song",
         [&] {
             withSongs();
             // The stop message goes out even though no song was started.
             audio()->stopMusic();
             audio()->playFoward();
         },
         {msg("netMusicStop")},
         {"playBackgroundMusic s2.mp3"},
         [&] { expectIndices(2, 2); }},
        {"stop lets the same song play again",
         [&] {
             withSongs();
             audio()->play(0);
             // Without the stop in between, the second play(0) would count as a repeat and do
             // nothing.
             audio()->stopMusic();
             audio()->play(0);
         },
         {msg("netMusicStop")},
         {"playBackgroundMusic s0.mp3", "playBackgroundMusic s0.mp3"},
         nullptr},
        {"back from the first song plays the last",
         [&] {
             withSongs();
             audio()->play(0);
             // One before index 0 wraps round to index 2.
             audio()->playFoward();
         },
         {},
         {"playBackgroundMusic s0.mp3", "playBackgroundMusic s2.mp3"},
         nullptr},
        {"next from the last song plays the first",
         [&] {
             withSongs();
             audio()->play(2);
             // (2 + 1) % 3 = 0.
             audio()->playNext();
         },
         {},
         {"playBackgroundMusic s2.mp3", "playBackgroundMusic s0.mp3"},
         nullptr},
        {"nothing plays without a list or with an empty one",
         [&] {
             audio()->playNext();
             audio()->playFoward();
             // Tried before any list is set, then "next" is tried again with an empty one; a count
             // of zero must not reach the modulo.
             audio()->play(0);
             audio()->setAudioList(engine::Array::create());
             audio()->playNext();
         },
         {},
         {},
         [&] { expectIndices(AudioSingle::kIdle, AudioSingle::kIdle); }},
        {"an index outside the list or a code unfit as a file name plays nothing",
         [&] {
             // Index 3 is one past the end and -2 lies below it. Indices 1 and 2 are within the
             // list, but a code with path parts or an empty code cannot become a file name. None
             // of the four calls may move the indices.
             audio()->setAudioList(songs({"s0", "../../secret", ""}));
             audio()->play(3);
             audio()->play(-2);
             audio()->play(1);
             audio()->play(2);
         },
         {},
         {},
         [&] { expectIndices(AudioSingle::kIdle, AudioSingle::kIdle); }},
        {"next after the list was shortened stays inside it",
         [&] {
             withSongs();
             audio()->play(2);
             audio()->setAudioList(songs({"t0", "t1"}));
             // The index is still 2 from the longer list. It is taken modulo the new count, (2 +
             // 1) % 2 = 1, so t1 plays.
             audio()->playNext();
         },
         {},
         {"playBackgroundMusic s2.mp3", "playBackgroundMusic t1.mp3"},
         nullptr},

        // ---- streamed songs and the party room ----
        {"a streamed song stops the room's music, then goes to the Java side",
         [&] {
             // Background music is stopped even if none was started, and the message carries the
             // song's source address, not its code.
             audio()->playMusic(static_cast<Music*>(songs()->objectAtIndex(1)));
             // A null song adds neither a message nor a stop.
             audio()->playMusic(nullptr);
         },
         {msg("netPlay", "http://songs.test/s1.mp3")},
         {"stopBackgroundMusic"},
         nullptr},
        {"the party room's music loops",
         [&] {
             audio()->playPartyBackgroundMusic();
             audio()->stopPartyBackgroundMusic();
         },
         {},
         {"playBackgroundMusic gmusic1.mp3 loop", "stopBackgroundMusic"},
         nullptr},

        // ---- recording ----
        {"own recording under \"record\"",
         [&] {
             audio()->initRecord();
             // Stopping sends the same micStop for both kinds of recording; only the name in
             // micRecord tells them apart.
             audio()->stopRecord();
         },
         {msg("micRecord", "record"), msg("micStop")},
         {},
         [&] { EXPECT_EQ(audio()->recorder()->name(), "record"); }},
        {"voice chat recording under \"speech\"",
         [&] {
             audio()->speechRecord();
             audio()->speechStopRecord();
         },
         {msg("micRecord", "speech"), msg("micStop")},
         {},
         [&] { EXPECT_EQ(audio()->recorder()->name(), "speech"); }},
        {"the recorder's own operations",
         [&] {
             // Four recorder calls are expected to leave three messages: initRecorder and record
             // together account for a single "record" request.
             CFRecorder r;
             r.initRecorder();
             r.record();
             r.recordWithName("speech");
             r.stopspeech();
             // The path comes back unchanged; no conversion takes place.
             EXPECT_EQ(r.amrToWav("/x/a.amr"), "/x/a.amr");
             // Returns the path of the received voice file without playing it, so the audio list
             // stays empty.
             EXPECT_EQ(r.playRecord(), W + "record1.amr");
         },
         {msg("micRecord", "record"), msg("micRecord", "speech"), msg("micStop")},
         {},
         nullptr},
        {"record removes the old own recording",
         [&] {
             // A failed ASSERT inside a lambda leaves only the lambda. The loop would still
             // compare the messages and run check.
             ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(W + "record.aac", "old"));
             // Removes the old file but sends nothing to the Java side, as the empty message list
             // demands.
             audio()->record();
         },
         {},
         {},
         [&] { EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(W + "record.aac")); }},
        {"a received voice file is read anew each time",
         [&] { audio()->playReBackRecord(); },
         {},
         {"unloadEffect " + W + "record1.amr", "playEffect 1 " + W + "record1.amr"},
         nullptr},

        // ---- sound effects ----
        {"effect 9 plays with sound on",
         [&] { SoundEffects::create()->play(9); },
         {},
         {"playEffect 1 shengji.mp3"},
         nullptr},
        {"effect 9 plays nothing with sound off",
         [&] {
             Global::instance()->soundEffectsOn = false;
             SoundEffects::create()->play(9);
         },
         {},
         {},
         nullptr},
        {"numbers outside 0 to 12 play nothing",
         [&] {
             // 13 and -1 are the nearest numbers outside the range. Effect 0 is the lowest valid
             // one, and the single expected call shows that the first two stayed silent.
             SoundEffects::create()->play(13);
             SoundEffects::create()->play(-1);
             SoundEffects::create()->play(0);
         },
         {},
         {"playEffect 1 banjia.mp3"},
         nullptr},
        {"the login preloads the thirteen effects and the roll",
         [&] { SoundEffects::create()->loadResoure(); },
         {},
         preloads,
         nullptr},

        // ---- position ----
        {"location asks the Java side and has nothing before a report",
         [&] { EXPECT_TRUE(LocationCpp::callIOSLocation()->locationServicesEnabled()); },
         {msg("location")},
         {},
         [&] {
             // Zero for both coordinates is what fresh() sets, so here it stands for "nothing
             // reported yet".
             const LocationCoordinate c = LocationCpp::callIOSLocation()->getLocation();
             EXPECT_EQ(c.latitude, 0);
             EXPECT_EQ(c.longitude, 0);
             EXPECT_EQ(LocationCpp::callIOSLocation()->loadPhone(), nullptr);
         }},
        {"a position and a state reported from the Java thread reach the main thread",
         [&] {
             fromJavaThread([] {
                 // The callback takes longitude first, then latitude; check makes sure the two are
                 // not swapped on the way.
                 platform::onLocationUpdate(116.3, 39.9);
                 platform::onLocationServiceState(2);
             });
             EXPECT_EQ(LocationCpp::callIOSLocation()->getLocation().longitude, 0);  // not before the step
             step(1 / 60.f);
         },
         {},
         {},
         [&] {
             const LocationCoordinate c = LocationCpp::callIOSLocation()->getLocation();
             EXPECT_DOUBLE_EQ(c.latitude, 39.9);
             EXPECT_DOUBLE_EQ(c.longitude, 116.3);
             EXPECT_EQ(LocationCpp::callIOSLocation()->getServiceState(), 2);
         }},

        // ---- platform version ----
        {"the platform version is asked for and stored in the hub",
         [&] {
             // Only sends the request. The value arrives through the separate callback and is
             // stored at the step.
             Global::instance()->getAndroidSDKVersion();
             fromJavaThread([] { platform::onSystemVersion(19); });
             step(1 / 60.f);
         },
         {msg("getSystemVersion")},
         {},
         [&] { EXPECT_EQ(Global::instance()->systemVersion, 19); }},

        // ---- end of a streamed song ----
        {"the end of a song plays the next of the list, on the main thread",
         [&] {
             withSongs();
             audio()->play(0);
             // The finish callback acts like "next": from index 0 it moves on to (0 + 1) % 3 = 1.
             fromJavaThread([] { platform::onMusicPlaybackFinished(); });
             step(1 / 60.f);
         },
         {},
         {"playBackgroundMusic s0.mp3", "playBackgroundMusic s1.mp3"},
         [&] { expectIndices(1, 1); }},

        // ---- replaced pictures ----
        {"a picture not replaced starts no upload and ends the replacement",
         [&] {
             EXPECT_TRUE(
                 MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kHeadPicture, "head_42_7.png"));
             fromJavaThread([] { platform::onPictureReplaced(false); });
             // Six steps of 0.5 make three seconds, well past the one-second upload delay, so an
             // upload wrongly started would have shown up.
             step(0.5f, 6);
         },
         {msg("replace_icon", "/head_42_7.png")},
         {},
         [&] {
             EXPECT_TRUE(uploads.empty());
             // The pending name is cleared even when the picture was not replaced.
             EXPECT_EQ(MangerCropperIconAndroid::pendingPicture(), "");
         }},
        {"a replaced head picture is uploaded a second later, without holding the frame loop",
         [&] {
             Global::instance()->ownPlayer.icon = "head_42_7.png";
             MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kHeadPicture, "head_42_7.png");
             fromJavaThread([] { platform::onPictureReplaced(true); });
             // Two steps of 0.4 make 0.8 seconds, still short of the delay, so nothing may be
             // uploaded yet. The pump below lets the remaining time pass.
             step(0.4f, 2);
             EXPECT_TRUE(uploads.empty());
             EXPECT_TRUE(pumpUntil([&] { return !uploads.empty(); }));
         },
         {msg("replace_icon", "/head_42_7.png")},
         {},
         [&] { EXPECT_EQ(uploads, std::vector<std::string>{"head_42_7.png"}); }},
        {"a replaced album photo stays on the device: neither it nor the head picture is uploaded",
         [&] {
             // The head picture is given a valid name on purpose: if the code mistook the photo
             // for a head picture, this upload would appear.
             Global::instance()->ownPlayer.icon = "head_42_7.png";
             MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kAlbumPhoto, "photo2.png");
             fromJavaThread([] { platform::onPictureReplaced(true); });
             step(0.5f, 6);  // past the upload delay
             // Waits up to a further second for an upload and expects the wait to run out.
             EXPECT_FALSE(pumpUntil([&] { return !uploads.empty(); }, 1.0));
         },
         {msg("replace_icon", "/photo2.png")},
         {},
         [&] {
             EXPECT_TRUE(uploads.empty());
             // The kind stays as last requested after the replacement ends; only the pending name
             // is cleared.
             EXPECT_EQ(MangerCropperIconAndroid::s_iAndroidType, MangerCropperIconAndroid::kAlbumPhoto);
             EXPECT_EQ(MangerCropperIconAndroid::pendingPicture(), "");
         }},
        {"a head picture asked for elsewhere uploads the own player's head picture",
         [&] {
             Global::instance()->ownPlayer.icon = "head_42_9.png";
             // No replacePicture came before, so there is no pending name and no message; the name
             // to upload comes from the own player's icon.
             MangerCropperIconAndroid::refreshPicture(true);
             EXPECT_TRUE(pumpUntil([&] { return !uploads.empty(); }));
         },
         {},
         {},
         [&] { EXPECT_EQ(uploads, std::vector<std::string>{"head_42_9.png"}); }},
        {"a picture name that is not a plain file name is not asked for",
         [&] {
             EXPECT_FALSE(MangerCropperIconAndroid::replacePicture(0, "../head.png"));
             EXPECT_FALSE(MangerCropperIconAndroid::replacePicture(1, ""));
             // The name is a plain one here, so it is the kind, 2, that is refused.
             EXPECT_FALSE(MangerCropperIconAndroid::replacePicture(2, "photo1.png"));
         },
         {},
         {},
         [&] { EXPECT_EQ(MangerCropperIconAndroid::pendingPicture(), ""); }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before act, since it empties the message log and the audio calls that are
        // compared below.
        fresh();
        c.act();
        // Both comparisons come before check, so calls that check makes cannot disturb them.
        EXPECT_EQ(platform::sentMessages(), c.messages);
        EXPECT_EQ(engine::AudioEngine::getInstance()->calls(), c.audio);
        // Many cases pass nullptr, and calling an empty std::function throws.
        if (c.check) c.check();
    }
}
