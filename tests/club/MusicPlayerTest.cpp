// The club music player: the configuration's songs as cards, play, previous and next through the audio
// engine, selection by card, the tabs, and an empty or missing song list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "club/Music.h"
#include "club/UIMusicLayer.h"
#include "club/UIMusicSellLayer.h"
#include "data/ConfigLogic.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/sound/AudioSingle.h"
#include "social/SocialLogic.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

using namespace engine;

namespace {

// Follows the club's songs from a written configuration through the player window to the calls the
// audio engine receives. A test first reads a bundle and hands its songs to AudioSingle, then
// opens the window, which makes one card per song of that list. The selected index is a static
// member and outlives a window, and the engine is shared, so SetUp resets both. The tests press
// the window's handlers directly and read the result from the cards, the buttons and the engine.
std::string bundleWith(int songs) {
    std::string rows;
    for (int i = 1; i <= songs; ++i) {
        if (i > 1) rows += ",";
        rows += R"({"code": "song)" + std::to_string(i) + R"(", "name": "歌)" + std::to_string(i) +
                R"(", "author": "a", "time": "168"})";
    }
    return R"({"music": [)" + rows + "]}";
}

class MusicPlayerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Stopped before the calls are cleared, so that the stop itself is not counted in a test.
        audio()->stopBackgroundMusic();
        audio()->clearCalls();
        UIMusicLayer::selectInd = 0;
    }
    void TearDown() override {
        audio()->stopBackgroundMusic();
        HubTest::TearDown();
    }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }

    // The club list as the club scene hands it over: the configuration's songs, by code.
    void useSongs(int count) {
        // The configuration object is shared, so it is destroyed first; the next create() then
        // starts anew and reads the file written here.
        ConfigLogic::destroyInstance();
        Global::instance()->writablePath = files.writable();
        ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(
            files.writable() + "all.json", testsupport::withRequiredSections(bundleWith(count))));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
        RefPtr<Array> songs(ConfigLogic::create()->getAllMuscis());
        std::vector<Music*> sorted;
        for (Ref* r : *songs) sorted.push_back(static_cast<Music*>(r));
        // Codes are compared as text. That gives the numeric order for the few songs used here,
        // but song10 would come before song2.
        std::sort(sorted.begin(), sorted.end(), [](Music* a, Music* b) { return a->code < b->code; });
        Array* list = Array::create();
        for (Music* m : sorted) list->addObject(m);
        AudioSingle::share()->setAudioList(list);
    }
    // Gives null if the opened node is not a UIMusicLayer.
    UIMusicLayer* open() {
        return dynamic_cast<UIMusicLayer*>(
            Global::openSubUI("yinyue_bd.ccbi", "UIMusicLayer", UIMusicLayerLoader::loader(), scene()));
    }
    // The strip's container may hold other nodes as well, so children that are not cards are
    // passed over.
    static std::vector<UIMusicSellLayer*> cards(UIMusicLayer* player) {
        std::vector<UIMusicSellLayer*> out;
        for (Node* child : player->getStrip()->getContainer()->getChildren())
            if (auto* card = dynamic_cast<UIMusicSellLayer*>(child)) out.push_back(card);
        return out;
    }
    // Gives the marked card's index, -1 for none and -2 for several. A third mark leaves it at -2,
    // since only -1 lets an index in.
    static int marked(UIMusicLayer* player) {
        int found = -1;
        for (UIMusicSellLayer* card : cards(player))
            if (card->isMarked()) found = found == -1 ? card->getIndex() : -2;  // -2: more than one
        return found;
    }
};

}  // namespace

TEST_F(MusicPlayerTest, ListsTheConfiguredSongsAsCardsAtLeastThreeWide) {
    for (int count : {1, 2, 4}) {
        useSongs(count);
        UIMusicLayer* player = open();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getTab(), 1);
        // The open tab's button is the disabled one.
        EXPECT_FALSE(player->getTabButton(1)->isEnabled());
        EXPECT_TRUE(player->getTabButton(2)->isEnabled());
        EXPECT_FALSE(player->getAddLocalButton()->isVisible());
        // Each card takes a third of the view plus a gap of 5. In a view 600 wide the pitch is 205
        // and the second card starts at 1 x 205 + 5 = 210. One or two songs still get a strip
        // three cards wide.
        const float pitch = player->getStrip()->getViewSize().width / 3 + 5;
        EXPECT_FLOAT_EQ(player->getStrip()->getContentSize().width, std::max(count, 3) * pitch) << count;
        const std::vector<UIMusicSellLayer*> shown = cards(player);
        ASSERT_EQ(shown.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(shown[i]->getIndex(), i);
            EXPECT_EQ(shown[i]->getNameLabel()->getString(), "歌" + std::to_string(i + 1));
            EXPECT_FLOAT_EQ(shown[i]->getPositionX(), i * pitch + 5);
            // No picture in the frame cache: the frame holds only its selection mark.
            EXPECT_EQ(shown[i]->getIcon()->getChildrenCount(), 1u);
        }
        // Nothing has played: no card carries the mark.
        EXPECT_EQ(marked(player), -1);
        // Removed before the next count, so that two windows never share the scene.
        player->removeFromParentAndCleanup(true);
    }
}

