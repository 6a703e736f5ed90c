// The second design of the main screen over the player's own club.
#include "club/UINewMainGameMenuLayer.h"

#include <map>
#include <string>

#include "club/ClubNotifications.h"
#include "club/ClubStage.h"
#include "club/FitmentRootWin.h"
#include "club/ItemObjectLayer.h"
#include "club/MainMenuButtons.h"
#include "club/MainMenuPanel.h"
#include "club/MainScreen.h"
#include "club/MapRootLayer.h"
#include "club/UIMusicLayer.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinksWin.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/UISecondActiveRootLayer.h"
#include "guide/GuideNotifications.h"
#include "guide/TaskListener.h"
#include "guide/TaskRootWin.h"
#include "mail/UIEmailRootLayer.h"
#include "net/ReplyValues.h"
#include "party/PartyLogic.h"
#include "party/UIPartyLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/widgets/UIOptionLayer.h"
#include "shop/ClothingWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "shop/UIFirstRechargeRootLayer.h"
#include "shop/UIMallLayer.h"
#include "shop/UIVipInfoLayer.h"
#include "social/FriendsWin.h"
#include "social/SelfInformationLayer.h"
#include "social/UIRankingLayer.h"
#include "staff/HireWin.h"

namespace {

// Runs the main screen over the player's own club: it shows the player's figures, opens the
// windows behind its buttons and slides those buttons away and back. The layout binds nodes under
// the names in these tables, and later code finds them by the same names. Construction registers
// the layer for resource changes, task tips and notifications; onEnter then builds the bars,
// applies the unlock states and draws the figures for the first time. After that, changes arrive
// through the callbacks. Global shares the current menu, the guide state and the club stage with
// the handlers.
const char* const kButtons[] = {
    "m_TaskButton",     "m_SetButton",          "m_DrinkButton",          "m_StarButton",    "m_DressUpButton",
    "m_PartyButton",    "m_EmployButton",       "m_FriendsButton",        "m_FitmentButton", "m_StorageButton",
    "m_pPlayerInfoBtn", "m_MusicButton",        "m_EmailButton",          "m_ShopButton",    "m_pSalesPromotionBtn",
    "partyBtn",         "m_pMenuControlButton", "m_pFirstRechargeButton", "m_pHeartButton"};
// The m->sprite lookups further down use these names. A name that is absent here or in the layout
// gives null, so the callers test the result.
const char* const kSprites[] = {"m_PlayerIcon",
                                "m_pVipSprite",
                                "m_taskCompleteSprite",
                                "m_pHaveTaskSprite",
                                "m_pNewTaskSprite",
                                "m_pEmailCountSprite",
                                "m_EXPProgressBar",
                                "m_MPProgressBar",
                                "m_HOTProgressBar",
                                "m_pParentA",
                                "m_pParentB",
                                "m_pAddMoneyPercentSprite",
                                "m_pHeartAnimationSprite",
                                "m_pActiveBtnAnimationSprite",
                                "m_pGetRewardHintSprite"};
// setPlayerResoureData needs ten of these at once; if one is not bound, it writes no figures at
// all.
const char* const kLabels[] = {"m_Level",
                               "m_Mp",
                               "m_CostlyDegree",
                               "m_Money",
                               "m_Gold",
                               "m_DrinkIncomeOneHour",
                               "m_PassengerPerHour",
                               "m_DrinkSalingOfHour",
                               "m_DrinkSalingOfMinutes",
                               "m_pHotValueLabel",
                               "m_pEmailCountLabel",
                               "m_pGoodCountLabel"};
// Unlock index to button.
const char* const kUnlockButtons[] = {"m_SetButton",     "m_StorageButton", "m_TaskButton",
                                      "m_DrinkButton",   "m_FriendsButton", "m_EmployButton",
                                      "m_FitmentButton", "m_PartyButton",   "m_DressUpButton"};
// Saved position index to node: ten buttons, then the mail badge.
const char* const kSlidNodes[] = {"m_DrinkButton", "m_EmployButton",  "m_FitmentButton",    "m_DressUpButton",
                                  "m_PartyButton", "m_StorageButton", "m_SetButton",        "m_FriendsButton",
                                  "m_EmailButton", "m_StarButton",    "m_pEmailCountSprite"};

// Holds back real presses while the guide runs, but lets through a call with a null sender, which
// is how code presses a button itself. Handlers that ask isInGuide directly make no such
// exception.
bool guideHolds(engine::Ref* sender) { return Global::instance()->isInGuide() && sender; }
bool menuLocked() { return !Global::instance()->menuEnabled; }

}  // namespace

