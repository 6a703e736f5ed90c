// The feature menu in its frame on the main screen: each button's window or seam, the back button, the level
// locks, decoration entry, the next track without a DJ, music off and on, and the logout question.
#include <gtest/gtest.h>

#include "club/FitmentRootWin.h"
#include "club/MapRootLayer.h"
#include "club/Music.h"
#include "club/ViewMainMenu.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinksWin.h"
#include "engine/core/NotificationCenter.h"
#include "events/EventActionMainWin.h"
#include "mail/EmailWin.h"
#include "party/PartyListWin.h"
#include "shell/sound/AudioSingle.h"
#include "shop/ClothingWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "social/FriendsWin.h"
#include "social/RankingLayer.h"
#include "staff/HireWin.h"
#include "staff/StarCardView.h"
#include "support/MainScreenSession.h"

using namespace engine;

namespace {

// The menu is opened by the main screen's own control button and sits as the content of a frame.
// Tests call its handlers directly and then look at what the frame holds, at the buttons found by
// their layout names, or at the hub and the audio object. Closing the frame ends that menu, so a
// test that closes it runs a step, calls openMenu again and replaces the menu pointer.
class FeatureMenuTest : public MainScreenSession {
protected:
    // The main screen must be up first, since openMenu presses a button on it. If the menu does
    // not open, the assertion keeps the test body from running with a null menu.
    void SetUp() override {
        MainScreenSession::SetUp();
        menu = openMenu();
        ASSERT_NE(menu, nullptr);
    }
    // Returns null both when no frame came up and when the frame holds something other than the
    // menu.
    ViewMainMenu* openMenu() {
        screen->onMenuControlBtnClicked(nullptr);
        RootWin* frame = frameOnScreen();
        return frame ? dynamic_cast<ViewMainMenu*>(frame->getContent()) : nullptr;
    }
    // Looks the button up by its name in the layout; a missing member or one of another class
    // gives null.
    ControlButton* button(const char* name) const { return dynamic_cast<ControlButton*>(menu->member(name)); }
    // The lock text is a label hung on the button under tag 1001. A null button or one without the
    // label gives an empty string.
    static std::string lockText(Node* node) {
        auto* lock = node ? dynamic_cast<LabelTTF*>(node->getChildByTag(1001)) : nullptr;
        return lock ? lock->getString() : "";
    }
    // The eight level-locked buttons, enabled ones as "+", locked ones as their lock text.
    std::string locks() const {
        std::string out;
        // The names run from the highest required level to the lowest, 17 down to 3, so the
        // strings read as a row of locks that opens from the right.
        for (const char* name : {"btn_StarCard", "btn_Rank", "btn_Event", "btn_Party", "btn_Store", "btn_Decorate",
                                 "btn_Hire", "btn_Clothing"}) {
            ControlButton* b = button(name);
            // A missing button counts as not enabled and leaves just the space, so it cannot pass
            // for an open one. Each entry ends in a space, which is why the expected strings do
            // too.
            out += std::string(b && b->isEnabled() ? "+" : lockText(b)) + " ";
        }
        return out;
    }

    ViewMainMenu* menu = nullptr;
};

// As a template it gives one plain function for each window class, so the table of cases can hold
// it as a function pointer. A null node gives false.
template <class W>
bool isA(Node* node) {
    return dynamic_cast<W*>(node) != nullptr;
}

}  // namespace

