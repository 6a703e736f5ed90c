// The main screen over the player's own club: figures, badges and the buttons to every feature.
#include "club/ViewMain.h"

#include <cstdlib>
#include <map>
#include <string>

#include "club/ClubNotifications.h"
#include "club/ClubStage.h"
#include "club/FitmentRootWin.h"
#include "club/ItemObjectLayer.h"
#include "club/MainMenuPanel.h"
#include "club/ViewMainMenu.h"
#include "club/ViewQuickMainMenu.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinksWin.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "events/ActivityLogic.h"
#include "events/EventActionMainWin.h"
#include "events/LoginRewardMainWin.h"
#include "events/OnlineRewardLogic.h"
#include "guide/GuideNotifications.h"
#include "guide/Task.h"
#include "guide/TaskListener.h"
#include "guide/TaskRootWin.h"
#include "mail/EmailWin.h"
#include "net/ReplyValues.h"
#include "party/PartyListWin.h"
#include "party/PartyLogic.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/SharedNotifications.h"
#include "shop/ClothingWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "shop/VipInfoWin.h"
#include "social/FriendsWin.h"
#include "social/RankingLayer.h"
#include "social/ScrollLabelCommand.h"
#include "social/SelfInformationLayer.h"
#include "staff/HireWin.h"
#include "staff/StarCardView.h"

// The index is the function number kept in a slot: 0 is the empty slot, and 1 to 12 match the
// cases of menuLogic. Entry 4 is the store picture, for instance, and case 4 opens the store. A
// new function needs an entry here, one at the same index in menuSkinSelect, a case there and a
// larger kFunctions.
const char* const ViewMain::menuSkinNormal[kFunctions] = {
    "btn_QuickMenu_1.png",  "btn_Main_Wine_1.png",     "btn_Main_Decorate_1.png", "btn_Main_Depot_1.png",
    "btn_Main_Store_1.png", "btn_Event_1.png",         "btn_Main_Hire_1.png",     "btn_Main_StarCard_1.png",
    "btn_Main_Rank_1.png",  "btn_Main_Clothing_1.png", "btn_Main_Party_1.png",    "btn_QuickFriend_1.png",
    "btn_QuickMail_1.png"};
// Runs parallel to menuSkinNormal, since setSlotSkin reads both arrays with one index. If only one
// list is reordered, a slot changes to another function's picture when pressed.
const char* const ViewMain::menuSkinSelect[kFunctions] = {
    "btn_QuickMenu_2.png",  "btn_Main_Wine_2.png",     "btn_Main_Decorate_2.png", "btn_Main_Depot_2.png",
    "btn_Main_Store_2.png", "btn_Event_2.png",         "btn_Main_Hire_2.png",     "btn_Main_StarCard_2.png",
    "btn_Main_Rank_2.png",  "btn_Main_Clothing_2.png", "btn_Main_Party_2.png",    "btn_QuickFriend_2.png",
    "btn_QuickMail_2.png"};

namespace {

// How long a slot has been held; one value for every main screen.
float s_holdSeconds = 0;

// These lists are the names that onAssignCCBMemberVariable binds, and the lookups by name
// elsewhere use the same strings. A spelling changed here alone no longer matches the layout, and
// the widget then stays null.
const char* const kButtons[] = {"btn_FirstRecharge", "btn_Quest",         "btn_Menu",        "btn_EveryCheckIn",
                                "btn_OnlineReward",  "btn_ReturnToParty", "btn_HeartReward", "btn_VipLV"};
const char* const kLabels[] = {"lab_OnlineTime", "lab_Luxrious", "lab_Coins", "lab_Cash", "lab_Intergral",
                               "lab_LV",         "lab_HP",       "lab_Exp",   "lab_Hot",  "lab_MailCount"};
const char* const kSprites[] = {"img_QuestCanDo", "img_PersonHeadPic",  "img_NewQuest",       "img_QuestComplete",
                                "img_MailCount",  "img_ExpProgressBar", "img_HotProgressBar", "img_PersonInfoBack",
                                "img_HotBack",    "img_SuperHead"};
const char* const kLayers[] = {"lay_QuickMenu", "lay_GuideArea"};
// Filled by position, so the order has to follow the fields of MainMenuPanel::Handlers. Two names
// swapped here would swap what their buttons do.
const MainMenuPanel::Handlers kSharedHandlers = {"on_btn_FirstRecharge", "on_btn_Quest", "on_btn_HeartReward",
                                                 "on_btn_ReturnToParty", "on_btn_Menu",  "on_btn_VipLV",
                                                 "on_btn_Person",        "on_btn_Horn",  "on_btn_Exchange"};

// The text shown on the lock says "unlocks at level 11", so it has to change together with
// kActivitiesLevel.
constexpr const char* kActivitiesLock = "11级解锁";
constexpr int kActivitiesLevel = 11;

}  // namespace

