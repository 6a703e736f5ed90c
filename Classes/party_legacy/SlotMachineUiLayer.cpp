// The slot machine window: set-up, the bet buttons and their limits, the lever, the answer, the spin's end and the win count.
#include "party_legacy/SlotMachineUiLayer.h"

#include <cstdio>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/MessageBox.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/PartyLegacyNotifications.h"
#include "party_legacy/SlotMachineRootLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// Runs the slot machine window from bet to payout. Buttons, or a held button through step, raise
// m_bet; pulling the lever calls play, which sends the bet and starts the reels. The server's
// answer arrives as a notification and only stores the result and aims the reels. step watches for
// the reels to stand and then calls endSRoll once, which books the coins and starts the win count.
// That count borrows m_bet and its label, so the controls stay disabled until it has run back to
// 0.
constexpr const char* kAnswer = PartyLegacyNotifications::kSlotmachine;
constexpr const char* kRefill = "请去商城充值";
constexpr const char* kLimit = "已经达到上限";
constexpr int kEffectTag = 1286608618;

// A reference into the shared player record: assigning through it changes the player's balance
// itself.
int& coins() { return Global::instance()->ownPlayer.res.coins; }

float factor() {
    const int mode = Global::instance()->displayMode;
    return (mode == 2 || mode == 1) ? 0.5f : 1.0f;
}

// The pool moves by the largest of these the gap holds.
int poolStepFor(int gap) {
    // The order from large to small matters, since the first amount that fits is taken: a gap of
    // 1500 gives 1000, a gap of 99 gives 1.
    for (int amount : {100000, 1000, 100})
        if (gap >= amount) return amount;
    return 1;
}

// The step is a button's tag minus kBet10000Tag, so the three bet tags must be consecutive in this
// order. The idle value -1 adds nothing.
int stepAmount(int step) {
    switch (step) {
        case 0: return 10000;
        case 1: return 1000;
        case 2: return 100;
        default: return 0;
    }
}

// The reel index of a result digit; -1 for a code without three digits.
int targetOfDigit(int digit) {
    // Digits 0, 8 and 9 give values outside 0 to 5, which make stopAimRoll settle all reels at 5.
    // Code 123 gives 4, 3, 1; digits 4 and 7 share target 5.
    static constexpr int kTargets[10] = {-2, 4, 3, 1, 5, 2, 0, 5, 6, 7};
    return digit >= 0 && digit <= 9 ? kTargets[digit] : -1;
}

}  // namespace

SlotMachineUiLayer* SlotMachineUiLayer::create() { return engine::createAutoreleased<SlotMachineUiLayer>(); }

SlotMachineUiLayer::SlotMachineUiLayer() {
    // The callback captures this, so the destructor has to remove the observer before the window
    // is gone.
    engine::NotificationCenter::getInstance()->addObserver(this, kAnswer, [this](engine::Ref* p) { receiveData(p); });
}

SlotMachineUiLayer::~SlotMachineUiLayer() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kAnswer);
    // The delegate is cleared just when it is still this window, so a delegate someone else has
    // set since is left alone.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

bool SlotMachineUiLayer::init() {
    if (!engine::Layer::init()) return false;
    // With the flag false, the first step that finds the reels standing runs endSRoll once with no
    // win and no cost, which enables the controls.
    m_spinEnded = false;
    m_bet = m_win = m_code = 0;
    m_counting = m_rolling = false;
    schedule(schedule_selector(SlotMachineUiLayer::step));
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

void SlotMachineUiLayer::onEnter() {
    // init_ui may run again when the window re-enters a scene; its checks for the reels, the
    // lever's child and m_pool keep those from being built twice.
    engine::Layer::onEnter();
    init_ui();
}

void SlotMachineUiLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

bool SlotMachineUiLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("particle_little_money", m_littleMoney)
                            .add("particle_big_money", m_bigMoney)
                            .add("_sprite_light", m_light)
                            .add("_label_title_award", m_titleAward)
                            .add("_btn_exit", m_exit)
                            .add("bgNode", m_bg),
                        name, node);
}

