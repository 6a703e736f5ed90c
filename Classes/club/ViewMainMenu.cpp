// The main screen's panel of feature buttons, inside the shared frame.
#include "club/ViewMainMenu.h"

#include <map>
#include <string>

#include "club/ClubNotifications.h"
#include "club/ClubStage.h"
#include "club/FitmentRootWin.h"
#include "club/ItemObjectLayer.h"
#include "club/MainScreen.h"
#include "club/MapRootLayer.h"
#include "club/Music.h"
#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinksWin.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/EventActionMainWin.h"
#include "events/UISecondActiveRootLayer.h"
#include "mail/EmailWin.h"
#include "party/PartyListWin.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/sound/AudioSingle.h"
#include "shop/ClothingWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "social/FriendsWin.h"
#include "social/RankingLayer.h"
#include "social/ScrollLabelCommand.h"
#include "social/UIRankingLayer.h"
#include "staff/HireWin.h"
#include "staff/StarCardView.h"

namespace {

// The level-locked buttons in the order the locks are checked, with their unlock level and text.
struct LevelLock {
    // The layout name of the button. applyLevelLocks passes it to buttonOf and
    // onAssignCCBMemberVariable binds the button under it, so it must match the layout exactly.
    const char* button;
    // The first level at which the button is open: btn_StarCard is still locked at 16 and passes
    // the check at 17.
    int level;
    const char* text;
};
// Keep the entries sorted from the highest level down. applyLevelLocks stops at the first level
// the player has reached, so an entry placed after a lower one would be passed over while it
// should still be locked.
constexpr LevelLock kLocks[] = {{"btn_StarCard", 17, "17级解锁"}, {"btn_Rank", 15, "15级解锁"},
                                {"btn_Event", 11, "11级解锁"},    {"btn_Party", 9, "9级解锁"},
                                {"btn_Store", 8, "8级解锁"},      {"btn_Decorate", 7, "7级解锁"},
                                {"btn_Hire", 4, "4级解锁"},       {"btn_Clothing", 3, "3级解锁"}};

// Tested at the top of some click handlers, whose click does nothing while menuEnabled is false.
// The clothing, mail, store, rank and event handlers do not ask it.
bool menuFlagOff() { return !Global::instance()->menuEnabled; }

// The song at the player's current index of the club's list, or null.
Music* currentSong() {
    AudioSingle* audio = AudioSingle::share();
    engine::Array* songs = audio->getAudioList();
    const int index = audio->currentIndex();
    // Both ends are checked before the list is read: the index is -1 while no song is current, and
    // with three songs an index of 3 gives null as well.
    if (!songs || index < 0 || index >= static_cast<int>(songs->count())) return nullptr;
    // An entry that is not a Music also comes out as null, so the caller has a single case to
    // test.
    return dynamic_cast<Music*>(songs->objectAtIndex(index));
}

// An index of -1 is the state without a current song; the sound button and the end of an animation
// sequence both decide by it.
bool noSongCurrent() { return AudioSingle::share()->currentIndex() == -1; }

}  // namespace

// At level 10, for example, btn_StarCard (17), btn_Rank (15) and btn_Event (11) are disabled with
// their texts, btn_Party (9) is enabled and the loop ends; btn_Store and the entries after it keep
// the state they had. At level 2 no entry is reached, so the loop runs to its end and locks all
// eight.
void ViewMainMenu::applyLevelLocks(const std::function<engine::ControlButton*(const char*)>& buttonOf) {
    const int level = Global::instance()->ownPlayer.res.level;
    for (const LevelLock& lock : kLocks) {
        engine::ControlButton* button = buttonOf(lock.button);
        if (level < lock.level) {
            // buttonOf may return null for a button the caller does not have. The entry still
            // counts in the order: when the level has reached it, the pass ends there even though
            // nothing was enabled.
            if (button) {
                button->setEnabled(false);
                Global::addLock(button, lock.text);
            }
            continue;
        }
        if (button) {
            button->setEnabled(true);
            Global::removeLock(button);
        }
        break;
    }
}

// The nodes bound from the layout. Each RefPtr holds a reference, so a node outlives its removal
// from the tree, and stays null until its name is bound; the methods therefore test a field before
// using it.
struct ViewMainMenu::Members {
    engine::RefPtr<engine::LabelTTF> soundName, friendCount;
    engine::RefPtr<engine::ControlButton> soundControl;
    engine::RefPtr<engine::Sprite> animation, newMail;
    // Filled with the names in kLocks alone. Other buttons of the panel, such as the one for mail,
    // answer their clicks but cannot be looked up here.
    std::map<std::string, engine::RefPtr<engine::ControlButton>> buttons;
    engine::ControlButton* button(const char* name) const {
        auto it = buttons.find(name);
        return it == buttons.end() ? nullptr : it->second.get();
    }
};

