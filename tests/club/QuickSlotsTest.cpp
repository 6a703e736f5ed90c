// The main screen's four quick slots and the quick menu: empty slots, taps and holds, picking a function
// (one slot per function, the slot's timeline), the stored choice across a restart and per player, values
// outside the table, each function's window, and closing the quick menu by a touch outside it.
#include <gtest/gtest.h>

#include "club/FitmentRootWin.h"
#include "club/ViewQuickMainMenu.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinksWin.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/InputDriver.h"
#include "events/EventActionMainWin.h"
#include "mail/EmailWin.h"
#include "party/PartyListWin.h"
#include "shop/ClothingWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "social/FriendsWin.h"
#include "social/RankingLayer.h"
#include "staff/HireWin.h"
#include "staff/StarCardView.h"
#include "support/FreshFiles.h"
#include "support/MainScreenSession.h"

using namespace engine;

namespace {

// Drives the main screen's quick slots with the touch events their buttons would send, and reads
// the outcome from four places: the button skins, the stored choice in SaveUserInfo, the quick
// menu among the screen's children and the shared window frame. A touch down selects the slot, and
// the release or a long hold decides between running its function and opening the quick menu. A
// choice written straight to the store is followed by initQuickBtn(), which brings the buttons in
// line with it.
class QuickSlotsTest : public MainScreenSession {
protected:
    void press(int slot, ControlEvent event) { screen->onQuickBtn(screen->quickButton(slot), event); }
    // No time passes between the two events, so a tap cannot turn into a long hold.
    void tap(int slot) {
        press(slot, kControlEventTouchDown);
        press(slot, kControlEventTouchUpInside);
    }
    // Null when no quick menu is open; only direct children of the screen are searched.
    ViewQuickMainMenu* quickMenu() const {
        for (Node* child : screen->getChildren())
            if (auto* menu = dynamic_cast<ViewQuickMainMenu*>(child)) return menu;
        return nullptr;
    }
    // Picks the function in the open quick menu as its button would.
    void pick(int function) {
        ViewQuickMainMenu* menu = quickMenu();
        ASSERT_NE(menu, nullptr);
        // The buttons in the menu carry the function number as their tag, the same number that is
        // stored for a slot.
        Node* button = menu->background()->getChildByTag(function);
        ASSERT_NE(button, nullptr);
        menu->onBtnClicked(button, kControlEventTouchUpInside);
        step(0);
    }
    // The function number is the index into both skin tables, and 0 is the skin of an empty slot.
    // The highlighted and the disabled state share the selected skin.
    bool skin(int slot, int function) const {
        return shows(screen->quickButton(slot), ViewMain::menuSkinNormal[function], kControlStateNormal) &&
               shows(screen->quickButton(slot), ViewMain::menuSkinSelect[function], kControlStateHighlighted) &&
               shows(screen->quickButton(slot), ViewMain::menuSkinSelect[function], kControlStateDisabled);
    }
    // An empty string means that no timeline is playing.
    std::string timeline() const { return screen->getAnimationManager()->getRunningSequenceName(); }
};

// One instance for each window class gives a plain function pointer that the table of windows
// below can store. A null node gives false.
template <class W>
bool isA(Node* node) {
    return dynamic_cast<W*>(node) != nullptr;
}

}  // namespace

TEST_F(QuickSlotsTest, AFreshPlayersSlotsAreEmptyAndATapOpensTheQuickMenu) {
    for (int slot = 1; slot <= 4; ++slot) {
        ASSERT_NE(screen->quickButton(slot), nullptr) << slot;
        EXPECT_TRUE(skin(slot, 0)) << slot;
        EXPECT_FLOAT_EQ(screen->quickButton(slot)->getScale(), 0.75f);
    }
    tap(2);
    ASSERT_NE(quickMenu(), nullptr);
    EXPECT_TRUE(screen->isQuickMenuOpen());
    // A second tap while it is open opens no second one.
    tap(3);
    unsigned int menus = 0;
    for (Node* child : screen->getChildren()) menus += dynamic_cast<ViewQuickMainMenu*>(child) != nullptr;
    EXPECT_EQ(menus, 1u);
    // The tap on an empty slot must open the quick menu alone, without a window in the shared
    // frame.
    EXPECT_EQ(framesOnScreen(), 0u);

    // A touch that ends inside the background keeps it; one outside closes it, and the slots work again.
    Node* back = quickMenu()->background();
    // The touch driver takes window coordinates, so a point just inside the background's corner is
    // converted from the background's own space first.
    const Point inside = back->convertToWorldSpace(Point(5, 5));
    InputDriver::touchBegan(0, inside.x, inside.y);
    InputDriver::touchEnded(0, inside.x, inside.y);
    step(0);
    ASSERT_NE(quickMenu(), nullptr);
    InputDriver::touchBegan(0, 700, 300);
    InputDriver::touchEnded(0, 700, 300);
    step(0);
    EXPECT_EQ(quickMenu(), nullptr);
    EXPECT_FALSE(screen->isQuickMenuOpen());
    // Opening the menu again shows that closing it by touch also cleared the state that blocked a
    // second menu.
    tap(1);
    EXPECT_NE(quickMenu(), nullptr);
}