// Holds the widgets bound from the layout and, through MainMenuPanel, the figures last read for
// display. The quick array is filled by initQuickBtn rather than by the binding, and slot n sits
// at index n - 1.
struct ViewMain::Members : MainMenuPanel {
    std::map<std::string, engine::RefPtr<engine::Layer>> layers;
    std::array<engine::RefPtr<engine::ControlButton>, kQuickSlots> quick;
    // Uses find rather than operator[], so asking for an unknown name gives null and adds no entry
    // to the map.
    engine::Layer* layer(const char* name) const {
        auto it = layers.find(name);
        return it == layers.end() ? nullptr : it->second.get();
    }
};

// Only hub entries and listeners are set up here, because the layout has not bound any widget yet;
// work on widgets waits for onEnter. A resource change that arrives in between is harmless to the
// figures, as setPlayerResoureData returns while m_entered is false.
ViewMain::ViewMain() : m(std::make_unique<Members>()) {
    Global* hub = Global::instance();
    hub->clubMode = 1;
    hub->viewMain = this;
    hub->mainScreen = this;
    hub->mainMenuShown = true;
    PlayerLogic::create()->setPlayerResoureChange(this);
    DrinkLogic::create()->setIncomeListener(this);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    auto* center = engine::NotificationCenter::getInstance();
    const std::pair<const char*, engine::SEL_CallFuncO> observed[] = {
        {ClubNotifications::kShowEmailCount, callfuncO_selector(ViewMain::showEmailCountCallback)},
        {SharedNotifications::kShowNewTask, callfuncO_selector(ViewMain::showNewTaskCallback)},
        {GuideNotifications::kCompleteTask, callfuncO_selector(ViewMain::completeTaskCallback)},
        {SharedNotifications::kHaveTask, callfuncO_selector(ViewMain::haveTaskHintCallback)},
        {"CHANGE_VIP_LEVEL", callfuncO_selector(ViewMain::setVip)},
        {"online_reward_callback", callfuncO_selector(ViewMain::initOnlineReward)},
        {SharedNotifications::kFirstRechargeSuccess, callfuncO_selector(ViewMain::setRechargeBtn)},
        {"stc_signin_visitlater_callback", callfuncO_selector(ViewMain::changeSignInEffect)},
        {ClubNotifications::kOpenMenuButton, callfuncO_selector(ViewMain::levelUpCallback)},
        {SharedNotifications::kClickAddMoney, callfuncO_selector(ViewMain::addMoneyView)},
    };
    // Each selector is a method of this object, so the destructor has to take the whole set back
    // with removeAllObservers. A name added to the table needs no further clean-up.
    for (const auto& [name, selector] : observed) center->addObserver(this, selector, name, nullptr);
    TaskListener::listenForTips(this);
}

ViewMain::~ViewMain() {
    Global* hub = Global::instance();
    // A newer screen built before this one went keeps the sheet's frames and the present flag.
    const bool newest = hub->viewMain == this;
    // The comparison with hub->viewMain has to come before clearEntry is handed that pointer
    // below. Its result is kept because the mainMenuShown flag needs it again afterwards.
    if (newest) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    Global::clearEntry(hub->viewMain, this);
    Global::clearEntry<MainScreen>(hub->mainScreen, this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (newest) hub->mainMenuShown = false;
    // A newer screen may have taken the listeners over already; only this one's own go.
    if (PlayerLogic* players = PlayerLogic::existing(); players && players->getPlayerResoureChange() == this)
        players->setPlayerResoureChange(nullptr);
    // Asks for the existing logic rather than calling create() as the constructor does, and
    // accepts null, so tearing down the screen does not depend on the logic still being there.
    if (DrinkLogic* drinks = DrinkLogic::existing(); drinks && drinks->getIncomeListener() == this)
        drinks->setIncomeListener(nullptr);
    TaskListener::stopTips(this);
}

ViewMain* ViewMain::create() { return engine::createAutoreleased<ViewMain>(); }

bool ViewMain::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Returning true claims the touch for this layer; nothing more is done with it here.
bool ViewMain::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ViewMain::setAnimationManager(engine::AnimationManager* manager) { m_animationManager = manager; }

// Widgets of the panel are looked up first and the two layers after them. A name that is unknown
// or not bound ends as null, so callers have to check the result.
engine::Node* ViewMain::member(const char* name) const {
    if (engine::Node* n = m->member(name)) return n;
    return m->layer(name);
}

// Turns the slot number, which starts at 1, into an array index. Slots 0 and 5 give null, and so
// does a slot whose button was not found in the layout.
engine::ControlButton* ViewMain::quickButton(int slot) const {
    return slot >= 1 && slot <= kQuickSlots ? m->quick[slot - 1].get() : nullptr;
}

// ---- binding ----

engine::SEL_MenuHandler ViewMain::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* name) {
    // The handler table is empty: this screen's buttons are all controls and get their handlers
    // from onResolveCCBCCControlSelector.
    return resolveHandler<engine::SEL_MenuHandler>(name, {});
}