// Adds the particle effect to the shared panel. The panel's own lookup does not know it, so member
// and onAssignCCBMemberVariable each handle it separately.
struct UINewMainGameMenuLayer::Members : MainMenuPanel {
    engine::RefPtr<engine::ParticleSystem> effect;  // "m_pEffect"
};

// Makes this the current menu in Global before any callback is registered, so mainMenuButton and
// pressMainMenuShop reach it from here on. What is registered here must be undone in the
// destructor.
UINewMainGameMenuLayer::UINewMainGameMenuLayer() : m(std::make_unique<Members>()) {
    Global* hub = Global::instance();
    hub->mainGameMenuLayer = this;
    hub->clubMode = 1;
    hub->mainMenuShown = true;
    PlayerLogic::create()->setPlayerResoureChange(this);
    TaskListener::listenForTips(this);
    auto* center = engine::NotificationCenter::getInstance();
    // Pairs each notification with its handler; the loop below registers them in one go. A new
    // entry needs no line of its own in the destructor, which removes all observers of this layer.
    const std::pair<const char*, engine::SEL_CallFuncO> observed[] = {
        {ClubNotifications::kShowEmailCount, callfuncO_selector(UINewMainGameMenuLayer::showEmailCountCallback)},
        {"CHANGE_VIP_LEVEL", callfuncO_selector(UINewMainGameMenuLayer::setVip)},
        {"GET_ACTIVE_REWARD", callfuncO_selector(UINewMainGameMenuLayer::getRewardHint)},
        {"OPEN_FIRST_RECHARGE", callfuncO_selector(UINewMainGameMenuLayer::openFirstRecharge)},
        {"OPEN_ACTIVE", callfuncO_selector(UINewMainGameMenuLayer::openActive)},
        {SharedNotifications::kShowNewTask, callfuncO_selector(UINewMainGameMenuLayer::showNewTaskHint)},
        {GuideNotifications::kCompleteTask, callfuncO_selector(UINewMainGameMenuLayer::completeTaskHint)},
        {SharedNotifications::kHaveTask, callfuncO_selector(UINewMainGameMenuLayer::haveTaskHintCallback)},
        {SharedNotifications::kFirstRechargeSuccess, callfuncO_selector(UINewMainGameMenuLayer::firstRechargeSuccess)},
    };
    for (const auto& [name, selector] : observed) center->addObserver(this, selector, name, nullptr);
}

UINewMainGameMenuLayer::~UINewMainGameMenuLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    TaskListener::stopTips(this);
    // The listener is cleared only while it is still this layer: if another menu has registered
    // itself in the meantime, its registration must survive this one's end. existing() may give
    // null, in which case there is nothing to clear.
    if (PlayerLogic* players = PlayerLogic::existing(); players && players->getPlayerResoureChange() == this)
        players->setPlayerResoureChange(nullptr);
    Global::instance()->mainMenuShown = false;
    Global::clearEntry(Global::instance()->mainGameMenuLayer, this);
}

UINewMainGameMenuLayer* UINewMainGameMenuLayer::create() {
    return engine::createAutoreleased<UINewMainGameMenuLayer>();
}

bool UINewMainGameMenuLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

engine::ControlButton* UINewMainGameMenuLayer::button(const char* name) const { return m->button(name); }

// Gives other code a button of the current menu by name. A null name, no menu or an unknown button
// gives null.
engine::Node* mainMenuButton(const char* name) {
    UINewMainGameMenuLayer* menu = Global::instance()->mainGameMenuLayer;
    return name && menu ? menu->button(name) : nullptr;
}

void pressMainMenuShop() {
    // The null sender marks a press made by code. onShopBtnClicked does not look at the sender, so
    // a running guide still blocks it.
    if (UINewMainGameMenuLayer* menu = Global::instance()->mainGameMenuLayer)
        menu->onShopBtnClicked(nullptr, engine::kControlEventTouchUpInside);
}