engine::Node* SlotMachineUiLayer::tagged(int tag) const { return m_bg ? m_bg->getChildByTag(tag) : nullptr; }

engine::ControlButton* SlotMachineUiLayer::button(int tag) const {
    return dynamic_cast<engine::ControlButton*>(tagged(tag));
}

// The reels are added beside the window node and not under it, so they are looked up by tag in the
// window's parent.
SlotMachineRootLayer* SlotMachineUiLayer::machine() const {
    engine::Node* window = tagged(kReelWindowTag);
    engine::Node* parent = window ? window->getParent() : nullptr;
    return parent ? dynamic_cast<SlotMachineRootLayer*>(parent->getChildByTag(SlotMachineRootLayer::kTag)) : nullptr;
}

void SlotMachineUiLayer::init_ui() {
    engine::Node* window = tagged(kReelWindowTag);
    if (!window) return;
    window->getParent()->reorderChild(window, -1);
    const int buttons[] = {kBet10000Tag, kBet1000Tag, kBet100Tag, kCoverButtonTag, kCloseButtonTag};
    // The buttons are checked as a group before any is wired: if one is missing, set-up ends here
    // without handlers, reels or lever.
    for (int tag : buttons)
        if (!button(tag)) return;
    for (int tag : buttons) {
        engine::ControlButton* b = button(tag);
        b->addTargetWithActionForControlEvents(this, cccontrol_selector(SlotMachineUiLayer::onMenuButtonClicked),
                                               engine::kControlEventTouchUpInside);
        // Bet buttons also report touch down and dragging out, which begin and end the repeat that
        // step performs for a held button.
        if (tag == kBet10000Tag || tag == kBet1000Tag || tag == kBet100Tag) {
            b->addTargetWithActionForControlEvents(this, cccontrol_selector(SlotMachineUiLayer::onMenuButtonLClicked),
                                                   engine::kControlEventTouchDown);
            b->addTargetWithActionForControlEvents(this, cccontrol_selector(SlotMachineUiLayer::onMenuButtonLPressUp),
                                                   engine::kControlEventTouchDragExit);
        }
    }
    if (m_exit)
        m_exit->addTargetWithActionForControlEvents(this, cccontrol_selector(SlotMachineUiLayer::onExitClicked),
                                                    engine::kControlEventTouchUpInside);
    if (!machine()) {
        SlotMachineRootLayer* reels = SlotMachineRootLayer::createWithSize(window->getContentSize());
        reels->setAnchorPoint(engine::Point(0, 0));
        reels->setPosition(window->getPosition());
        // Depth -1 matches the one given to the window above, so siblings at depth 0 or higher are
        // drawn over the reels.
        window->getParent()->addChild(reels, -1);
    }
    if (engine::Node* lever = tagged(kLeverTag); lever && !lever->getChildrenCount()) {
        engine::RefPtr<engine::LayoutReader> reader =
            engine::adopt(new engine::LayoutReader(engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary()));
        if (engine::Node* read = reader->readNodeGraphFromFile("lagan.ccbi", this)) {
            lever->addChild(read);
            // play refuses to spin without this manager, so a lever layout that cannot be read
            // leaves the machine unplayable.
            m_leverManager = reader->getAnimationManager();
        } else {
            engine::log(engine::LogLevel::Info, "ffffffff");
        }
    }
    update_lab();
    scheduleOnce(schedule_selector(SlotMachineUiLayer::cleanKey), 0.89f);
    if (m_littleMoney) m_littleMoney->stopSystem();
    if (m_bigMoney) m_bigMoney->stopSystem();
    // The title label serves as a placeholder: the atlas label takes its position, and then the
    // title is hidden.
    if (m_titleAward && !m_pool) {
        const int pool = LegacyPartyHub::current() ? LegacyPartyHub::current()->getPool() : 0;
        m_pool = engine::LabelAtlas::create(std::to_string(pool), "lhj_035.png",
                                            static_cast<unsigned int>(RetinaTools::RetinaScaleForScale(40, 0.5f)),
                                            static_cast<unsigned int>(RetinaTools::RetinaScaleForScale(46, 0.5f)), '-');
        if (m_pool && m_titleAward->getParent()) {
            m_pool->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pool->setPosition(m_titleAward->getPosition());
            m_titleAward->getParent()->addChild(m_pool);
        }
        m_titleAward->setVisible(false);
        m_poolShown = pool;
    }
}