// The names in kSharedHandlers are matched to methods of ViewMain by the panel's template, and the
// three listed here are added for this screen. The slot buttons share on_btn_QuickOperate, so
// onQuickBtn has to tell them apart by sender.
engine::SEL_CCControlHandler ViewMain::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    return MainMenuPanel::resolve<ViewMain>(
        name, kSharedHandlers,
        {{"on_btn_EveryCheckIn", cccontrol_selector(ViewMain::onEveryCheckInBtnClicked)},
         {"on_btn_OnlineReward", cccontrol_selector(ViewMain::onlineRewardBtnClicked)},
         {"on_btn_QuickOperate", cccontrol_selector(ViewMain::onQuickBtn)}});
}

// Refuses members meant for another target. For the layers, operator[] creates the null entry that
// the binding then fills; a std::map does not move its entries, so an entry stays where it is
// while further names are added.
bool ViewMain::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table = m->bind(kButtons, kSprites, kLabels);
    for (const char* l : kLayers) table.add(l, m->layers[l]);
    return BIND_MEMBERS(table, name, node);
}

// ---- life ----

void ViewMain::onEnter() {
    engine::Layer::onEnter();
    Global* hub = Global::instance();
    // The order in this method matters: the bars, the m_entered flag and the measurements of the
    // hot bar must be in place before calDrinkIncome, because its refresh uses all of them.
    setRechargeBtn();
    // Taken before setPlayerIcon runs at the end of this method, which passes the scale on to
    // setHead with the player's picture.
    if (engine::Sprite* head = m->sprite("img_PersonHeadPic")) m_headScale = head->getScale();
    if (engine::LabelTTF* exp = m->label("lab_Exp"); exp && exp->getParent() == m->sprite("img_PersonInfoBack"))
        exp->getParent()->reorderChild(exp, 100);
    // The final order inside the backing is badge at 101 and hot label at 102, so the figures stay
    // readable when the badge slides across them.
    if (engine::Sprite* back = m->sprite("img_HotBack")) {
        engine::LabelTTF* hot = m->label("lab_Hot");
        engine::Sprite* badge = m->sprite("img_SuperHead");
        if (hot && hot->getParent() == back) back->reorderChild(hot, 100);
        if (badge && badge->getParent() == back) back->reorderChild(badge, 101);
        if (hot && hot->getParent() == back) back->reorderChild(hot, 102);
    }
    // Starts hidden; the mail count arrives separately through showEmailCountCallback.
    if (engine::Sprite* badge = m->sprite("img_MailCount")) badge->setVisible(false);
    initProgressTimer();
    // Opens the guard in setPlayerResoureData. Set any later than calDrinkIncome, the first
    // refresh would return early and the labels would keep the layout's text.
    m_entered = true;
    for (const char* s : {"img_QuestComplete", "img_QuestCanDo", "img_NewQuest"})
        if (engine::Sprite* sprite = m->sprite(s)) sprite->setVisible(false);
    // Measures the bar for placeSuperHead. The scaled width is used, and taking off half of it
    // gives the left end because the position is the picture's centre: 200 wide at x 150 starts at
    // 50.
    if (engine::Sprite* hotBar = m->sprite("img_HotProgressBar")) {
        m_hotBarWidth = hotBar->getContentSize().width * hotBar->getScaleX();
        m_hotBarLeft = hotBar->getPositionX() - m_hotBarWidth / 2;
    }
    placeSuperHead(0);
    // Ends in the resource refresh.
    DrinkLogic::create()->calDrinkIncome();
    setLevel();
    setVip();
    // Party ids start at 1, so anything lower means there is no own party to return to. Hiding and
    // disabling go together, and this method does not show the button again.
    if (hub->ownPartyId < 1)
        if (engine::ControlButton* party = m->button("btn_ReturnToParty")) {
            party->setVisible(false);
            party->setEnabled(false);
        }
    initQuickBtn();
    initOnlineReward();
    scheduleUpdate();
    changeSignInEffect();
    setPlayerIcon();
    activitiesLock();
}