TEST_F(QuickSlotsTest, AFunctionSitsInOneSlotAndAChangePlaysTheSlotsTimeline) {
    // The first argument is the slot, the second the function: slot 1 starts with function 1.
    ASSERT_TRUE(SaveUserInfo::setTag(1, 1));
    screen->initQuickBtn();
    EXPECT_TRUE(skin(1, 1));
    // The tap on empty slot 3 makes it the slot to fill. Picking function 1 then moves it there,
    // so slot 1 falls back to 0 and only the slot that received it plays its timeline.
    tap(3);
    pick(1);
    EXPECT_EQ(quickMenu(), nullptr);
    EXPECT_FALSE(screen->isQuickMenuOpen());
    EXPECT_EQ(SaveUserInfo::getTag(1), 0);
    EXPECT_EQ(SaveUserInfo::getTag(3), 1);
    EXPECT_TRUE(skin(1, 0));
    EXPECT_TRUE(skin(3, 1));
    EXPECT_EQ(timeline(), "QuickButton_3");

    // The function a slot holds, chosen again for it: nothing stored changes and no timeline plays.
    ASSERT_TRUE(SaveUserInfo::setTag(2, 4));
    screen->initQuickBtn();
    // Gives the timeline of slot 3 time to run out. Otherwise its name would still be reported
    // below and hide whether a new one had started.
    step(1);
    EXPECT_EQ(timeline(), "");
    // The touch down makes slot 2 the selected one and the release outside ends the touch without
    // running its function, so changeSelectBtn() works on slot 2.
    press(2, kControlEventTouchDown);
    press(2, kControlEventTouchUpOutside);
    screen->changeSelectBtn(4);
    EXPECT_EQ(timeline(), "");
    EXPECT_EQ(SaveUserInfo::getTag(2), 4);
    EXPECT_EQ(SaveUserInfo::getTag(3), 1);
}

TEST_F(QuickSlotsTest, AShortHoldRunsTheFunctionALongOneOpensTheQuickMenu) {
    ASSERT_TRUE(SaveUserInfo::setTag(1, 6));
    screen->initQuickBtn();
    press(1, kControlEventTouchDown);
    // Five frames of 0.1 s make 0.5 s, still a short press. The later hold lasts 0.7 s, so the
    // limit lies between the two.
    step(0.1f, 5);
    EXPECT_EQ(quickMenu(), nullptr);
    press(1, kControlEventTouchUpInside);
    ASSERT_NE(frameOnScreen(), nullptr);
    EXPECT_TRUE(isA<HireWin>(frameOnScreen()->getContent()));
    frameOnScreen()->close();
    step(1);

    press(1, kControlEventTouchDown);
    step(0.1f, 7);
    EXPECT_NE(quickMenu(), nullptr);
    // Releasing after the menu has opened must not run the function as well, hence no window in
    // the frame.
    press(1, kControlEventTouchUpInside);
    EXPECT_EQ(framesOnScreen(), 0u);
    step(0.1f);
    EXPECT_FLOAT_EQ(screen->quickButton(1)->getScale(), 0.75f);
}

TEST_F(QuickSlotsTest, ChoicesSurviveARestartPerPlayerAndStrangeValuesAreEmptySlots) {
    Global* hub = Global::instance();
    ASSERT_TRUE(SaveUserInfo::setTag(1, 9));
    // Functions run from 1 to 12, so 13 lies just past the table and -1 below it. Both have to be
    // read as 0 before they are used as an index into the skins.
    ASSERT_TRUE(SaveUserInfo::setTag(2, 13));
    ASSERT_TRUE(SaveUserInfo::setTag(3, -1));
    testsupport::FreshFiles::restartStores();
    EXPECT_EQ(SaveUserInfo::getTag(1), 9);
    // The key is made of the prefix, the slot number and the player's id. Only a value other than
    // 0 is asked for, not the plain 9.
    EXPECT_NE(UserDefault::getInstance()->getIntegerForKey("quick_btn_main_ui1" + std::to_string(hub->ownPlayer.id), 0),
              0);
    EXPECT_EQ(ViewMain::slotFunction(1), 9);
    EXPECT_EQ(ViewMain::slotFunction(2), 0);
    EXPECT_EQ(ViewMain::slotFunction(3), 0);
    screen->initQuickBtn();
    EXPECT_TRUE(skin(1, 9));
    EXPECT_TRUE(skin(2, 0));
    tap(2);
    EXPECT_NE(quickMenu(), nullptr);

    const int own = hub->ownPlayer.id;
    // Another id leads to other keys, so the slot reads as empty for that player. Putting the id
    // back finds the first player's choice untouched.
    hub->ownPlayer.id = 10002;
    EXPECT_EQ(SaveUserInfo::getTag(1), 0);
    hub->ownPlayer.id = own;
    EXPECT_EQ(SaveUserInfo::getTag(1), 9);
}