// Finds a node of any kind, which the sliding code needs because its list mixes buttons with a
// badge sprite. name must not be null, as it is turned into a string.
engine::Node* UINewMainGameMenuLayer::member(const char* name) const {
    if (engine::Node* n = m->member(name)) return n;
    return std::string(name) == "m_pEffect" ? m->effect.get() : nullptr;
}

engine::SEL_CCControlHandler UINewMainGameMenuLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    using L = UINewMainGameMenuLayer;
    // The first list holds names alone and the second pairs names with methods of this class. A
    // handler renamed here without the layout would no longer be found by its button.
    return MainMenuPanel::resolve<L>(
        name,
        {"onRechargeBtnClicked", "onTaskBtnClicked", "onHeartBtnClicked", "onGoToMyParty", "onMenuControlBtnClicked",
         "onOpenVipBtnClicked", "onPlayerInfoBtnClicked", "onTalkBtnClicked", "onExChangeBtnClicked"},
        {{"onStarBtnClicked", cccontrol_selector(L::onStarBtnClicked)},
         {"onSalesPromotionBtnClicked", cccontrol_selector(L::onSalesPromotionBtnClicked)},
         {"onFirstRechargeBtnClicked", cccontrol_selector(L::onFirstRechargeBtnClicked)},
         {"onShopBtnClicked", cccontrol_selector(L::onShopBtnClicked)},
         {"onMusicBtnClicked", cccontrol_selector(L::onMusicBtnClicked)},
         {"onEmailBtnClicked", cccontrol_selector(L::onEmailBtnClicked)},
         {"onRankingBtnClicked", cccontrol_selector(L::onRankingBtnClicked)},
         {"onSetBtnClicked", cccontrol_selector(L::onSetBtnClicked)},
         {"onDressUpBtnClicked", cccontrol_selector(L::onDressUpBtnClicked)},
         {"onPartyBtnClicked", cccontrol_selector(L::onPartyBtnClicked)},
         {"onDrinksBtnClicked", cccontrol_selector(L::onDrinksBtnClicked)},
         {"onFriendsBtnClicked", cccontrol_selector(L::onFriendsBtnClicked)},
         {"onEmployBtnClicked", cccontrol_selector(L::onEmployBtnClicked)},
         {"onFitmentBtnClicked", cccontrol_selector(L::onFitmentBtnClicked)},
         {"onStorageBtnClicked", cccontrol_selector(L::onStorageBtnClicked)}});
}

bool UINewMainGameMenuLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table = m->bind(kButtons, kSprites, kLabels);
    return BIND_MEMBERS(table.add("m_pEffect", m->effect), name, node);
}

void UINewMainGameMenuLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // With a party of the player's own the button stays as the layout made it; otherwise it is
    // both hidden and closed to touches.
    if (Global::instance()->ownPartyId > 0) return;
    if (engine::ControlButton* party = button("partyBtn")) {
        party->setVisible(false);
        party->setTouchEnabled(false);
    }
}

// The order matters: the bars must exist and m_entered be true before setPlayerResoureData at the
// end, which otherwise returns without writing. The unlock states, level and portrait do not
// depend on that gate and are set on their own.
void UINewMainGameMenuLayer::onEnter() {
    engine::Layer::onEnter();
    Global* hub = Global::instance();
    const PlayerRes& own = hub->ownPlayer.res;
    // The activity buttons and their animations appear from level 10: level 9 hides them, level 10
    // shows them. openActive can show them later without a new entry.
    const bool grown = own.level >= 10;
    for (const char* b : {"m_pHeartButton", "m_pSalesPromotionBtn"})
        if (engine::ControlButton* btn = button(b)) {
            btn->setVisible(grown);
            btn->setEnabled(grown);
        }
    for (const char* s : {"m_pHeartAnimationSprite", "m_pActiveBtnAnimationSprite"})
        if (engine::Sprite* sprite = m->sprite(s)) sprite->setVisible(grown);
    if (engine::Sprite* hint = m->sprite("m_pGetRewardHintSprite")) hint->setVisible(false);
    if (engine::ControlButton* first = button("m_pFirstRechargeButton")) {
        // The first-recharge offer needs both level 10 and nothing billed so far.
        const bool offer = hub->ownPlayer.billed == 0 && grown;
        first->setVisible(offer);
        first->setEnabled(offer);
    }
    // The bonus picture appears from 20 good marks on; 19 is not enough.
    if (engine::Sprite* bonus = m->sprite("m_pAddMoneyPercentSprite")) bonus->setVisible(own.good > 19);
    if (engine::LabelTTF* mp = m->label("m_Mp"); mp && m->sprite("m_pParentA"))
        if (mp->getParent() == m->sprite("m_pParentA")) mp->getParent()->reorderChild(mp, 100);
    if (engine::LabelTTF* hot = m->label("m_pHotValueLabel"); hot && m->sprite("m_pParentB"))
        if (hot->getParent() == m->sprite("m_pParentB")) hot->getParent()->reorderChild(hot, 100);
    initProgressTimer();
    m_entered = true;
    DrinkLogic::create()->calDrinkIncome();
    // The badges start hidden, whatever the layout says, and the notification handlers show them
    // again when there is something to tell.
    for (const char* s : {"m_pEmailCountSprite", "m_taskCompleteSprite", "m_pHaveTaskSprite", "m_pNewTaskSprite"})
        if (engine::Sprite* sprite = m->sprite(s)) sprite->setVisible(false);
    initState();
    setLevel();
    setPlayerInfo();
    m_buttonsShown = true;
    // Stores the places given by the layout, which hideButton and showButton later work from.
    // m_saved and kSlidNodes share their index, so both must have the same length and order.
    for (size_t i = 0; i < m_saved.size(); ++i)
        if (engine::Node* node = member(kSlidNodes[i])) m_saved[i] = node->getPosition();
    setVip();
    setPlayerResoureData();
}