void SlotMachineUiLayer::update_lab() {
    if (!tagged(kReelWindowTag)) return engine::log(engine::LogLevel::Info, "this errr!");
    if (auto* label = dynamic_cast<engine::LabelTTF*>(tagged(kBetLabelTag))) label->setString(std::to_string(m_bet));
}

void SlotMachineUiLayer::cleanKey(float) {
    onMenuButtonLPressUp();
    // Clearing m_spinEnded lets step close the idle spin once more after the reset.
    m_rolling = m_spinEnded = m_counting = false;
    m_bet = m_win = m_code = 0;
    update_lab();
}

// Checks the bet after a tap and returns true when it showed a message. If the rest would fall
// below kKeepCoins the bet drops to 0; if it equals kKeepCoins the bet stands with a warning. With
// kKeepCoins + 500 coins, a bet of 1000 becomes 0 and a bet of 500 is kept.
bool SlotMachineUiLayer::checkTapBet() {
    const int left = coins() - m_bet;
    if (left < kKeepCoins) {
        m_bet = 0;
        engine::messageBox("您的钞票数量不足10000，不能使用老虎机!", kRefill);
        return true;
    }
    if (left <= kKeepCoins) {
        m_bet = coins() - kKeepCoins;
        engine::messageBox("您的钞票不多了！", kRefill);
        return true;
    }
    // Reaching kMaxBet exactly also gives the message, not just going past it.
    if (m_bet > kMaxBet - 1) {
        m_bet = kMaxBet;
        engine::messageBox("不能再压更多了", kLimit);
        return true;
    }
    return false;
}

void SlotMachineUiLayer::onMenuButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    m_pressing = false;
    m_pressStep = -1;
    auto* pressed = dynamic_cast<engine::ControlButton*>(sender);
    if (!pressed || !pressed->isEnabled()) return;
    // A click ends a running count, because the count and the bet both write m_bet.
    m_counting = false;
    switch (pressed->getTag()) {
        case kCoverButtonTag:
            // The cover is toggled first, as update_me reads its new visibility to enable or
            // disable the bet buttons.
            updat_t();
            update_me();
            break;
        // The window may be destroyed by its removal, so nothing after this may touch a member.
        case kCloseButtonTag: removeFromParentAndCleanup(true); return;
        case kBet10000Tag:
        case kBet1000Tag:
        case kBet100Tag: {
            bool alerted = false;
            // Up to seven frames count as a tap and add one step here. A longer hold is left to
            // step, which adds from the ninth frame on, so releasing the button does not add
            // again.
            if (m_pressCount <= 7) {
                m_bet += stepAmount(pressed->getTag() - kBet10000Tag);
                alerted = checkTapBet();
                update_lab();
            }
            if (!alerted) m_pressCount = 0;
            return;
        }
        default: break;
    }
    m_pressCount = 0;
}

void SlotMachineUiLayer::onMenuButtonLClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    if (!pressed) return;
    m_pressStep = pressed->getTag() - kBet10000Tag;
    m_pressing = true;
    m_pressCount = 0;
}

void SlotMachineUiLayer::onMenuButtonLPressUp(engine::Ref*, engine::ControlEvent) {
    m_pressing = false;
    m_pressStep = -1;
    m_pressCount = 0;
}