TEST_F(QuickSlotsTest, EachFunctionOpensItsWindowInTheSharedFrame) {
    // Function 2, the decoration, is missing from the table because it does not open in the shared
    // frame; it is tried on its own at the end.
    struct Case {
        int function;
        const char* file;
        const char* rootClass;
        bool (*isWindow)(Node*);
    };
    const Case cases[] = {
        {1, "frm_Wine.ccbi", "WineLayer", isA<DrinksWin>},
        {3, "frm_Depot.ccbi", "DepotLayer", isA<StorageRootWin>},
        {4, "frm_Store.ccbi", "StoreLayer", isA<StoreLayer>},
        {5, "evt_CommonFrame.ccbi", "EventCommonFrameLayer", isA<EventActionMainWin>},
        {6, HireWin::kLayoutFile, HireWin::kClassName, isA<HireWin>},
        {7, StarCardView::kLayoutFile, StarCardView::kClassName, isA<StarCardView>},
        {8, "frm_Ranking.ccbi", "RankingLayer", isA<RankingLayer>},
        {9, "frm_Clothing.ccbi", "ClothingLayer", isA<ClothingWin>},
        {10, "frm_PartyList.ccbi", "PartyListLayer", isA<PartyListWin>},
        {11, "frm_Friends.ccbi", "FriendsLayer", isA<FriendsWin>},
        {12, "frm_MailLetter.ccbi", "MailLayer", isA<EmailWin>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // The layout has to be in place before menuLogic() opens the window that is built from it.
        provideLayout(c.file, c.rootClass);
        screen->menuLogic(c.function);
        RootWin* frame = frameOnScreen();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(Global::instance()->rootWin, frame);
        EXPECT_TRUE(c.isWindow(frame->getContent()));
        // The frame is closed and given a second to go, so that frameOnScreen() in the next round
        // can only find the new one.
        frame->close();
        step(1);
    }
    // Values on either side of 1 to 12 must open nothing.
    screen->menuLogic(0);
    screen->menuLogic(13);
    EXPECT_EQ(framesOnScreen(), 0u);

    // Decoration: the screen leaves the club and the decoration window takes over.
    provideLayout("frm_DecorateMain.ccbi", "DecorateMainLayer");
    ASSERT_TRUE(SaveUserInfo::setTag(4, 2));
    screen->initQuickBtn();
    tap(4);
    step(0);
    // The main screen is no longer registered after this tap, so the result is read from Global
    // and not through screen.
    EXPECT_EQ(Global::instance()->viewMain, nullptr);
    EXPECT_NE(Global::instance()->fitmentRootWin, nullptr);
}

TEST_F(QuickSlotsTest, TheQuickMenuLocksFunctionsAboveTheOwnLevel) {
    // Level 8 is one short of what the party button needs, and it is set before the menu opens
    // because the menu locks its buttons from the level.
    Global::instance()->ownPlayer.res.level = 8;
    tap(1);
    ViewQuickMainMenu* menu = quickMenu();
    ASSERT_NE(menu, nullptr);
    for (const char* name : {"btn_StarCard", "btn_Rank", "btn_Event", "btn_Party"}) {
        ASSERT_NE(menu->button(name), nullptr) << name;
        EXPECT_FALSE(menu->button(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(menu->button("btn_Store")->isEnabled());
    Global::instance()->ownPlayer.res.level = 9;
    // The menu stays open while the level rises, and this notification makes it check its buttons
    // again. Level 9 unlocks the party, while the event button needs more and stays locked.
    NotificationCenter::getInstance()->postNotification("open_menu_button");
    EXPECT_TRUE(menu->button("btn_Party")->isEnabled());
    EXPECT_FALSE(menu->button("btn_Event")->isEnabled());
}