// Dropping the animation manager means changeSelectBtn still changes slots after an exit but plays
// no timeline, which is why it checks for null.
void ViewMain::onExit() {
    m_animationManager = nullptr;
    engine::Layer::onExit();
    unscheduleUpdate();
}

void ViewMain::update(float dt) {
    // The flag is polled, so whoever replaces the picture only has to set it. It is cleared after
    // the redraw, and several replacements within one frame cost one redraw.
    if (headPictureReplaced) {
        setPlayerIcon();
        headPictureReplaced = false;
    }
    // A hold is counted here while onQuickBtn only sets and clears m_quickHeld. With frames of
    // 0.25 s, the totals 0.25 and 0.5 grow the slot from 0.75 to 0.85, and 0.75 passes the 0.6 s
    // limit and opens the menu.
    if (m_quickHeld) {
        s_holdSeconds += dt;
        if (s_holdSeconds < kHoldSeconds) {
            // The pushed slot grows while it is held, until the quick menu opens.
            for (const engine::RefPtr<engine::ControlButton>& b : m->quick)
                if (b && b->isPushed()) b->setScale(b->getScale() + 0.05f);
            // Leaves before the loop below, which would undo the growth at once. The online
            // countdown is skipped too, but it loses no time, as it is worked out from the server
            // time.
            return;
        }
        // Reached in every frame while the finger stays down past the limit; openQuickMenu ignores
        // the repeats because m_quickMenuOpen is already set.
        openQuickMenu();
    } else {
        // The count restarts only in a frame without a hold, so the next press begins from 0.
        s_holdSeconds = 0;
    }
    for (const engine::RefPtr<engine::ControlButton>& b : m->quick)
        if (b) b->setScale(kSlotScale);
    if (m_onlineCountdown) updataOnlineRewardTime();
}

// ---- figures ----

void ViewMain::initData() {
    const Player& own = Global::instance()->ownPlayer;
    // Must run before any label is written, since setPlayerResoureData prints the copies kept in m
    // and not the player's own fields. It also replaces the coins that addMoneyView raised for
    // display.
    m->readFigures();
    shownDrinkIncome = own.drinkIncome;
    shownDrinkTime = static_cast<int>(own.drinkTime);
}

void ViewMain::setPlayerResoureData() {
    Global* hub = Global::instance();
    // Clubmode 2 is decoration. The other conditions keep a late resource change from drawing on a
    // screen that has not been entered, is not the own club, or is covered by a party.
    if (hub->clubMode == 2 || !m_entered || !hub->isHome() || hub->inParty || !hub->mainMenuShown) return;
    // Checks the required labels together, so the lines below can use them without a test each and
    // a partly bound layout is not half updated. lab_HP is missing from the list because it is
    // optional and tested where it is used.
    for (const char* l : {"lab_Exp", "lab_Luxrious", "lab_Coins", "lab_Cash", "lab_Intergral", "lab_Hot"})
        if (!m->label(l)) return;
    if (!m->sprite("img_ExpProgressBar") || !m->sprite("img_HotProgressBar")) return;
    initData();
    m->label("lab_Exp")->setString(MainMenuPanel::fraction(m->exp, m->expNeeded));
    if (engine::LabelTTF* hp = m->label("lab_HP")) hp->setString(MainMenuPanel::fraction(m->stamina, m->staminaCap));
    m->label("lab_Luxrious")->setString(std::to_string(m->luxury));
    m->label("lab_Coins")->setString(RootWin::formatAmount(m->coins));
    m->label("lab_Cash")->setString(RootWin::formatAmount(m->gold));
    m->label("lab_Hot")->setString(MainMenuPanel::fraction(m->hot, m->hotThreshold));
    m->label("lab_Intergral")->setString(std::to_string(m->partyPoints));
    if (m_bars[0]) m_bars[0]->setPercentage(MainMenuPanel::percent(m->exp, m->expNeeded));
    const float hot = MainMenuPanel::percent(m->hot, m->hotThreshold);
    if (m_bars[1]) m_bars[1]->setPercentage(hot);
    // Uses the same percentage as the hot bar, so the badge stands where the filled part ends.
    placeSuperHead(hot);
}

void ViewMain::placeSuperHead(float percentage) {
    engine::Sprite* badge = m->sprite("img_SuperHead");
    if (!badge) return;
    // With the left end at 50 and a width of 200, 25 percent gives 50 + 200 * 25 / 100 = 100. Both
    // measurements are 0 until onEnter has taken them.
    badge->setPositionX(m_hotBarLeft + m_hotBarWidth * percentage / 100.0f);
    Global::changeSpriteWithPlist("img_Super_" + std::to_string(Global::instance()->calSuperLv()) + ".png", badge);
}