void SlotMachineUiLayer::onExitClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void SlotMachineUiLayer::updat_t() {
    if (engine::Node* cover = tagged(kCoverTag)) cover->setVisible(!cover->isVisible());
}

void SlotMachineUiLayer::update_me() {
    engine::Node* cover = tagged(kCoverTag);
    const bool open = !cover || !cover->isVisible();
    for (int tag : {kBet10000Tag, kBet1000Tag, kBet100Tag})
        if (engine::ControlButton* b = button(tag)) b->setEnabled(open);
}

bool SlotMachineUiLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchStart = touch->getLocation();
    onMenuButtonLPressUp();
    if (engine::Node* lever = tagged(kLeverTag)) {
        const engine::Point at = lever->convertToNodeSpace(touch->getLocation());
        // Accepts a touch less than 30 units from the lever's knob in both directions; the knob
        // sits at height 100, or 50 in display modes 1 and 2.
        m_grabbed = std::abs(static_cast<int>(at.x)) <= 29 && std::abs(static_cast<int>(at.y - 100 * factor())) <= 29;
    }
    if (!tagged(kReelWindowTag)) engine::log(engine::LogLevel::Info, "this errr!");
    if (engine::Node* cover = tagged(kCoverTag); cover && cover->isVisible()) {
        cover->setVisible(false);
        update_me();
    }
    return true;
}

void SlotMachineUiLayer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    onMenuButtonLPressUp();
    const engine::Point at = touch->getLocation();
    // The first bet button stands for the whole menu: while a spin or a count has it disabled, or
    // the cover is open, the lever does not respond either.
    engine::ControlButton* first = button(kBet10000Tag);
    // The pull must stay within 30 units sideways and go down more than 40, or 20 in the half-size
    // modes. Further moves of the same pull can call play again, where m_rolling turns them away.
    if (m_grabbed && std::abs(static_cast<int>(at.x - m_touchStart.x)) < 30 &&
        m_touchStart.y - at.y > static_cast<int>(40 * factor()) && first && first->isEnabled())
        play();
}

void SlotMachineUiLayer::ccTouchEnded(engine::Touch*, engine::Event*) { onMenuButtonLPressUp(); }

void SlotMachineUiLayer::play() {
    if (m_rolling) return;
    if (!m_leverManager) return engine::log(engine::LogLevel::Info, "fffffff");
    m_leverManager->runAnimationsForSequenceNamed("1");
    // Set before startRoll, which clears it again when the bet is too small; the other way round,
    // a refused bet would lock the lever.
    m_rolling = true;
    startRoll();
    engine::AudioEngine::getInstance()->playEffect("lhj_lb.mp3");
}

void SlotMachineUiLayer::startRoll() {
    if (m_bet <= 99) {
        engine::messageBox("请至少投注100钞票", "");
        m_rolling = false;
        return;
    }
    onMenuButtonLPressUp();
    engine::Dictionary* bet = engine::Dictionary::create();
    bet->setObject(engine::String::create(std::to_string(m_bet)), "c");
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendLottery(bet);
    // Until an answer says otherwise the spin wins and costs nothing, and it ends when the reels stand.
    m_win = m_code = m_cost = 0;
    m_spinEnded = false;
    // Provisional targets: the reels start at once and are aimed again when the answer comes.
    if (SlotMachineRootLayer* reels = machine()) reels->startRoll(5, 5, 5);
    if (m_littleMoney) m_littleMoney->stopSystem();
    if (m_bigMoney) m_bigMoney->stopSystem();
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("1");
    // The controls stay off until endSRoll finds nothing to count or strLabelact has counted back
    // to 0.
    setEnableMenu(false);
}