TEST_F(MusicPlayerTest, PlaysAndSwitchesSongsThroughTheAudioEngine) {
    useSongs(3);
    UIMusicLayer* player = open();
    ASSERT_NE(player, nullptr);
    UIMusicSellLayer* third = cards(player)[2];
    third->onControlSelected(nullptr, 32);
    EXPECT_EQ(UIMusicLayer::selectInd, 2);
    EXPECT_EQ(marked(player), 2);
    EXPECT_EQ(audio()->currentMusic(), "") << "selecting a card does not play it";

    // Play goes by the selection: index 2 is the song with code song3, and its file name is the
    // code plus .mp3.
    player->onControlPlay(nullptr, 32);
    EXPECT_EQ(audio()->currentMusic(), "song3.mp3");
    EXPECT_FALSE(audio()->isMusicLooping());
    // Cleared so that the check below sees only what the second press causes.
    audio()->clearCalls();
    player->onControlPlay(nullptr, 32);
    EXPECT_TRUE(audio()->calls().empty()) << "the playing song is not restarted";

    // Next from the last song wraps to the first; previous from the first to the last.
    player->onControlNext(nullptr, 32);
    EXPECT_EQ(audio()->currentMusic(), "song1.mp3");
    EXPECT_EQ(UIMusicLayer::selectInd, 0);
    EXPECT_EQ(marked(player), 0);
    // A switch locks the button that was pressed for a while: still locked after 0.3 s, free again
    // after 0.6 s in all.
    EXPECT_FALSE(player->getNextButton()->isEnabled());
    step(0.3f);
    EXPECT_FALSE(player->getNextButton()->isEnabled());
    step(0.3f);
    EXPECT_TRUE(player->getNextButton()->isEnabled());

    player->onControlFoward(nullptr, 32);
    EXPECT_EQ(audio()->currentMusic(), "song3.mp3");
    EXPECT_EQ(marked(player), 2);
    EXPECT_FALSE(player->getLastButton()->isEnabled());
    step(0.6f);
    EXPECT_TRUE(player->getLastButton()->isEnabled());
    // The step back goes from index 2 to 1, without wrapping this time.
    player->onControlFoward(nullptr, 32);
    EXPECT_EQ(audio()->currentMusic(), "song2.mp3");

    // A new window starts on the playing song; a stop leaves it silent.
    player->onCloseMusicClicked(nullptr, 32);
    player = open();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(UIMusicLayer::selectInd, 1);
    EXPECT_EQ(marked(player), 1);
    // Once the music is stopped there is no playing song, and the index is -1.
    AudioSingle::share()->stopMusic();
    EXPECT_EQ(AudioSingle::share()->currentIndex(), -1);
}

// A null list and an empty one must behave alike. The selection starts at 5, outside both, and
// none of the three buttons may reach the engine, not even with a stop.
TEST_F(MusicPlayerTest, AnEmptyOrMissingListPlaysNothingAndKeepsTheSelectionInRange) {
    for (bool empty : {false, true}) {
        AudioSingle::share()->setAudioList(empty ? Array::create() : nullptr);
        UIMusicLayer::selectInd = 5;
        UIMusicLayer* player = open();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(cards(player).empty());
        player->onControlPlay(nullptr, 32);
        player->onControlNext(nullptr, 32);
        player->onControlFoward(nullptr, 32);
        EXPECT_EQ(audio()->currentMusic(), "");
        EXPECT_TRUE(audio()->calls().empty());
        player->removeFromParentAndCleanup(true);
    }
    // A selection past a list that has since become shorter plays nothing either.
    useSongs(2);
    UIMusicLayer* player = open();
    // Set after the window has opened, so the stale index 7 meets the list of two in the play
    // handler itself.
    UIMusicLayer::selectInd = 7;
    player->onControlPlay(nullptr, 32);
    EXPECT_EQ(audio()->currentMusic(), "");
}

TEST_F(MusicPlayerTest, SecondTabStaysEmptyAndTheLocalButtonOnlyAnnounces) {
    useSongs(2);
    UIMusicLayer* player = open();
    // The second tab has no cards, and the enabled button moves to the first tab. The handler
    // below goes back there and fills the strip again.
    player->setMenuSelected(2);
    EXPECT_TRUE(cards(player).empty());
    EXPECT_FALSE(player->getTabButton(2)->isEnabled());
    EXPECT_TRUE(player->getTabButton(1)->isEnabled());
    player->onControlReboClick(nullptr, 32);
    EXPECT_EQ(cards(player).size(), 2u);
    // Only a notice appears, which says the feature is coming later.
    player->onControlLocalClick(nullptr, 32);
    EXPECT_NE(findLabel(scene(), "稍候推出!敬请期待!"), nullptr);
}

TEST_F(MusicPlayerTest, OnlineListIsTheOnePlaceholderSong) {
    RefPtr<Array> online(SocialLogic::create()->getAllMusic());
    ASSERT_EQ(online->count(), 1u);
    auto* song = static_cast<Music*>(online->objectAtIndex(0));
    EXPECT_EQ(song->name, "名称");
    EXPECT_EQ(song->author, "作者");
    EXPECT_EQ(song->playTime, 1000);
    // Three configured songs, so that the count of one below can only come from the online list.
    useSongs(3);
    UIMusicLayer* player = open();
    player->loadingOLMusicList();
    ASSERT_NE(player->getSongs(), nullptr);
    EXPECT_EQ(player->getSongs()->count(), 1u);
}