// Members is only declared in the header, so the constructor and the destructor have to be defined
// here, where the unique_ptr can see the full type.
ViewMainMenu::ViewMainMenu() : m(std::make_unique<Members>()) {}

// onExit already drops the two observers by name; this clears whatever is still registered, since
// the notification center keeps plain pointers and would otherwise call a destroyed menu.
ViewMainMenu::~ViewMainMenu() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

ViewMainMenu* ViewMainMenu::create() { return engine::createAutoreleased<ViewMainMenu>(); }

bool ViewMainMenu::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool ViewMainMenu::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Names outside the five compared here go to the button map, so an unknown one ends as null. The
// name itself must not be null, because a std::string is built from it.
engine::Node* ViewMainMenu::member(const char* name) const {
    const std::string n = name;
    if (n == "lab_SoundName") return m->soundName.get();
    if (n == "lab_FriendCount") return m->friendCount.get();
    if (n == "btn_SoundControl") return m->soundControl.get();
    if (n == "img_Animation") return m->animation.get();
    if (n == "img_NewMail") return m->newMail.get();
    return m->button(name);
}

// ---- binding ----

engine::SEL_CCControlHandler ViewMainMenu::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    using V = ViewMainMenu;
    // The strings have to match the handler names in the layout. The methods often carry other
    // names: on_btn_Quest leads to onSalesPromotionBtnClicked and on_btn_Depot to
    // onStorageBtnClicked.
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"on_btn_Clothing", cccontrol_selector(V::onDressUpBtnClicked)},
               {"on_btn_Party", cccontrol_selector(V::onPartyBtnClicked)},
               {"on_btn_Wine", cccontrol_selector(V::onDrinksBtnClicked)},
               {"on_btn_StarCard", cccontrol_selector(V::onStarBtnClicked)},
               {"on_btn_Friend", cccontrol_selector(V::onFriendsBtnClicked)},
               {"on_btn_Hire", cccontrol_selector(V::onEmployBtnClicked)},
               {"on_btn_Depot", cccontrol_selector(V::onStorageBtnClicked)},
               {"on_btn_Mail", cccontrol_selector(V::onEmailBtnClicked)},
               {"on_btn_Store", cccontrol_selector(V::onShopBtnClicked)},
               {"on_btn_Rank", cccontrol_selector(V::on_btn_Rank)},
               {"on_btn_Event", cccontrol_selector(V::on_btn_Event)},
               {"on_btn_Quest", cccontrol_selector(V::onSalesPromotionBtnClicked)},
               {"on_btn_Decorate", cccontrol_selector(V::onFitmentBtnClicked)},
               {"on_btn_SongChange", cccontrol_selector(V::onMusicBtnClicked)},
               {"on_btn_SoundControl", cccontrol_selector(V::onSoundBtnClicked)},
               {"on_btn_Logout", cccontrol_selector(V::onLogOutBtnClicked)}});
}

bool ViewMainMenu::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add("lab_SoundName", m->soundName)
        .add("btn_SoundControl", m->soundControl)
        .add("img_Animation", m->animation)
        .add("img_NewMail", m->newMail)
        .add("lab_FriendCount", m->friendCount);
    // Indexing the map creates an empty slot the first time a name is seen and finds the same slot
    // later. A std::map does not move its entries when others are inserted, so the slots already
    // in the table stay valid.
    for (const LevelLock& lock : kLocks) table.add(lock.button, m->buttons[lock.button]);
    return BIND_MEMBERS(table, name, node);
}

// ---- life ----