// Replaces three plain pictures by progress bars. The index fixes their meaning for
// setPlayerResoureData: 0 experience, 1 stamina, 2 heat.
void UINewMainGameMenuLayer::initProgressTimer() {
    const struct {
        const char* picture;
        const char* backing;
    } bars[] = {
        {"m_EXPProgressBar", "m_pParentA"}, {"m_MPProgressBar", "m_pParentA"}, {"m_HOTProgressBar", "m_pParentB"}};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* picture = m->sprite(bars[i].picture);
        engine::Sprite* backing = m->sprite(bars[i].backing);
        // The test for an existing bar keeps a second entry from building another one over it.
        if (picture && backing && !m_bars[i]) m_bars[i] = MainMenuPanel::barOver(picture, backing);
    }
    if (m->effect && m->sprite("m_pParentB") && m->effect->getParent() == m->sprite("m_pParentB"))
        m->effect->getParent()->reorderChild(m->effect.get(), 100);
}

void UINewMainGameMenuLayer::initState() {
    // getUIs hands over ownership of the array, so adopt takes it without a further retain and it
    // is released at the end of this method.
    engine::RefPtr<engine::Array> states = engine::adopt(PlayerLogic::create()->getUIs());
    if (!states) return;
    for (unsigned int i = 0; i < states->count(); ++i) {
        auto* state = dynamic_cast<engine::String*>(states->objectAtIndex(i));
        // The position in the array is the unlock index of kUnlockButtons. "1" opens; another text
        // or an entry that is not a string locks. The states "1", "0", "1" enable the set and task
        // buttons and disable storage.
        if (state && state->getString() == "1") open(static_cast<int>(i));
        else lock(static_cast<int>(i));
    }
}

engine::ControlButton* UINewMainGameMenuLayer::buttonOfIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(std::size(kUnlockButtons))) return nullptr;
    return button(kUnlockButtons[index]);
}

void UINewMainGameMenuLayer::open(int index) {
    // Checked here as well as in buttonOfIndex, because an index outside the table must not be
    // written into openWindows.
    if (index < 0 || index >= static_cast<int>(std::size(kUnlockButtons))) return;
    Global::instance()->openWindows.setObject(engine::String::create("open"), index);
    if (engine::ControlButton* b = buttonOfIndex(index)) b->setEnabled(true);
}

void UINewMainGameMenuLayer::lock(int index) {
    // Only the button changes here; an "open" entry made earlier in openWindows stays.
    if (engine::ControlButton* b = buttonOfIndex(index)) b->setEnabled(false);
}

// Copies the player's figures into the panel and this layer; nothing appears until
// setPlayerResoureData writes the labels.
void UINewMainGameMenuLayer::initData() {
    const Player& own = Global::instance()->ownPlayer;
    m->readFigures();
    m_income = own.drinkIncome;
    m_guests = own.passenger;
    // drinkTime is split into whole hours and the minutes left over, seconds dropped: 9000 gives 2
    // hours and 150 % 60 = 30 minutes.
    m_saleHours = own.drinkTime / 3600;
    m_saleMinutes = own.drinkTime / 60 % 60;
}