void ViewMain::setLevel() {
    m_levelShown = Global::instance()->ownPlayer.res.level;
    if (engine::LabelTTF* level = m->label("lab_LV")) level->setString(std::to_string(m_levelShown));
}

// The order of the table fixes the index in m_bars: 0 is experience and 1 is hot, as bar() and
// setPlayerResoureData expect. A bar whose picture or backing is not bound is skipped and the
// other is still made.
void ViewMain::initProgressTimer() {
    const struct {
        const char* picture;
        const char* backing;
    } bars[] = {{"img_ExpProgressBar", "img_PersonInfoBack"}, {"img_HotProgressBar", "img_HotBack"}};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* picture = m->sprite(bars[i].picture);
        engine::Sprite* backing = m->sprite(bars[i].backing);
        if (!picture || !backing) continue;
        // Each entry makes the bar again; the one of an earlier entry goes.
        if (m_bars[i]) m_bars[i]->removeFromParentAndCleanup(true);
        m_bars[i] = MainMenuPanel::barOver(picture, backing);
    }
}

// The level is set separately because setPlayerResoureData may return early, for instance before
// the screen is entered, and the level should follow the player even then.
void ViewMain::playerResoureChangeCallBack() {
    if (Global::instance()->clubMode == 2) return;
    setPlayerResoureData();
    setLevel();
}

void ViewMain::notificationTask(Task* task) { m->taskReached(task, "img_QuestComplete"); }

void ViewMain::setPlayerIcon() {
    const std::string& icon = Global::instance()->ownPlayer.icon;
    engine::log(engine::LogLevel::Debug, "icon :%s", icon.c_str());
    // An empty name keeps the picture that is already shown.
    if (!icon.empty()) Global::setHead(m->sprite("img_PersonHeadPic"), icon, m_headScale);
}

// ---- notifications ----

void ViewMain::showEmailCountCallback(engine::Ref* object) {
    m->showMailCount(object, "img_MailCount", "lab_MailCount");
}

void ViewMain::showNewTaskCallback(engine::Ref*) { m->setShown("img_NewQuest", true); }

void ViewMain::completeTaskCallback(engine::Ref*) { m->setShown("img_QuestComplete", false); }

void ViewMain::haveTaskHintCallback(engine::Ref*) { m->setShown("img_QuestCanDo", true); }