// Each handler is pressed twice, first with the menu flag cleared and then with it set, and the
// frame must be back on the menu after each.
TEST_F(FeatureMenuTest, EachButtonShowsItsWindowInTheFrameAndBackShowsTheMenu) {
    struct Case {
        const char* file;
        const char* rootClass;
        void (*press)(ViewMainMenu*);
        bool (*isWindow)(Node*);
        bool menuFlag;  // held back while the guide clears the menu flag
    };
    // The lambdas capture nothing and so convert to function pointers; each receives the menu as
    // its argument.
    const Case cases[] = {
        {"frm_Clothing.ccbi", "ClothingLayer", [](ViewMainMenu* m) { m->onDressUpBtnClicked(nullptr); },
         isA<ClothingWin>, false},
        {"frm_PartyList.ccbi", "PartyListLayer", [](ViewMainMenu* m) { m->onPartyBtnClicked(nullptr); },
         isA<PartyListWin>, true},
        {"frm_Wine.ccbi", "WineLayer", [](ViewMainMenu* m) { m->onDrinksBtnClicked(nullptr); }, isA<DrinksWin>, true},
        {StarCardView::kLayoutFile, StarCardView::kClassName, [](ViewMainMenu* m) { m->onStarBtnClicked(nullptr); },
         isA<StarCardView>, true},
        {"frm_Friends.ccbi", "FriendsLayer", [](ViewMainMenu* m) { m->onFriendsBtnClicked(nullptr); }, isA<FriendsWin>,
         true},
        {HireWin::kLayoutFile, HireWin::kClassName, [](ViewMainMenu* m) { m->onEmployBtnClicked(nullptr); },
         isA<HireWin>, true},
        {"frm_Depot.ccbi", "DepotLayer", [](ViewMainMenu* m) { m->onStorageBtnClicked(nullptr); }, isA<StorageRootWin>,
         true},
        {"frm_MailLetter.ccbi", "MailLayer", [](ViewMainMenu* m) { m->onEmailBtnClicked(nullptr); }, isA<EmailWin>,
         false},
        {"frm_Store.ccbi", "StoreLayer", [](ViewMainMenu* m) { m->onShopBtnClicked(nullptr); }, isA<StoreLayer>, false},
        {"frm_Ranking.ccbi", "RankingLayer", [](ViewMainMenu* m) { m->on_btn_Rank(nullptr); }, isA<RankingLayer>,
         false},
        {"evt_CommonFrame.ccbi", "EventCommonFrameLayer", [](ViewMainMenu* m) { m->on_btn_Event(nullptr); },
         isA<EventActionMainWin>, false},
    };
    // One frame serves all the cases: the windows replace its content, and back puts the menu
    // there again.
    RootWin* frame = frameOnScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The layout must be in place before the press, because the window is built from it.
        provideLayout(c.file, c.rootClass);
        Global::instance()->menuEnabled = false;
        c.press(menu);
        // With the flag cleared, a row marked true must leave the menu in place, while a row
        // marked false opens its window all the same: the clothing row expects other content, the
        // party row the menu.
        EXPECT_EQ(frame->getContent() != menu, !c.menuFlag);
        // Goes back only if a window opened, so the second press starts from the menu in both
        // cases.
        if (frame->getContent() != menu) frame->back();
        Global::instance()->menuEnabled = true;
        c.press(menu);
        EXPECT_TRUE(c.isWindow(frame->getContent()));
        frame->back();
        // An ASSERT, because the following rows would be pressed on a menu that is not on show.
        ASSERT_EQ(frame->getContent(), menu);
        EXPECT_TRUE(menu->isRunning());
    }
}

// The first part opens the menu anew at three levels; the second raises the level under an open
// menu and sends the notification.
TEST_F(FeatureMenuTest, LevelLocksFollowTheOwnLevelAndTheLevelUpBox) {
    Global* hub = Global::instance();
    struct Case {
        int level;
        const char* locks;
    };
    // Level 2 is below every lock, level 3 opens the clothing button alone, and level 16 opens all
    // but the star card, which needs 17.
    const Case cases[] = {
        {2, "17级解锁 15级解锁 11级解锁 9级解锁 8级解锁 7级解锁 4级解锁 3级解锁 "},
        {3, "17级解锁 15级解锁 11级解锁 9级解锁 8级解锁 7级解锁 4级解锁 + "},
        {16, "17级解锁 + + + + + + + "},
    };
    // The level is set while the menu is closed, so the locks read here are those worked out on
    // opening.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        frameOnScreen()->close();
        step(1);
        hub->ownPlayer.res.level = c.level;
        menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(locks(), c.locks);
    }
    // Raised while the menu is open, the level-up box unlocks the button of the new level at once.
    frameOnScreen()->close();
    step(1);
    hub->ownPlayer.res.level = 3;
    menu = openMenu();
    // The change of level alone does nothing to the open menu in this test; the notification after
    // it is what makes the buttons be looked at again.
    hub->ownPlayer.res.level = 4;
    NotificationCenter::getInstance()->postNotification("open_menu_button");
    EXPECT_EQ(locks(), "17级解锁 15级解锁 11级解锁 9级解锁 8级解锁 7级解锁 + + ");
    // The pass stops at the first button the level reaches: the ones after it keep their state until the
    // menu opens again.
    frameOnScreen()->close();
    step(1);
    hub->ownPlayer.res.level = 2;
    menu = openMenu();
    hub->ownPlayer.res.level = 4;
    NotificationCenter::getInstance()->postNotification("open_menu_button");
    // Level 4 reaches both the hire button (4) and the clothing button (3). Going down from 17,
    // the pass meets hire first and stops there, so clothing keeps the lock it got at level 2.
    EXPECT_EQ(locks(), "17级解锁 15级解锁 11级解锁 9级解锁 8级解锁 7级解锁 + 3级解锁 ");
}