// Changes the panel's figure, not the label and not the player's record. Call setCoins afterwards
// to show it.
void UINewMainGameMenuLayer::addCoins(int amount) { m->coins = ReplyValues::sum(m->coins, amount); }

int UINewMainGameMenuLayer::getCoins() const { return m->coins; }

void UINewMainGameMenuLayer::setCoins() {
    if (engine::LabelTTF* label = m->label("m_Money")) label->setString(RootWin::formatAmount(m->coins));
}

// Redraws all the figures and bars, or none of them. It is called from onEnter and on each
// resource change, so it must cope with coming too early or while another scene is in front.
void UINewMainGameMenuLayer::setPlayerResoureData() {
    Global* hub = Global::instance();
    // Leaves the labels alone unless this layer has been entered and the player is at home,
    // outside a party, with the main menu shown.
    if (hub->clubMode == 2 || !m_entered || !hub->isHome() || hub->inParty || !hub->mainMenuShown) return;
    // All ten labels and the three bars are checked up front, so the writes below can use them
    // without a test each.
    for (const char* l : {"m_Mp", "m_CostlyDegree", "m_Money", "m_Gold", "m_DrinkIncomeOneHour", "m_pGoodCountLabel",
                          "m_PassengerPerHour", "m_DrinkSalingOfHour", "m_DrinkSalingOfMinutes", "m_pHotValueLabel"})
        if (!m->label(l)) return;
    for (const engine::RefPtr<engine::ProgressTimer>& b : m_bars)
        if (!b) return;
    // Must come before the writes, as the labels and bars read the copies it refreshes.
    initData();
    m->label("m_Mp")->setString(MainMenuPanel::fraction(m->stamina, m->staminaCap));
    m->label("m_CostlyDegree")->setString(std::to_string(m->luxury));
    m->label("m_Money")->setString(RootWin::formatAmount(m->coins));
    m->label("m_Gold")->setString(RootWin::formatAmount(m->gold));
    m->label("m_pHotValueLabel")->setString(MainMenuPanel::fraction(m->hot, m->hotThreshold));
    m->label("m_DrinkIncomeOneHour")->setString(std::to_string(m_income));
    m->label("m_PassengerPerHour")->setString(std::to_string(m_guests));
    m->label("m_DrinkSalingOfHour")->setString(std::to_string(m_saleHours));
    m->label("m_DrinkSalingOfMinutes")->setString(std::to_string(m_saleMinutes));
    m_bars[0]->setPercentage(MainMenuPanel::percent(m->exp, m->expNeeded));
    m_bars[1]->setPercentage(MainMenuPanel::percent(m->stamina, m->staminaCap));
    m_bars[2]->setPercentage(MainMenuPanel::percent(m->hot, m->hotThreshold));
    m->label("m_pGoodCountLabel")->setString(std::to_string(hub->ownPlayer.res.good));
}

void UINewMainGameMenuLayer::setLevel() {
    // The level is kept as shown, apart from the other figures, so it can be updated even when
    // setPlayerResoureData returns early.
    m_levelShown = Global::instance()->ownPlayer.res.level;
    if (engine::LabelTTF* level = m->label("m_Level")) level->setString(std::to_string(m_levelShown));
}

void UINewMainGameMenuLayer::setPlayerInfo() {
    const std::string& icon = Global::instance()->ownPlayer.icon;
    // An empty icon name leaves the portrait from the layout in place.
    if (!icon.empty()) Global::changeSpriteWithPlist(icon, m->sprite("m_PlayerIcon"));
}

void UINewMainGameMenuLayer::setVip(engine::Ref*) {
    const int vip = Global::instance()->ownPlayer.vip;
    // VIP 3 shows "vip_3.png"; a player without VIP gets "vip_11.png", so number 11 serves as the
    // picture for none.
    Global::changeSpriteWithPlist("vip_" + std::to_string(vip > 0 ? vip : 11) + ".png", m->sprite("m_pVipSprite"));
}

// Removes the child with this tag and adds nothing; the label and the colour passed in are not
// used.
void UINewMainGameMenuLayer::setLabelTTF(engine::LabelTTF*, int tag, const engine::Color3B&) {
    if (getChildByTag(tag)) removeChildByTag(tag, true);
}