// VIP level 3 asks for "img_VIP_Normal_3.png". If the sheet has no such frame, the method returns
// before touching size or skin, so the button keeps its earlier look as a whole.
void ViewMain::setVip(engine::Ref*) {
    engine::ControlButton* vip = m->button("btn_VipLV");
    if (!vip) return;
    const std::string name = "img_VIP_Normal_" + std::to_string(Global::instance()->ownPlayer.vip) + ".png";
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) return;
    // The button takes the frame's own size, so the badge is not stretched to the size of the
    // previous picture.
    vip->setPreferredSize(frame->getOriginalSize());
    for (int state : {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        Global::changeButtonWithPlist(name, vip, state);
}

// Only a billed value of 1 changes the skin; otherwise the button stays as it is, and no path here
// changes it back.
void ViewMain::setRechargeBtn(engine::Ref*) {
    if (Global::instance()->ownPlayer.billed != 1) return;
    engine::ControlButton* recharge = m->button("btn_FirstRecharge");
    Global::changeButtonWithPlist("btn_Main_Recharge_1.png", recharge, engine::kControlStateNormal);
    Global::changeButtonWithPlist("btn_Main_Recharge_2.png", recharge, engine::kControlStateHighlighted);
    Global::changeButtonWithPlist("btn_Main_Recharge_2.png", recharge, engine::kControlStateSelected);
}

void ViewMain::changeSignInEffect(engine::Ref*) {
    engine::ControlButton* signIn = m->button("btn_EveryCheckIn");
    if (!signIn) return;
    const SigninInfo* info = ActivityLogic::create()->getSigninInfo();
    // Missing sign-in data counts as not signed in, so the button keeps its effect until the data
    // says otherwise.
    if (info && info->signedToday) Global::removeEventEffect(signIn);
    else Global::addEventEffect(signIn);
}

// Works in both directions and can be called again at will: level 10 disables the button and adds
// the lock, level 11 enables it and removes the lock.
void ViewMain::activitiesLock() {
    engine::ControlButton* heart = m->button("btn_HeartReward");
    if (!heart) return;
    if (Global::instance()->ownPlayer.res.level < kActivitiesLevel) {
        heart->setEnabled(false);
        Global::addLock(heart, kActivitiesLock);
    } else {
        heart->setEnabled(true);
        Global::removeLock(heart);
    }
}

// Repeats the level check, so a player who reaches level 11 while the screen is open gets the
// button without entering again.
void ViewMain::levelUpCallback(engine::Ref*) { activitiesLock(); }

void ViewMain::addMoneyView(engine::Ref* amount) {
    // The tap's amount joins the coins shown at once (the heartbeat books it later, and the next resource
    // refresh shows the booked coins again). The sum is kept as a number, never read back from a "万" label.
    const auto* text = dynamic_cast<engine::String*>(amount);
    // An object that is null or not a string adds 0, so the shown coins stay as they are.
    m->coins = ReplyValues::sum(m->coins, text ? ReplyValues::integerOf(text->getString()) : 0);
    if (engine::LabelTTF* coins = m->label("lab_Coins")) coins->setString(RootWin::formatAmount(m->coins));
}

// ---- online reward ----

void ViewMain::initOnlineReward(engine::Ref*) {
    engine::ControlButton* button = m->button("btn_OnlineReward");
    engine::LabelTTF* time = m->label("lab_OnlineTime");
    const OnlineReward* reward = OnlineRewardLogic::create()->getOnlineRewardInfo();
    m_onlineCountdown = true;
    const std::int64_t wait = reward ? reward->waitSeconds : 0;
    if (time) time->setString(Global::timeFormat(static_cast<int>(wait)));
    // Also covers missing reward data, where the wait counts as 0. The effect is added before the
    // switch so that the kAllTaken case can take it off again.
    if (wait == 0) {
        m_onlineCountdown = false;
        Global::addEventEffect(button);
    }
    switch (reward ? reward->state : 0) {
        case OnlineReward::kCountingDown:
            if (button) button->setEnabled(true);
            if (time) time->setVisible(true);
            break;
        case OnlineReward::kReady:
            if (button) button->setEnabled(true);
            if (time) time->setVisible(false);
            break;
        case OnlineReward::kAllTaken:
            if (button) button->setEnabled(false);
            if (time) time->setVisible(false);
            Global::removeEventEffect(button);
            break;
        default: break;
    }
}

void ViewMain::updataOnlineRewardTime() {
    const OnlineReward* reward = OnlineRewardLogic::create()->getOnlineRewardInfo();
    if (!reward) return;
    // Worked out afresh from the server time in each call, so skipped frames do not add up to an
    // error. A due time of 1000 at server time 940 leaves 60, and a due time already past gives 0
    // instead of a negative text.
    const int remaining = std::max(0, ReplyValues::difference(reward->dueTime, Global::instance()->serverTime));
    engine::LabelTTF* time = m->label("lab_OnlineTime");
    if (time) time->setString(Global::timeFormat(remaining));
    if (remaining > 0) return;
    Global::addEventEffect(m->button("btn_OnlineReward"));
    // Cleared as soon as the time is up, so update stops calling this method and updateStatus is
    // asked once, not in every frame.
    m_onlineCountdown = false;
    if (time) time->setVisible(false);
    OnlineRewardLogic::create()->updateStatus();
}

// ---- buttons ----

engine::Node* ViewMain::openFramed(const char* file, const char* className, engine::NodeLoader* loader, int tag) {
    return MainMenuPanel::openFramed(this, file, className, loader, tag, &Global::instance()->rootWin, "main screen");
}

void ViewMain::onRechargeBtnClicked(engine::Ref*, engine::ControlEvent) { Global::showRecharge(); }

void ViewMain::onTaskBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Nothing is changed while menus are disabled, so the arrow and the markers survive a tap that
    // opens nothing.
    if (!Global::instance()->menuEnabled) return;
    engine::ControlButton* quest = m->button("btn_Quest");
    Global::removeArrow(quest);
    // Opening the task book counts as seeing these two hints. img_QuestComplete stays, as it is
    // cleared by completeTaskCallback.
    for (const char* s : {"img_NewQuest", "img_QuestCanDo"})
        if (engine::Sprite* sprite = m->sprite(s)) sprite->setVisible(false);
    openFramed("frm_QuestFrame.ccbi", "QuestFrameLayer", TaskRootWinLoader::loader(), kTaskFrameTag);
}

void ViewMain::onHeartBtnClicked(engine::Ref*, engine::ControlEvent) {
    openFramed("evt_CommonFrame.ccbi", "EventCommonFrameLayer", EventActionMainWinLoader::loader());
}