// Reads the result code, the win and the cost, and aims the reels. The coins are left alone until
// endSRoll, so the balance does not reveal the result while the reels still roll.
void SlotMachineUiLayer::receiveData(engine::Ref* answer) {
    auto* p = dynamic_cast<engine::Dictionary*>(answer);
    const int code = ReplyValues::integer(p, "l");
    const int win = ReplyValues::integer(p, "w");
    const int cost = ReplyValues::integer(p, "c");
    SlotMachineRootLayer* reels = machine();
    if (win < 0) {
        engine::messageBox(win == -1 ? "投入钞票不足" : win == -2 ? "钞票数与服务器不符" : "老虎机暂时不可用", "Err");
        // Nothing was won or paid: the reels settle on their start symbols and the spin ends there.
        m_win = m_code = m_cost = 0;
        m_spinEnded = false;
        if (reels) reels->stopAimRoll(5, 5, 5);
        return;
    }
    m_code = code;
    m_win = win;
    m_cost = cost;
    // The digits are split by division: 123 gives 1, 12 % 10 = 2 and 3. A code of another length
    // passes -1, which settles the reels at 5.
    const bool threeDigits = code >= 100 && code <= 999;
    const int a = threeDigits ? targetOfDigit(code / 100) : -1;
    const int b = threeDigits ? targetOfDigit(code / 10 % 10) : -1;
    const int c = threeDigits ? targetOfDigit(code % 10) : -1;
    if (reels) reels->stopAimRoll(a, b, c);
    // Kept separately because endSRoll clears m_code before playEff asks which win it was.
    m_lastCode = code;
    // An answer that comes after the reels have already stopped reopens the spin, so endSRoll runs
    // again with the real win and cost.
    m_spinEnded = false;
}

void SlotMachineUiLayer::step(float) {
    if (m_pressing) {
        ++m_pressCount;
        // A held button adds its step in frames 9, 12, 15 and so on; the frames before that leave
        // room for a plain tap.
        if (m_pressCount > 8 && m_pressCount % 3 == 0) {
            engine::AudioEngine::getInstance()->playEffect("anniu.mp3");
            m_bet += stepAmount(m_pressStep);
            if (coins() - m_bet <= kKeepCoins) {
                m_bet = coins() - kKeepCoins;
                engine::messageBox("您的Gold不多了！", kRefill);
                onMenuButtonLPressUp();
            } else if (m_bet > kMaxBet - 1) {
                m_bet = kMaxBet;
                engine::messageBox("不能再压更多的钱了", kLimit);
                onMenuButtonLPressUp();
            }
            update_lab();
        }
    } else {
        // With no button held the counter is kept at 0, so each hold is timed from its own start.
        m_pressCount = 0;
    }
    if (m_counting) strLabelact();
    if (m_spinEnded) return;
    SlotMachineRootLayer* reels = machine();
    // startRoll sets the first reel moving at once, so the pause before the later reels is not
    // mistaken for the end.
    if (reels && reels->isStop()) {
        endSRoll();
        m_spinEnded = true;
    }
}

void SlotMachineUiLayer::endSRoll() {
    const int pool = LegacyPartyHub::current() ? LegacyPartyHub::current()->getPool() : 0;
    showPool(pool);
    m_poolTarget = pool;
    m_poolCounting = true;
    // Taken before m_win is cleared below, since the coins are booked at the end of the method.
    const int won = m_win > 0 ? m_win : 0;
    if (m_win != 0 && m_code != 0) {
        m_counting = true;
        m_countTarget = m_win;
        m_countDivisor = 10;
        m_win = m_code = 0;
        playEff();
    } else {
        // A win without a code has nothing to count: the controls come back as for no win.
        setEnableMenu(true);
    }
    m_rolling = false;
    // The win count starts from 0 in the same field and label that held the bet.
    m_bet = 0;
    update_lab();
    // A win of 500 at a cost of 100 adds 400. Clearing m_cost afterwards keeps a later call from
    // charging it again, and the notification follows so that observers read the new balance.
    coins() += won - m_cost;
    m_cost = 0;
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kPlayerResoureChange);
}