// Called by PlayerLogic through the listener set in the constructor. The level is drawn separately
// because it has no part in setPlayerResoureData.
void UINewMainGameMenuLayer::playerResoureChangeCallBack() {
    if (Global::instance()->clubMode == 2) return;
    setPlayerResoureData();
    setLevel();
}

void UINewMainGameMenuLayer::notificationTask(Task* task) { m->taskReached(task, "m_taskCompleteSprite"); }

// ---- notifications ----

void UINewMainGameMenuLayer::showEmailCountCallback(engine::Ref* object) {
    m->showMailCount(object, "m_pEmailCountSprite", "m_pEmailCountLabel");
}

void UINewMainGameMenuLayer::getRewardHint(engine::Ref* object) {
    auto* count = dynamic_cast<engine::String*>(object);
    // "3" shows the hint; "0", an empty text, no object or one of another type hides it.
    if (engine::Sprite* hint = m->sprite("m_pGetRewardHintSprite"))
        hint->setVisible(count && count->getString() != "0" && !count->getString().empty());
}

// Shows the offer at once, without asking again for the level and billing that onEnter checks.
void UINewMainGameMenuLayer::openFirstRecharge(engine::Ref*) {
    if (engine::ControlButton* b = button("m_pFirstRechargeButton")) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

void UINewMainGameMenuLayer::openActive(engine::Ref*) {
    // Buttons and animations are switched together, as in onEnter, so no animation is left playing
    // over a hidden button.
    for (const char* name : {"m_pHeartButton", "m_pSalesPromotionBtn"})
        if (engine::ControlButton* b = button(name)) {
            b->setVisible(true);
            b->setEnabled(true);
        }
    for (const char* name : {"m_pHeartAnimationSprite", "m_pActiveBtnAnimationSprite"})
        if (engine::Sprite* s = m->sprite(name)) s->setVisible(true);
}

void UINewMainGameMenuLayer::showNewTaskHint(engine::Ref*) { m->setShown("m_pNewTaskSprite", true); }

void UINewMainGameMenuLayer::completeTaskHint(engine::Ref*) { m->setShown("m_taskCompleteSprite", false); }

void UINewMainGameMenuLayer::haveTaskHintCallback(engine::Ref*) { m->setShown("m_pHaveTaskSprite", true); }

// Disables the button as well as hiding it, the reverse of openFirstRecharge.
void UINewMainGameMenuLayer::firstRechargeSuccess(engine::Ref*) {
    if (engine::ControlButton* b = button("m_pFirstRechargeButton")) {
        b->setEnabled(false);
        b->setVisible(false);
    }
}

// ---- sliding ----

void UINewMainGameMenuLayer::showButton() {
    if (engine::ControlButton* control = button("m_pMenuControlButton")) {
        Global::changeButtonWithPlist("zjm_095.png", control, 1);
        Global::changeButtonWithPlist("zjm_096.png", control, 2);
        Global::changeButtonWithPlist("zjm_096.png", control, 4);
    }
    // Returns each node, the mail badge included, to the place saved in onEnter. Missing nodes are
    // skipped without shifting the others, since the index is shared.
    for (size_t i = 0; i < m_saved.size(); ++i)
        if (engine::Node* node = member(kSlidNodes[i]))
            node->runAction(engine::MoveTo::create(kSlideSeconds, m_saved[i]));
}

// Slides the ten buttons off the screen and moves the mail badge down on its own. The places in
// m_saved are not changed, so showButton can undo it.
void UINewMainGameMenuLayer::hideButton() {
    if (engine::ControlButton* control = button("m_pMenuControlButton")) {
        Global::changeButtonWithPlist("zjm_097.png", control, 1);
        Global::changeButtonWithPlist("zjm_098.png", control, 2);
        Global::changeButtonWithPlist("zjm_098.png", control, 4);
    }
    const float width = engine::Director::getInstance()->getWinSize().width;
    for (int i = 0; i < 10; ++i) {
        engine::Node* node = member(kSlidNodes[i]);
        if (!node) continue;
        // Indexes 0 to 5 leave to the right, 6 to 9 downwards.
        const engine::Point to = i < 6 ? engine::Point(width + 200, m_saved[0].y) : engine::Point(m_saved[8].x, -200);
        node->runAction(engine::MoveTo::create(kSlideSeconds, to));
    }
    if (engine::Node* badge = member(kSlidNodes[10]))
        badge->runAction(engine::MoveTo::create(kSlideSeconds, engine::Point(m_saved[10].x, 21)));
}

// ---- buttons ----

engine::Node* UINewMainGameMenuLayer::sceneNode() const { return Global::instance()->clubStage; }

void UINewMainGameMenuLayer::onStarBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked()) return;
    createCards();
}