void ViewMain::onGoToMyParty(engine::Ref*, engine::ControlEvent) {
    PartyLogic::create()->joinParty("", Global::instance()->ownPartyId);
}

void ViewMain::onMenuControlBtnClicked(engine::Ref*, engine::ControlEvent) {
    openFramed("frm_MainMenu.ccbi", "MainMenuLayer", ViewMainMenuLoader::loader());
}

void ViewMain::onOpenVipBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global::openSubUI("frm_VIP.ccbi", "VIPLayer", VipInfoWinLoader::loader(), this);
}

void ViewMain::onPlayerInfoBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    // The window is opened on the club stage and not on this screen, so without a stage there is
    // nothing to attach it to.
    if (!hub->menuEnabled || !hub->clubStage) return;
    Global::openSubUI("frm_SelfInformation.ccbi", "SelfInformationLayer", SelfInformationLayerLoader::loader(),
                      hub->clubStage);
}

void ViewMain::onTalkBtnClicked(engine::Ref*, engine::ControlEvent) {
    // The flag keeps a second tap from opening the broadcast window on top of an open one.
    if (!Global::instance()->broadcastOpen) Global::openBroadcast();
}

void ViewMain::onExChangeBtnClicked(engine::Ref*, engine::ControlEvent) { Global::openExChangeBroadcast(); }

void ViewMain::onEveryCheckInBtnClicked(engine::Ref*, engine::ControlEvent) {
    openFramed("evt_LoginReward.ccbi", "EventLoginRewardLayer", LoginRewardMainWinLoader::loader());
}

void ViewMain::onlineRewardBtnClicked(engine::Ref*, engine::ControlEvent) {
    OnlineRewardLogic* logic = OnlineRewardLogic::create();
    const OnlineReward* reward = logic->getOnlineRewardInfo();
    if (!reward) return;
    // A tap during the countdown asks for the next reward's details, and a tap at kReady collects.
    // In any other state the tap does nothing.
    if (reward->state == OnlineReward::kCountingDown) {
        logic->getNextReward();
    } else if (reward->state == OnlineReward::kReady) {
        logic->getReward();
        // The effect goes at the tap, without waiting for the result of getReward.
        Global::removeEventEffect(m->button("btn_OnlineReward"));
    }
}

// ---- quick slots ----

int ViewMain::slotFunction(int slot) {
    // The result is a valid index into both skin arrays whatever was stored: 12 is kept, while 13
    // or -1 becomes 0, the empty slot.
    const int n = SaveUserInfo::getTag(slot);
    return n >= 0 && n < kFunctions ? n : 0;
}

// A null button or a number outside 0 to 12 is ignored, so callers can pass the result of a lookup
// straight in. The pressed and disabled states share one picture.
void ViewMain::setSlotSkin(engine::ControlButton* button, int n) {
    if (!button || n < 0 || n >= kFunctions) return;
    Global::changeButtonWithPlist(menuSkinNormal[n], button, engine::kControlStateNormal);
    Global::changeButtonWithPlist(menuSkinSelect[n], button, engine::kControlStateHighlighted);
    Global::changeButtonWithPlist(menuSkinSelect[n], button, engine::kControlStateDisabled);
}

// Finds the buttons by their tags 1 to 4 and gives each the skin of its stored function. A missing
// layer or button leaves null in the array, and onQuickBtn then does not recognise that slot.
void ViewMain::initQuickBtn() {
    engine::Layer* slots = m->layer("lay_QuickMenu");
    for (int slot = 1; slot <= kQuickSlots; ++slot) {
        auto* button = slots ? dynamic_cast<engine::ControlButton*>(slots->getChildByTag(slot)) : nullptr;
        m->quick[slot - 1] = engine::RefPtr<engine::ControlButton>(button);
        setSlotSkin(button, slotFunction(slot));
    }
}

void ViewMain::onQuickBtn(engine::Ref* sender, engine::ControlEvent event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Accepts only the buttons found by initQuickBtn. An empty array entry cannot match a failed
    // cast, so button is not null past this check.
    bool known = false;
    for (const engine::RefPtr<engine::ControlButton>& b : m->quick) known |= b && b.get() == button;
    if (!known) return;
    // A slot's function may take this screen off the scene (decoration).
    engine::RefPtr<ViewMain> keep(this);
    m_lastQuickButton = button;
    // Touching down only starts the hold, which update times. Whether the press runs the function
    // or opens the menu is decided at the release or at the time limit.
    if (event == engine::kControlEventTouchDown) {
        m_quickHeld = true;
        return;
    }
    if (event == engine::kControlEventTouchUpOutside) {
        m_quickHeld = false;
        return;
    }
    if (event != engine::kControlEventTouchUpInside) return;
    m_quickHeld = false;
    const int n = slotFunction(button->getTag());
    if (n == 0) openQuickMenu();
    // The menu is already open after a long hold or when the slot was empty, and the release then
    // runs no function. This keeps one press from opening two windows.
    if (!m_quickMenuOpen) menuLogic(n);
    // Runs after menuLogic, which may have taken the screen off the scene, so the reference in
    // keep is what still holds the quick array alive here.
    for (const engine::RefPtr<engine::ControlButton>& b : m->quick)
        if (b) b->setScale(kSlotScale);
}

