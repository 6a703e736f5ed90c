// The club scene: what it holds at home and on a visit, entering with the guide and after a move, its
// music list, the back key, and the hub's pointers while clubs come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/Door.h"
#include "club/GameMap.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/MapControlLayer.h"
#include "club/Music.h"
#include "club/ViewMain.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/ui/InputDriver.h"
#include "guide/TaskLogic.h"
#include "guide/TipTask.h"
#include "shell/boxes/MsgBoxWin.h"
#include "social/ViewFriendHome.h"
#include "support/ClubFixture.h"
#include "support/LogCapture.h"

namespace {

// Helpers for the music tests: one writes a music list the next club will find, one builds an
// entry for it, one reads the audio engine's call log. The tests build a club with showClub() and
// then read it directly or through the Global hub.
class GameSceneTest : public ClubFixture {
protected:
    std::vector<std::string> audioCalls() const { return engine::AudioEngine::getInstance()->calls(); }
    // The list goes to the writable directory, and the file stays there until a test removes it. A
    // failed ASSERT in a helper leaves only the helper, so the calling test would still go on to
    // build its club.
    void writeMusicList(const std::string& entries) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
            files.writable() + "MusicPlist.plist", "<plist><array>" + entries + "</array></plist>"));
    }
    static std::string entry(const char* code) {
        return std::string("<dict><key>code</key><string>") + code + "</string></dict>";
    }
};

}  // namespace

TEST_F(GameSceneTest, OwnClubShowsTheMainScreenAVisitTheOverlay) {
    // The own club comes first, so that the first pass sees the fixture's starting state;
    // visitFriend() is called only for the second.
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "visit");
        if (!home) visitFriend();
        GameScene* club = showClub();
        EXPECT_EQ(Global::instance()->gameScene, club);
        ASSERT_NE(club->getMapRoot(), nullptr);
        EXPECT_EQ(club->getMapRoot()->getParent(), club);
        EXPECT_EQ(childrenOf<ViewMain>(club).size(), home ? 1u : 0u);
        EXPECT_EQ(childrenOf<ViewFriendHome>(club).size(), home ? 0u : 1u);
        if (home) {
            EXPECT_NE(childrenOf<ViewMain>(club)[0]->getAnimationManager(), nullptr);
        }
        // The map root holds the tile map, the door, the item layer and the pan and zoom layer.
        MapRootLayer* root = club->getMapRoot();
        EXPECT_EQ(root->getGameMap()->getParent(), root);
        EXPECT_EQ(root->getDoor()->getParent(), root);
        EXPECT_EQ(root->getItemLayer()->getParent(), root);
        ASSERT_NE(Global::instance()->mapControlLayer, nullptr);
        EXPECT_EQ(Global::instance()->mapControlLayer->getParent(), root);
    }
}

TEST_F(GameSceneTest, VisitedOverlayShowsTheShownPlayer) {
    visitFriend();
    // The player's data is set before the club is built, since the labels are read below with no
    // refresh in between.
    Player& shown = Global::instance()->shownPlayer;
    shown.nickname = "小美";
    shown.res.level = 23;
    shown.res.degree = 4200;
    GameScene* club = showClub();
    auto overlays = childrenOf<ViewFriendHome>(club);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->getTag(), ViewFriendHome::kTag);
    EXPECT_EQ(overlays[0]->getNameLabel()->getString(), "小美");
    EXPECT_EQ(overlays[0]->getLevelLabel()->getString(), "23");
    EXPECT_EQ(overlays[0]->getLuxuryLabel()->getString(), "4200");
}