void UINewMainGameMenuLayer::onHeartBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide() || !sceneNode()) return;
    if (auto* w = dynamic_cast<UISecondActiveRootLayer*>(Global::openSubUI(
            "huodong2_bg.ccbi", "UISecondActiveRootLayer", UISecondActiveRootLayerLoader::loader(), sceneNode()))) {
        // The same window serves two buttons: mode 0 here, mode 1 from the sales promotion button.
        // The mode is set first, so it is in place when createCell builds the content.
        w->setOpenMode(0);
        w->createCell();
    }
}

void UINewMainGameMenuLayer::onSalesPromotionBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide() || !sceneNode()) return;
    if (auto* w = dynamic_cast<UISecondActiveRootLayer*>(Global::openSubUI(
            "huodong2_bg.ccbi", "UISecondActiveRootLayer", UISecondActiveRootLayerLoader::loader(), sceneNode()))) {
        w->setOpenMode(1);
        w->createCell();
    }
}

void UINewMainGameMenuLayer::onFirstRechargeBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Opened under this layer and not under the stage, so it goes away together with the menu.
    Global::openSubUI("huodong2_chongzhi.ccbi", "UIFirstRechargeRootLayer", UIFirstRechargeRootLayerLoader::loader(),
                      this);
}

void UINewMainGameMenuLayer::onTalkBtnClicked(engine::Ref*, engine::ControlEvent) {
    // A broadcast window already open is left alone, so repeated presses do not stack a second
    // one.
    if (!Global::instance()->broadcastOpen) Global::openBroadcast();
}

void UINewMainGameMenuLayer::onOpenVipBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global::openSubUI("vip.ccbi", "UIVipInfoLayer", UIVipInfoLayerLoader::loader(), this);
}

void UINewMainGameMenuLayer::onMenuControlBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide()) return;
    // m_buttonsShown tells which way to slide and is flipped afterwards. onEnter sets it to true,
    // so the first press hides.
    if (m_buttonsShown) hideButton();
    else showButton();
    m_buttonsShown = !m_buttonsShown;
}

void UINewMainGameMenuLayer::onRechargeBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide() || !sceneNode()) return;
    if (auto* mall = dynamic_cast<UIMallLayer*>(
            Global::openSubUI("shangcheng.ccbi", "UIMallLayer", UIMallLayerLoader::loader(), sceneNode())))
        mall->onRechargeBtnClicked(nullptr);
}

void UINewMainGameMenuLayer::onExChangeBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide()) return;
    Global::openExChangeBroadcast();
}

void UINewMainGameMenuLayer::onShopBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide() || !sceneNode()) return;
    engine::Node* bar = RootWin::openTitleBar(sceneNode());
    // The store is placed inside the title bar, not beside it, so without a bar there is no store.
    if (bar) Global::openSubUI("frm_Store.ccbi", "StoreLayer", StoreLayerLoader::loader(), bar);
}

void UINewMainGameMenuLayer::onMusicBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    if (hub->isInGuide()) return;
    // Music needs the employee under key 1. A missing table counts as not hired; the player is
    // then told to hire a DJ and no window opens.
    if (!hub->employeeTable || !hub->employeeTable->objectForKey(1)) {
        Global::showMsgBoxBySecretary("进行音乐操作需要雇佣DJ", 3);
        return;
    }
    if (sceneNode()) Global::openSubUI("yinyue_bd.ccbi", "UIMusicLayer", UIMusicLayerLoader::loader(), sceneNode());
}

void UINewMainGameMenuLayer::onEmailBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide() || !sceneNode()) return;
    Global::openSubUI("email_root.ccbi", "UIEmailRootLayer", UIEmailRootLayerLoader::loader(), sceneNode());
}