void ViewMain::openQuickMenu() {
    // Needs a slot touched before, because changeSelectBtn writes the choice into that one. The
    // open flag stays set until changeSelectBtn or setQuickMenuOpen clears it.
    if (!m_lastQuickButton || m_quickMenuOpen) return;
    m_quickMenuOpen = true;
    Global::openSubUI("frm_MainUIQuickMenu.ccbi", "MainUIQuickMenuLayer", ViewQuickMainMenuLoader::loader(), this);
}

void ViewMain::menuLogic(int n) {
    Global* hub = Global::instance();
    switch (n) {
        case 1: openFramed("frm_Wine.ccbi", "WineLayer", DrinksWinLoader::loader()); break;
        case 2: {
            ScrollLabelCommand::create()->reset();
            if (ClubStage* club = hub->clubStage) {
                club->removeGarbageObjectAndDestroyObject();
                Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader(), club);
            }
            // Read from the hub after openSubUI and outside the stage check, so a decoration
            // window that the call has registered is filled as well as one that was there before.
            if (hub->fitmentRootWin) hub->fitmentRootWin->initData();
            // May release this screen; nothing of it is touched after but the hub's item layer.
            engine::RefPtr<ViewMain> keep(this);
            removeFromParentAndCleanup(true);
            if (hub->itemObjectLayer) hub->itemObjectLayer->stopRole();
            break;
        }
        case 3: openFramed("frm_Depot.ccbi", "DepotLayer", StorageRootWinLoader::loader()); break;
        case 4: openFramed("frm_Store.ccbi", "StoreLayer", StoreLayerLoader::loader()); break;
        case 5: openFramed("evt_CommonFrame.ccbi", "EventCommonFrameLayer", EventActionMainWinLoader::loader()); break;
        case 6: openFramed(HireWin::kLayoutFile, HireWin::kClassName, HireWinLoader::loader()); break;
        case 7: openFramed(StarCardView::kLayoutFile, StarCardView::kClassName, StarCardViewLoader::loader()); break;
        case 8: openFramed("frm_Ranking.ccbi", "RankingLayer", RankingLayerLoader::loader()); break;
        case 9: openFramed("frm_Clothing.ccbi", "ClothingLayer", ClothingWinLoader::loader()); break;
        case 10: openFramed("frm_PartyList.ccbi", "PartyListLayer", PartyListWinLoader::loader()); break;
        case 11: openFramed("frm_Friends.ccbi", "FriendsLayer", FriendsWinLoader::loader()); break;
        case 12: openFramed("frm_MailLetter.ccbi", "MailLayer", EmailWinLoader::loader()); break;
        default: break;
    }
}

void ViewMain::changeSelectBtn(int n) {
    // Cleared before the checks, so the slots work again even when the choice is then refused.
    m_quickMenuOpen = false;
    if (n < 0 || n >= kFunctions || !m_lastQuickButton) return;
    for (int slot = 1; slot <= kQuickSlots; ++slot) {
        engine::ControlButton* button = quickButton(slot);
        // A function moves rather than being doubled: if slot 1 holds 4 and 4 is picked for slot
        // 3, slot 1 becomes empty. Choosing 0 is left out, since several slots may be empty at
        // once.
        if (n != 0 && slotFunction(slot) == n && button != m_lastQuickButton) {
            SaveUserInfo::setTag(slot, 0);
            setSlotSkin(button, 0);
            break;
        }
    }
    setSlotSkin(m_lastQuickButton, n);
    const int slot = m_lastQuickButton->getTag();
    // Compared before setTag below stores the new number; afterwards the two would be equal and
    // the timeline would not play. Picking the function a slot already has plays nothing. Slot 3
    // plays "QuickButton_3".
    if (n != slotFunction(slot) && m_animationManager)
        m_animationManager->runAnimationsForSequenceNamed("QuickButton_" + std::to_string(slot));
    SaveUserInfo::setTag(slot, n);
}