// Decoration is not shown inside the frame like the other windows: it takes the place of the main
// screen.
TEST_F(FeatureMenuTest, DecorationTakesTheMainScreenAndTheMapButtonsAway) {
    Global* hub = Global::instance();
    provideLayout("frm_DecorateMain.ccbi", "DecorateMainLayer");
    // An odd amount set beforehand, so that finding 777 in the decoration window proves that it
    // took the owner's coins.
    hub->ownPlayer.res.coins = 777;
    menu->onFitmentBtnClicked(nullptr);
    step(0);
    EXPECT_EQ(hub->viewMain, nullptr);
    ASSERT_NE(hub->fitmentRootWin, nullptr);
    // Its parent is the game scene, so it does not go away with the main screen.
    EXPECT_EQ(hub->fitmentRootWin->getParent(), hub->gameScene);
    EXPECT_EQ(hub->fitmentRootWin->availableCoins, 777);
    ASSERT_NE(hub->mapRootLayer, nullptr);
}

TEST_F(FeatureMenuTest, NextTrackNeedsADjAndMusicSwitchesOffAndOnAgain) {
    Global* hub = Global::instance();
    AudioSingle* audio = AudioSingle::share();
    ASSERT_NE(audio->getAudioList(), nullptr);
    // The checks below need a next track that differs from the current one.
    ASSERT_GE(audio->getAudioList()->count(), 3u);
    // The club's list carries codes only; names show which track the label took.
    for (unsigned int i = 0; i < audio->getAudioList()->count(); ++i)
        static_cast<Music*>(audio->getAudioList()->objectAtIndex(i))->name = "track " + std::to_string(i);
    // An empty table means no DJ is employed, so the first press must change nothing and put up
    // the message.
    hub->employeeTable = RefPtr<Dictionary>(Dictionary::create());
    const int before = audio->currentIndex();
    menu->onMusicBtnClicked(nullptr);
    EXPECT_EQ(audio->currentIndex(), before);
    EXPECT_EQ(boxText(lastBox()), "亲，切换音乐操作需要雇佣DJ!");
    // An entry under key 1 is enough to count as a DJ; the entry itself is an empty dictionary.
    hub->employeeTable->setObject(Dictionary::create(), 1);
    menu->onMusicBtnClicked(nullptr);
    EXPECT_NE(audio->currentIndex(), before);
    // Remembered for the end of the test, where switching the music on has to resume this track.
    const int playing = audio->currentIndex();
    auto* name = dynamic_cast<LabelTTF*>(menu->member("lab_SoundName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "track " + std::to_string(playing));

    menu->onSoundBtnClicked(nullptr);
    // An index of -1 stands for nothing playing.
    EXPECT_EQ(audio->currentIndex(), -1);
    EXPECT_TRUE(shows(button("btn_SoundControl"), "btn_Sound_3.png", kControlStateNormal));
    // Closed and opened again: no name while nothing plays, and the button still brings the music back.
    frameOnScreen()->close();
    step(1);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(dynamic_cast<LabelTTF*>(menu->member("lab_SoundName"))->getString(), "");
    menu->onSoundBtnClicked(nullptr);
    // The menu was rebuilt while the music was off, yet the same track comes back, so the track to
    // resume cannot be kept in the menu.
    EXPECT_EQ(audio->currentIndex(), playing);
    EXPECT_TRUE(shows(button("btn_SoundControl"), "btn_Sound_1.png", kControlStateNormal));
}

// The logout handler is only followed as far as its question, which is left unanswered. The rest
// checks the mail marker and the friend count.
TEST_F(FeatureMenuTest, LogoutAsksFirstAndTheMailMarkerFollowsTheScreensBadge) {
    menu->onLogOutBtnClicked(nullptr);
    EXPECT_EQ(boxText(lastBox()), "老板～您真的忍心离开我吗？我们还有很多事情没有做呢!");
    Node* marker = menu->member("img_NewMail");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    // The count travels as text in the notification; "2" is enough to show the marker on the open
    // menu.
    NotificationCenter::getInstance()->postNotification("SHOW_EMAIL_COUNT", String::create("2"));
    EXPECT_TRUE(marker->isVisible());
    frameOnScreen()->close();
    step(1);
    menu = openMenu();
    // No second notification is sent, so the new menu has to find out by itself that there is
    // mail.
    EXPECT_TRUE(menu->member("img_NewMail")->isVisible());
    auto* friends = dynamic_cast<LabelTTF*>(menu->member("lab_FriendCount"));
    ASSERT_NE(friends, nullptr);
    // The expected count is read from PlayerLogic and not written here, so the test does not
    // depend on how many friends the session has; the limit of 28 is fixed.
    EXPECT_EQ(friends->getString(), std::to_string(PlayerLogic::create()->getCurFriendCount()) + "/28");
}