void SlotMachineUiLayer::showPool(int pool) {
    m_poolShown = pool;
    if (m_pool) m_pool->setString(std::to_string(pool));
}

// Moves the shown pool one step closer without passing the target, as a step is no larger than the
// gap. A gap of 1234 closes by 1000, twice 100 and then 34 times 1.
void SlotMachineUiLayer::stepPoolUp() {
    if (m_poolShown < m_poolTarget) showPool(m_poolShown + poolStepFor(m_poolTarget - m_poolShown));
    if (m_poolShown >= m_poolTarget) m_poolCounting = false;
}

// The same steps in the other direction, for a pool that has shrunk.
void SlotMachineUiLayer::stepPoolDown() {
    if (m_poolShown > m_poolTarget) showPool(m_poolShown - poolStepFor(m_poolShown - m_poolTarget));
    if (m_poolShown <= m_poolTarget) m_poolCounting = false;
}

void SlotMachineUiLayer::strLabelact() {
    // Closes a fixed share of the remaining gap per frame, so the count slows towards its end: to
    // 1000 with divisor 10 it shows 100, 190, 271.
    m_bet += (m_countTarget - m_bet) / m_countDivisor;
    engine::AudioEngine::getInstance()->playEffect("lhj_score.mp3");
    // Below a gap of 10, integer division by 10 yields 0 and the count would stand still, so the
    // rest is taken in one jump.
    if (std::abs(m_bet - m_countTarget) <= 9) {
        m_bet = m_countTarget;
        m_counting = false;
        // The target tells the two halves apart. Reaching the win waits 2 s before addGold sends
        // the count back; reaching 0 is the end, where the controls return and the flash stops.
        if (m_countTarget == 0) {
            setEnableMenu(true);
            update_lab();
            stopEff();
        } else {
            if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("1");
            scheduleOnce(schedule_selector(SlotMachineUiLayer::addGold), 2.0f);
        }
    }
    update_lab();
}

void SlotMachineUiLayer::addGold(float) {
    // Counting down changes the display alone, the coins having been booked in endSRoll. Divisor 5
    // makes it quicker: 1000, 800, 640.
    m_countTarget = 0;
    m_countDivisor = 5;
    m_counting = true;
}

void SlotMachineUiLayer::playEff() {
    if (SlotMachineRootLayer* reels = machine()) reels->playef();
    // Code 666 puts all reels on target 0 and gets the cheering sound and both particle effects in
    // place of the animation that other wins play.
    if (m_lastCode == 666) {
        engine::AudioEngine::getInstance()->stopAllEffects();
        engine::AudioEngine::getInstance()->playEffect("huanhu.mp3");
        if (m_littleMoney) m_littleMoney->resetSystem();
        if (m_bigMoney) m_bigMoney->resetSystem();
    } else if (m_animationManager) {
        m_animationManager->runAnimationsForSequenceNamed("2");
    }
}

void SlotMachineUiLayer::stopEff() {
    if (SlotMachineRootLayer* reels = machine()) reels->stopef();
    removeChildByTag(kEffectTag, true);
    if (m_littleMoney) m_littleMoney->stopSystem();
    if (m_bigMoney) m_bigMoney->stopSystem();
}

// Sets whichever buttons exist and logs the missing ones. Because ccTouchMoved checks a bet
// button, this also locks and releases the lever.
void SlotMachineUiLayer::setEnableMenu(bool enabled) {
    for (int tag : {kBet10000Tag, kBet1000Tag, kBet100Tag, kCoverButtonTag, kCloseButtonTag}) {
        engine::ControlButton* b = button(tag);
        if (!b) {
            engine::log(engine::LogLevel::Info, "ccbi errr!");
            continue;
        }
        b->setEnabled(enabled);
    }
    if (m_exit) m_exit->setEnabled(enabled);
}