void ViewMainMenu::onEnter() {
    engine::Layer::onEnter();
    // The animation manager travels as the node's user object. Becoming its delegate is what
    // brings completedAnimationSequenceNamed into play; onExit takes the delegate back.
    if (auto* manager = dynamic_cast<engine::AnimationManager*>(getUserObject())) manager->setDelegate(this);
    showSongName();
    if (m->friendCount) {
        const PlayerConfig* row =
            ConfigLogic::create()->getPlayerConfigByLevel(Global::instance()->ownPlayer.res.level);
        // The text is the current count over the limit for the player's level: 12 friends with a
        // limit of 30 read "12/30". A level without a config row shows 0 as its limit.
        m->friendCount->setString(std::to_string(PlayerLogic::create()->getCurFriendCount()) + "/" +
                                  std::to_string(row ? row->friends : 0));
    }
    // Called directly as well as by notification, because a notification posted before this menu
    // was on screen did not reach it.
    initViewButton();
    if (m->newMail) {
        // The first state of the marker is copied from the main screen's mail badge; later changes
        // come through showNewEmail. Without a main screen or a badge the marker is hidden.
        MainScreen* screen = Global::instance()->mainScreen;
        engine::Node* badge = screen ? screen->member("img_MailCount") : nullptr;
        m->newMail->setVisible(badge && badge->isVisible());
    }
    // Each observer added here needs its removal in onExit. The menu can leave and enter the scene
    // again, and an unpaired registration would pile up or outlast its stay.
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(ViewMainMenu::initViewButton), ClubNotifications::kOpenMenuButton,
                        nullptr);
    center->addObserver(this, callfuncO_selector(ViewMainMenu::showNewEmail), ClubNotifications::kShowEmailCount,
                        nullptr);
}

void ViewMainMenu::onExit() {
    engine::Layer::onExit();
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, ClubNotifications::kOpenMenuButton);
    center->removeObserver(this, ClubNotifications::kShowEmailCount);
    // The manager must not go on calling a menu that has left the scene.
    if (auto* manager = dynamic_cast<engine::AnimationManager*>(getUserObject())) manager->setDelegate(nullptr);
}

void ViewMainMenu::showSongName() {
    if (!m->soundName) return;
    // With no current song the label keeps the text it had.
    if (Music* song = currentSong()) m->soundName->setString(song->name);
}

// The argument is unused, which lets onEnter and the notification share this method.
void ViewMainMenu::initViewButton(engine::Ref*) {
    applyLevelLocks([this](const char* name) { return m->button(name); });
}

void ViewMainMenu::showNewEmail(engine::Ref* object) {
    if (!m->newMail) return;
    // The count arrives as text in the notification's object. "3" shows the marker; "0", an empty
    // text, null or an object that is not a String hides it.
    auto* count = dynamic_cast<engine::String*>(object);
    const std::string text = count ? count->getString() : std::string();
    m->newMail->setVisible(!text.empty() && text != "0");
}

void ViewMainMenu::completedAnimationSequenceNamed(const char*) {
    // Runs at the end of whichever sequence finished, as the name is ignored. The picture is
    // paused only while no song is current.
    if (noSongCurrent() && m->animation) m->animation->pauseSchedulerAndActions();
}

// ---- buttons ----

engine::Node* ViewMainMenu::showInFrame(const char* file, const char* className, engine::NodeLoader* loader) {
    // The frame is looked up before the layout is read, so no window is built that would have
    // nowhere to go.
    RootWin* frame = Global::instance()->rootWin;
    if (!frame) return nullptr;
    // The parent argument is null, unlike for the windows put on the club stage, because
    // changeContent below hands the window to the frame.
    engine::Node* window = Global::openSubUI(file, className, loader, nullptr);
    if (!window) {
        engine::log(engine::LogLevel::Error, "feature menu: %s could not be read", file);
        return nullptr;
    }
    // This menu stays on the frame's stack under the window, for the back button.
    frame->changeContent(window);
    return window;
}

// The window handlers differ in the layout file, the class name and the loader they pass. The
// three belong together and have to be changed as a set.
void ViewMainMenu::onDressUpBtnClicked(engine::Ref*, engine::ControlEvent) {
    showInFrame("frm_Clothing.ccbi", "ClothingLayer", ClothingWinLoader::loader());
}

void ViewMainMenu::onPartyBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (menuFlagOff()) return;
    showInFrame("frm_PartyList.ccbi", "PartyListLayer", PartyListWinLoader::loader());
}

void ViewMainMenu::onDrinksBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (menuFlagOff()) return;
    showInFrame("frm_Wine.ccbi", "WineLayer", DrinksWinLoader::loader());
}

void ViewMainMenu::onStarBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (menuFlagOff()) return;
    createCards();
}

// Kept apart from the click handler, so a direct call opens the cards without asking menuEnabled.
void ViewMainMenu::createCards() {
    showInFrame(StarCardView::kLayoutFile, StarCardView::kClassName, StarCardViewLoader::loader());
}

void ViewMainMenu::onFriendsBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (menuFlagOff()) return;
    showInFrame("frm_Friends.ccbi", "FriendsLayer", FriendsWinLoader::loader());
}

void ViewMainMenu::onEmployBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (menuFlagOff()) return;
    showInFrame(HireWin::kLayoutFile, HireWin::kClassName, HireWinLoader::loader());
}