TEST_F(GameSceneTest, EnteringWaitsForTheGuideAndOffersTheMoveShareOnceAtHome) {
    // The first row of flags is put on the hub before entering, the second is what must be found
    // afterwards. A pending move offered at home is used up: pending goes from true to false and
    // the offered flag to true. On a visit, or when already offered, both flags stay as they were.
    struct Case {
        const char* what;
        bool guide, visit, moved, offeredBefore;
        bool waitWindow, movedAfter, offeredAfter;
    } cases[] = {
        {"guide", true, false, false, false, true, false, false},
        {"plain entry", false, false, false, false, false, false, false},
        {"after a move", false, false, true, false, false, false, true},
        {"after a move, offered already", false, false, true, true, false, true, true},
        {"visit after a move", false, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global* hub = Global::instance();
        // All four values are set again in each pass because entering changes them: after the
        // third case the pending flag is down and the offered flag is up.
        hub->inGuide = c.guide;
        hub->shownOwnerId = c.visit ? kFriendId : kOwnId;
        hub->sceneLevelUpPending = c.moved;
        hub->onceClubSceneEntry = c.offeredBefore;
        // The guide case leaves its wait window open; without this the plain entry after it would
        // find that window and fail.
        Global::closeWaitWin();
        showClub();
        EXPECT_EQ(hub->waitWindow != nullptr, c.waitWindow);
        EXPECT_EQ(hub->sceneLevelUpPending, c.movedAfter);
        EXPECT_EQ(hub->onceClubSceneEntry, c.offeredAfter);
    }
}

TEST_F(GameSceneTest, MusicListSkipsItsFirstEntryAndPlaysOneTrack) {
    // "a" and "b" are only keys for the texts built below, while "" writes an empty array. The
    // expected tracks are the entries less the first: two entries give 1, one gives 0, and none
    // still gives 0.
    struct Case {
        const char* what;
        const char* entries;  // null: the shipped list
        unsigned int tracks;
    } cases[] = {
        {"shipped list", nullptr, 4},
        {"two entries", "a", 1},
        {"one entry", "b", 0},
        {"no entry", "", 0},
    };
    testsupport::LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A list left by the case before would hide the shipped one, so the file goes first and is
        // written again only if the case has entries.
        engine::FileUtils::getInstance()->removeFile(files.writable() + "MusicPlist.plist");
        if (c.entries) {
            std::string text;
            if (std::string(c.entries) == "a") text = entry("menu") + entry("song_a");
            else if (std::string(c.entries) == "b") text = entry("menu");
            writeMusicList(text);
        }
        // Cleared before the club is built, so the log holds no playback from the case before.
        engine::AudioEngine::getInstance()->clearCalls();
        showClub();
        engine::Array* list = AudioSingle::share()->getAudioList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), c.tracks);
        std::vector<std::string> played;
        // rfind with position 0 can match only at the start, so this picks the calls that begin
        // with the name.
        for (const std::string& call : audioCalls())
            if (call.rfind("playBackgroundMusic", 0) == 0) played.push_back(call);
        ASSERT_EQ(played.size(), c.tracks ? 1u : 0u);
        for (engine::Ref* object : *list) {
            auto* song = static_cast<Music*>(object);
            EXPECT_NE(song->code, "menu");
            EXPECT_NE(song->code, "bgm_menu");
            // The written entries carry nothing but a code, so this length does not come from the
            // list.
            EXPECT_EQ(song->playTime, 168);
            EXPECT_EQ(song->source, Global::instance()->writablePath + song->code + ".mp3");
        }
        // With an empty list there is no current track to look up. The log names the bare file,
        // while the track's source also has the writable path in front.
        if (c.tracks) {
            const auto* current = static_cast<Music*>(list->objectAtIndex(AudioSingle::share()->currentIndex()));
            EXPECT_EQ(played[0], "playBackgroundMusic " + current->code + ".mp3");
        }
    }
}

TEST_F(GameSceneTest, BackKeyAsksWhetherToLeaveWhileTheClubIsShown) {
    GameScene* club = showClub();
    engine::InputDriver::backKey();
    auto asked = childrenOf<MsgBoxWin>(club);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->getMessageLabel()->getString(), "是否退出Lumivane？");
    EXPECT_EQ(asked[0]->getOkName(), "EXIT_GAME");
    EXPECT_EQ(asked[0]->getCancelName(), "");

    // The step lets the director carry out the switch; the club must then have given up its place
    // among the key listeners.
    director()->replaceScene(engine::Scene::create());
    step(1.0f / 60);
    EXPECT_FALSE(director()->getKeypadDispatcher()->isRegistered(club));
}

TEST_F(GameSceneTest, HubPointersBelongToTheClubOnScreenAndGoWithIt) {
    // Each call takes a new snapshot in this fixed order, so index 0 is the scene and index 4 the
    // item layer.
    auto pointers = [] {
        const Global* hub = Global::instance();
        return std::vector<const void*>{
            hub->gameScene,       hub->mapRootLayer,    hub->gameMap,           hub->door,
            hub->itemObjectLayer, hub->mapControlLayer, hub->itemObjectManager, hub->viewMain};
    };
    // The reference keeps the first club alive past the scene change, so it goes only after the
    // second has taken over the hub. Its end must not clear pointers that now belong to the
    // second.
    engine::RefPtr<GameScene> first(showClub());
    // The next club is built while the first is still on screen, as the loading layer does.
    GameScene* second = GameScene::playNewGame();
    const std::vector<const void*> secondPointers = pointers();
    EXPECT_EQ(secondPointers[0], second);
    EXPECT_EQ(secondPointers[4], second->getMapRoot()->getItemLayer());
    director()->replaceScene(second);
    step(1.0f / 60);
    first = nullptr;  // the first club goes
    EXPECT_EQ(pointers(), secondPointers);

    // The hint does nothing itself; it only gives the task logic a pointer that must be dropped
    // with the club.
    struct Hint : TipTask {
        void notificationTask(Task*) override {}
    } hint;
    TaskLogic::create()->setTipTask(&hint);
    director()->replaceScene(engine::Scene::create());
    step(1.0f / 60);
    // Autoreleased references could still hold the second club, so the pool is emptied before its
    // pointers are checked.
    engine::AutoreleasePool::getInstance()->clear();
    for (const void* p : pointers()) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(TaskLogic::create()->getTipTask(), nullptr);  // the task hint goes with the club
}