void UINewMainGameMenuLayer::onRankingBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide() || !sceneNode()) return;
    Global::openSubUI("ranking.ccbi", "UIRankingLayer", UIRankingLayerLoader::loader(), sceneNode());
}

void UINewMainGameMenuLayer::onGoToMyParty(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->isInGuide()) return;
    // Joins by the id of the player's own party, the same id that onNodeLoaded uses to decide
    // whether the party button is shown.
    PartyLogic::create()->joinParty("", Global::instance()->ownPartyId);
}

void UINewMainGameMenuLayer::onTaskBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked()) return;
    // Opening the task window counts as having seen the new-task and have-task hints. The
    // completed mark stays until kCompleteTask arrives.
    for (const char* s : {"m_pNewTaskSprite", "m_pHaveTaskSprite"})
        if (engine::Sprite* sprite = m->sprite(s)) sprite->setVisible(false);
    MainMenuPanel::openFramed(this, "frm_QuestFrame.ccbi", "QuestFrameLayer", TaskRootWinLoader::loader(), kFrameTag);
    // The pointing hand is taken off the pressed button. A call from code has no sender, and then
    // there is nothing to remove.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) Global::removeHand(node);
}

void UINewMainGameMenuLayer::onSetBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked() || !sceneNode()) return;
    Global::openSubUI("shezhi.ccbi", "UIOptionLayer", UIOptionLayerLoader::loader(), sceneNode());
}

void UINewMainGameMenuLayer::onDressUpBtnClicked(engine::Ref*, engine::ControlEvent) {
    MainMenuPanel::openFramed(sceneNode(), "frm_Clothing.ccbi", "ClothingLayer", ClothingWinLoader::loader());
}

void UINewMainGameMenuLayer::onPartyBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked() || !sceneNode()) return;
    Global::openSubUI("paidui_ui.ccbi", "UIPartyLayer", UIPartyLayerLoader::loader(), sceneNode());
}

void UINewMainGameMenuLayer::onDrinksBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked()) return;
    MainMenuPanel::openFramed(sceneNode(), "frm_Wine.ccbi", "WineLayer", DrinksWinLoader::loader());
}

void UINewMainGameMenuLayer::onFriendsBtnClicked(engine::Ref*, engine::ControlEvent) {
    MainMenuPanel::openFramed(sceneNode(), "frm_Friends.ccbi", "FriendsLayer", FriendsWinLoader::loader());
}

void UINewMainGameMenuLayer::onEmployBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Tests the menu lock but not the guide, so a real press gets through while the guide runs.
    if (menuLocked()) return;
    MainMenuPanel::openFramed(sceneNode(), "frm_Hire.ccbi", "HireLayer", HireWinLoader::loader());
}

// Switches from the normal club view to decorating. The sceneNode test also covers hub->clubStage,
// which is used without a test just below.
void UINewMainGameMenuLayer::onFitmentBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked() || !sceneNode()) return;
    Global* hub = Global::instance();
    hub->clubStage->removeGarbageObjectAndDestroyObject();
    // The map's buttons are hidden and the stage is tidied before the decoration window opens; the
    // characters are stopped once it is there, whether or not the window could be built.
    if (hub->mapRootLayer) hub->mapRootLayer->setButtonVisible(false);
    if (auto* window = dynamic_cast<FitmentRootWin*>(Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer",
                                                                       FitmentRootWinLoader::loader(), sceneNode())))
        window->initData();
    if (hub->itemObjectLayer) hub->itemObjectLayer->stopRole();
    // The decoration window takes over: this layer and the main screen go; this is not touched after.
    engine::RefPtr<UINewMainGameMenuLayer> keep(this);
    removeFromParentAndCleanup(true);
    if (hub->mainScreen) hub->mainScreen->removeFromParentAndCleanup(true);
}

void UINewMainGameMenuLayer::onStorageBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked()) return;
    // Framed under this layer with the same tag as the task window, while the drinks, friends and
    // hire windows go under the stage.
    MainMenuPanel::openFramed(this, "frm_Depot.ccbi", "DepotLayer", StorageRootWinLoader::loader(), kFrameTag);
}

void UINewMainGameMenuLayer::onPlayerInfoBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (guideHolds(sender) || menuLocked() || !sceneNode()) return;
    Global::openSubUI("frm_SelfInformation.ccbi", "SelfInformationLayer", SelfInformationLayerLoader::loader(),
                      sceneNode());
}