void ViewMainMenu::onStorageBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (menuFlagOff()) return;
    showInFrame("frm_Depot.ccbi", "DepotLayer", StorageRootWinLoader::loader());
}

void ViewMainMenu::onEmailBtnClicked(engine::Ref*, engine::ControlEvent) {
    showInFrame("frm_MailLetter.ccbi", "MailLayer", EmailWinLoader::loader());
}

void ViewMainMenu::onShopBtnClicked(engine::Ref*, engine::ControlEvent) {
    showInFrame("frm_Store.ccbi", "StoreLayer", StoreLayerLoader::loader());
}

void ViewMainMenu::on_btn_Rank(engine::Ref*, engine::ControlEvent) {
    showInFrame("frm_Ranking.ccbi", "RankingLayer", RankingLayerLoader::loader());
}

void ViewMainMenu::on_btn_Event(engine::Ref*, engine::ControlEvent) {
    showInFrame("evt_CommonFrame.ccbi", "EventCommonFrameLayer", EventActionMainWinLoader::loader());
}

void ViewMainMenu::onSalesPromotionBtnClicked(engine::Ref*, engine::ControlEvent) {
    ClubStage* club = Global::instance()->clubStage;
    if (!club) return;
    // This window goes onto the club stage and not into the frame. The cast gives null both when
    // the opening failed and when the root is of another class, and the setup is then skipped.
    if (auto* w = dynamic_cast<UISecondActiveRootLayer*>(Global::openSubUI(
            "huodong2_bg.ccbi", "UISecondActiveRootLayer", UISecondActiveRootLayerLoader::loader(), club))) {
        // The mode has to be set before createCell runs.
        w->setOpenMode(1);
        w->createCell();
    }
}

void ViewMainMenu::onRankingBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (ClubStage* club = Global::instance()->clubStage)
        Global::openSubUI("ranking.ccbi", "UIRankingLayer", UIRankingLayerLoader::loader(), club);
}

void ViewMainMenu::onFitmentBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (menuFlagOff()) return;
    // The hub pointer is taken once into a local, so the steps after the menu's removal do not
    // depend on the menu.
    Global* hub = Global::instance();
    ScrollLabelCommand::create()->reset();
    if (hub->clubStage) hub->clubStage->removeGarbageObjectAndDestroyObject();
    if (hub->mapRootLayer) hub->mapRootLayer->setButtonVisible(false);
    if (hub->clubStage)
        Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader(), hub->clubStage);
    // Looked up in the hub only after the decoration window was opened, and skipped if none is
    // registered.
    if (hub->fitmentRootWin) hub->fitmentRootWin->initData();
    // Removing this menu and the main screen may release both; nothing of this is touched after.
    engine::RefPtr<ViewMainMenu> keep(this);
    // The reference in keep puts off a possible destruction until the method returns, so the menu
    // is not deleted in the middle of its own handler.
    removeFromParentAndCleanup(true);
    if (hub->itemObjectLayer) hub->itemObjectLayer->stopRole();
    if (MainScreen* screen = hub->mainScreen) screen->removeFromParentAndCleanup(true);
}

void ViewMainMenu::onMusicBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    // A song change needs an entry under key 1 of the employee table. Without the table or the
    // entry the player gets the kNeedDj message and the song stays.
    if (!hub->employeeTable || !hub->employeeTable->objectForKey(1)) {
        Global::showMsgBox(kNeedDj);
        return;
    }
    AudioSingle::share()->playNext();
    // Has to follow playNext, since the label is read from the current index.
    showSongName();
}

void ViewMainMenu::onSoundBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (!m->soundControl) return;
    AudioSingle* audio = AudioSingle::share();
    // The button is a toggle, and its state is the song index, not a flag of its own. While the
    // index is -1 it cannot tell which song to start, so the last requested index is used.
    if (noSongCurrent()) {
        audio->play(audio->lastRequestedIndex());
        Global::changeButtonWithPlist("btn_Sound_1.png", m->soundControl.get(), engine::kControlStateNormal);
        resumeSchedulerAndActions();
    } else {
        audio->stopMusic();
        Global::changeButtonWithPlist("btn_Sound_3.png", m->soundControl.get(), engine::kControlStateNormal);
        pauseSchedulerAndActions();
    }
}

void ViewMainMenu::onLogOutBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Nothing is logged out here: the click only puts up the question, and the command name
    // travels with the message.
    Global::showMessageBox(CommonMessage::createWithMessage(kLogoutQuestion, "MsgCommand_LOGINOUT", ""));
}
