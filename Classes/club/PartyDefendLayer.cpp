// The drive-away-hooligans game: its clock, the pops, the hit test, the score, the challenge card and the result.
#include "club/PartyDefendLayer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "club/ClubCrowd.h"
#include "club/ClubFloor.h"
#include "club/ClubNotifications.h"
#include "club/DefendMessage.h"
#include "club/DefendSprite.h"
#include "club/MsgBoxMiniGame.h"
#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "data/PlayerLogic.h"
#include "data/VipConfig.h"
#include "engine/actions/Actions.h"
#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "guide/GuideNotifications.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/sound/AudioSingle.h"
#include "shell/sound/SoundEffects.h"

// Plays a timed tapping game: a repeating tick reads the clock, draws hiding places from a shared
// free list and makes their figures pop up, while touches on those figures change the score. init
// fills the list, onEnter swaps the layout's sample sprites for live figures, and gameStart sets
// the clock going. The result leaves through submitScore at the end of the time or through the use
// of a card, with m_submitted barring a second one. The answer comes back as a notification: a
// record for playAnimation, or a failure for resultFailed, which closes the game.
engine::Array* PartyDefendLayer::animSpriteArr = nullptr;
int PartyDefendLayer::s_gameSeconds = PartyDefendLayer::kGameSeconds;

namespace {

// The constructor picks these by index, so the order here decides which handler each notification
// reaches.
const char* const kObserved[] = {GuideNotifications::kGuideDefendGamestart, SharedNotifications::kQuickHitRogue,
                                 "DEFEND_CALLBACK_OK", "DEFEND_SUBMITSCORE"};

}  // namespace

PartyDefendLayer::PartyDefendLayer() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(PartyDefendLayer::gameStart), kObserved[0], nullptr);
    centre->addObserver(this, callfuncO_selector(PartyDefendLayer::playAnimation), kObserved[1], nullptr);
    centre->addObserver(this, callfuncO_selector(PartyDefendLayer::backToBarScene), kObserved[2], nullptr);
    centre->addObserver(this, callfuncO_selector(PartyDefendLayer::submitScore), kObserved[3], nullptr);
    centre->addObserver(this, callfuncO_selector(PartyDefendLayer::resultFailed), PlayerLogic::kPlayGameFailed,
                        nullptr);
    GlobalClubState::get()->setInMiniGame(true);
}

PartyDefendLayer::~PartyDefendLayer() {
    // A game opened after this one keeps its own list.
    if (animSpriteArr && animSpriteArr == m_freeList) {
        animSpriteArr->release();
        animSpriteArr = nullptr;
    }
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    GlobalClubState::get()->setInMiniGame(false);
}

PartyDefendLayer* PartyDefendLayer::create() { return engine::createAutoreleased<PartyDefendLayer>(); }

PartyDefendLayer* PartyDefendLayer::open() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The figures' frames must be known before the layout names them.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    auto* game = dynamic_cast<PartyDefendLayer*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyDefendLayerLoader::loader(), running));
    if (!game) engine::log(engine::LogLevel::Error, "hooligan game: \"%s\" not read", kLayoutFile);
    return game;
}

bool PartyDefendLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_score = m_elapsed = m_hooligansShown = m_waitersShown = m_lastPop = m_gameOver = m_cardUsed = 0;
    m_startTime = 0;
    m_won = false;
    // The length must be set before gameStart, because the thresholds in run are worked out from
    // it: the card button goes off at 15 s of 30, or at 5 s of the guide's 10.
    s_gameSeconds = GlobalGuideState::get()->isInGuide() ? kGuideGameSeconds : kGameSeconds;
    setTouchEnabled(true);
    if (animSpriteArr) animSpriteArr->release();
    animSpriteArr = engine::Array::createWithCapacity(kPlaces);
    // The static holds its own reference, given up by the destructor or by the next game's init.
    animSpriteArr->retain();
    m_freeList = animSpriteArr;
    for (int place = 1; place <= kPlaces; ++place) addToSpriteArr(place);
    // In the guide the guide starts the game when it is ready.
    if (!GlobalGuideState::get()->isInGuide()) gameStart();
    return true;
}

void PartyDefendLayer::addToSpriteArr(int place) {
    if (animSpriteArr) animSpriteArr->addObject(engine::Integer::create(place));
}

void PartyDefendLayer::delFormSpriteArr(int place) {
    if (!animSpriteArr) return;
    // Counting down with the test before the decrement keeps the unsigned index from wrapping: an
    // empty list ends the loop at once. The return after one removal leaves any other equal entry
    // in place.
    for (unsigned int i = animSpriteArr->count(); i-- > 0;)
        if (auto* entry = dynamic_cast<engine::Integer*>(animSpriteArr->objectAtIndex(i));
            entry && entry->getValue() == place) {
            animSpriteArr->removeObjectAtIndex(i);
            return;
        }
}

// Fills the labels here, not in init, because the layout's nodes are bound to the members in
// between; each one is checked in case the layout lacks it. The chances shown are the VIP level's
// fightTime less the hitTimes used, so 5 and 2 show 3.
void PartyDefendLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_cardButton) m_cardButton->setEnabled(!GlobalGuideState::get()->isInGuide());
    layOutPlaces();
    if (m_scoreLabel) m_scoreLabel->setString("0");
    if (m_leftChance) {
        const Player& own = GlobalPlayers::get()->ownPlayer;
        const VipConfig* vip = ConfigLogic::create()->getVipConfig(own.vip);
        m_leftChance->setString(std::to_string((vip ? vip->fightTime : 0) - own.res.hitTimes));
    }
    if (m_leftTime) m_leftTime->setString(GlobalFormat::timeFormat(s_gameSeconds));
}

void PartyDefendLayer::layOutPlaces() {
    // The flag is set only once there is content, so entering again does not swap the figures
    // twice, while an enter without content leaves the work for a later one.
    if (m_placesLaidOut || !m_content) return;
    m_placesLaidOut = true;
    for (int place = 1; place <= kPlaces; ++place) {
        auto* sample = dynamic_cast<engine::Sprite*>(m_content->getChildByTag(place));
        if (!sample) {
            engine::log(engine::LogLevel::Error, "hooligan game: hiding place %d missing", place);
            continue;
        }
        // Places 1 to 6 have a cover tagged 10 times the place, and the sample goes one step
        // behind it: place 3 sits at 29 under the cover at 30. Place 7 goes to 48, in front of
        // cover 4 at 40 and just behind sample 5 at 49.
        if (place < kPlaces) {
            if (engine::Node* cover = m_content->getChildByTag(10 * place)) m_content->reorderChild(cover, 10 * place);
            m_content->reorderChild(sample, 10 * place - 1);
        } else {
            m_content->reorderChild(sample, 48);
        }
        DefendSprite* figure = DefendSprite::createWithSprite(sample);
        // The sample gives up its tag so that a lookup by place number finds the live figure. The
        // tags 101 to 107 collide neither with the places 1 to 7 nor with the covers 10 to 60.
        sample->setTag(100 + place);
        sample->setVisible(false);
        if (figure) m_content->addChild(figure, figure->getZOrder(), place);
    }
}

void PartyDefendLayer::onExit() {
    engine::Layer::onExit();
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    AudioSingle::share()->play(0);
}

void PartyDefendLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

engine::SEL_CCControlHandler PartyDefendLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_UseBattleCard", cccontrol_selector(PartyDefendLayer::onQuickHitBtnClicked)}});
}

bool PartyDefendLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Content", m_content)
                            .add("btn_UseBattleCard", m_cardButton)
                            .add("lab_LeftTime", m_leftTime)
                            .add("lab_Sorce", m_scoreLabel)
                            .add("lab_LeftChance", m_leftChance),
                        memberName, node);
}

int PartyDefendLayer::elapsed() const {
    // Unsigned subtraction stays right when the clock wraps: a start of 2147483000 and a reading
    // of -2147483296 give 1000 ms. Subtracting the signed values would overflow.
    return static_cast<int>(static_cast<std::uint32_t>(GlobalFormat::secondNow()) -
                            static_cast<std::uint32_t>(m_startTime));
}

void PartyDefendLayer::gameStart(engine::Ref*) {
    // A repeated start request must not reset the clock of a game under way.
    if (m_running) return;
    m_startTime = GlobalFormat::secondNow();
    m_running = true;
    schedule(schedule_selector(PartyDefendLayer::run), kTickSeconds);
}

// One tick, every 0.1 s. In a 30 s game the buy window is closed from second 29, pops stop and the
// label shows zero at 30, and the result is worked out at 32, after the last second in which
// ccTouchBegan still counts hits. Ticks go on after that, until playAnimation or resultFailed
// unschedules them.
void PartyDefendLayer::run(float) {
    m_elapsed = elapsed();
    const int s = m_elapsed / 1000;
    const int length = s_gameSeconds;
    if (s >= length - 1) removeBuyLayer();
    if (s >= length / 2 && m_cardButton && m_cardButton->isEnabled()) m_cardButton->setEnabled(false);
    if (s >= length + 2 && m_gameOver == 0) {
        // Set first: the result may come back (and close the game) within the call.
        m_gameOver = 1;
        engine::RefPtr<PartyDefendLayer> protector(this);
        gameOver();
        return;
    }
    if (s >= length) {
        if (m_leftTime) m_leftTime->setString(GlobalFormat::timeFormat(0));
        return;
    }
    if (m_leftTime) m_leftTime->setString(GlobalFormat::timeFormat(length - s));
    // The first pop comes on the first tick past 1570 ms, since the interval has already shrunk by
    // one step in second 1. The batch limit grows with time: 1 in second 0, 2 up to second 10, 3
    // up to 20, then 4.
    if (m_elapsed - m_lastPop > static_cast<int>(std::lround(getIntervalTime() * 1000))) {
        const int most = static_cast<int>(std::ceil(s / 10.0) + 1);
        const int n = GlobalFormat::random(1, most);
        for (int i = 0; i < n; ++i) pushSprite();
    }
}

// Depends on m_elapsed, which run refreshes before asking. The wait falls from 1.60 s at the start
// to 1.30 s at second 10 and 0.73 s at second 29. It turns negative from second 54, so a much
// longer game would need another formula.
float PartyDefendLayer::getIntervalTime() const { return static_cast<float>(160 - 3 * (m_elapsed / 1000)) / 100.0f; }

void PartyDefendLayer::pushSprite() {
    // Noted even when no place is free, so a full board waits a whole interval before the next
    // try.
    m_lastPop = m_elapsed;
    if (!animSpriteArr || animSpriteArr->count() == 0) return;
    const int index = GlobalFormat::random(0, static_cast<int>(animSpriteArr->count()) - 1);
    auto* place = dynamic_cast<engine::Integer*>(animSpriteArr->objectAtIndex(static_cast<unsigned int>(index)));
    if (place) setSpriteAction(place->getValue());
}

void PartyDefendLayer::setSpriteAction(int place) {
    auto* figure = m_content ? dynamic_cast<DefendSprite*>(m_content->getChildByTag(place)) : nullptr;
    if (!figure) {
        // A place without its figure stays taken so it is not drawn again and again.
        delFormSpriteArr(place);
        return;
    }
    // Draws of 34 to 100 give a hooligan, 1 to 33 a waiter. The figure is counted as it pops up,
    // tapped or not, because gameOver measures the score against all hooligans shown.
    if (GlobalFormat::random(1, 100) > kWaiterDraw) {
        figure->setType(DefendSprite::kHooligan);
        addWholeRightNum();
    } else {
        figure->setType(DefendSprite::kWaiter);
        addWholeWrongNum();
    }
    figure->startAction(m_elapsed / 1000);
}

void PartyDefendLayer::addRightNum() { m_score += kHooliganPoints; }

// The score never drops below zero: 25 becomes 15, but 5 becomes 0.
void PartyDefendLayer::addWrongNum() { m_score = std::max(0, m_score - kWaiterPenalty); }

void PartyDefendLayer::addWholeRightNum() { ++m_hooligansShown; }

void PartyDefendLayer::addWholeWrongNum() { ++m_waitersShown; }

void PartyDefendLayer::setScore() {
    if (m_scoreLabel) m_scoreLabel->setString(std::to_string(m_score));
}

bool PartyDefendLayer::isTouchInside(engine::Touch* touch, engine::Sprite* sprite) const {
    return touch && sprite && GlobalDrawing::touchInNode(sprite, touch->getLocation());
}

bool PartyDefendLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Hits count until a second after the time is up.
    if (!m_running || elapsed() / 1000 >= s_gameSeconds + 1 || !m_content) return true;
    for (int place = 1; place <= kPlaces; ++place) {
        auto* figure = dynamic_cast<DefendSprite*>(m_content->getChildByTag(place));
        // The order of the tests matters: isTouchInside rejects a missing figure before beAttack
        // is called on it, and beAttack runs only for a figure under the finger. If it refuses,
        // the search goes on to the next place; after a hit the loop ends, so one touch scores at
        // most once.
        if (!isTouchInside(touch, figure) || !figure->beAttack()) continue;
        if (figure->getType() == DefendSprite::kHooligan) {
            addRightNum();
            GlobalWindows::showMsgWithLabel(figure->getPosition(), "积分+5");
        } else {
            addWrongNum();
            GlobalWindows::showMsgWithLabel(figure->getPosition(), "积分-10");
        }
        setScore();
        break;
    }
    return true;
}

void PartyDefendLayer::ccTouchEnded(engine::Touch*, engine::Event*) {}

void PartyDefendLayer::actionOver(engine::Node* node) {
    // The tag is the place number that layOutPlaces gave the figure, so the place can be drawn
    // again.
    if (node) addToSpriteArr(node->getTag());
}

void PartyDefendLayer::gameOver() {
    if (m_cardButton) m_cardButton->setEnabled(false);
    setScore();
    // A win needs more than half the points of all hooligans shown: with 20 shown, worth 100, a
    // score of 50 loses and 55 wins. The count is tested first to avoid dividing by zero. The
    // guide's game is won whatever the score.
    const bool won =
        GlobalGuideState::get()->isInGuide() || (m_hooligansShown > 0 && m_score / (m_hooligansShown * 5.0) > 0.5);
    SoundEffects::create()->play(won ? kWonSound : kLostSound);
    // Must be stored before submitScore, which sends it.
    m_won = won;
    submitScore();
}

void PartyDefendLayer::submitScore(engine::Ref*) {
    // One result per game: the time's end, a card or the guide's request, whichever comes first.
    if (m_submitted) return;
    // Set before the request goes out, so that a failure reported within the call is taken by
    // resultFailed as this game's own.
    m_submitted = true;
    PlayerLogic::create()->playGame(m_score, m_won ? 1 : 0, m_won && m_cardUsed ? 1 : 0);
}

void PartyDefendLayer::removeBuyLayer() {
    // The buy window hangs on the root window, not on this layer, so closing the game would not
    // take it along.
    if (RootWin* root = GlobalRegistry::get()->rootWin)
        if (engine::Node* buy = root->getChildByTag(kBuyWindowTag)) buy->removeFromParentAndCleanup(true);
}

void PartyDefendLayer::onQuickHitBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_submitted) return;
    const ItemObj* card = PlayerLogic::create()->getItemByCode(kCardCode);
    if (card && card->num > 0) {
        if (m_cardButton) m_cardButton->setEnabled(false);
        // The card's win is the game's one result: the end of the time submits nothing more.
        m_submitted = true;
        m_gameOver = 1;
        m_won = true;
        m_cardUsed = 1;
        // Using the card may bring the result and close the game within the call, so the layer
        // holds itself until the method returns.
        engine::RefPtr<PartyDefendLayer> protector(this);
        SoundEffects::create()->play(kWonSound);
        engine::RefPtr<engine::String> code(engine::String::create(kCardCode));
        ItemLogic::create()->useItem(code.get(), nullptr);
        return;
    }
    const Lang* lang = ConfigLogic::create()->getLangByCode(kCardCode);
    char text[256];
    // Without a language entry the item code stands in for the name; longer text is cut to fit the
    // buffer.
    std::snprintf(text, sizeof text, "%s数量不足,是否立即购买？", lang ? lang->name.c_str() : kCardCode);
    GlobalWindows::showMessageBox(CommonMessage::createWithMessage(std::string_view(text), "MsgCommand_NO_ITEM", "",
                                                                   engine::String::create(kCardCode)));
}

void PartyDefendLayer::playAnimation(engine::Ref* object) {
    auto* record = dynamic_cast<DefendMessage*>(object);
    if (!record || m_resultShown) return;
    // Only the first record is shown. Setting the other flags as well stops a late submitScore,
    // card tap or failure notice from acting on a decided game.
    m_resultShown = true;
    m_submitted = true;
    m_gameOver = 1;
    unschedule(schedule_selector(PartyDefendLayer::run));
    m_running = false;
    if (record->won)
        GlobalWindows::openSubUI("hint_MiniGameWinner.ccbi", "HintMiniGameWinnerLayer", CommonCCBILoader::loader(),
                                 this);
    else GlobalWindows::openSubUI("hint_MiniGameFail.ccbi", "HintMiniGameFailLayer", CommonCCBILoader::loader(), this);
    // The captured reference keeps the record alive through the 4 s delay, after the notification
    // that brought it has returned.
    engine::RefPtr<DefendMessage> kept(record);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kResultDelay), engine::CallFunc::create([this, kept] { showMsgBox(kept.get()); })}));
}

void PartyDefendLayer::showMsgBox(DefendMessage* record) {
    auto* box = dynamic_cast<MsgBoxMiniGame*>(GlobalWindows::openSubUI(
        MsgBoxMiniGame::kLayoutFile, MsgBoxMiniGame::kClassName, MsgBoxMiniGameLoader::loader(), this));
    if (box) {
        box->initInfo(record);
        return;
    }
    // Without its box the player would be left under the game's touch claim.
    engine::log(engine::LogLevel::Error, "hooligan game: the result box cannot be read; closing");
    removeFromParentAndCleanup(true);
}

void PartyDefendLayer::backToBarScene(engine::Ref*) {
    // Removal may drop the last outside reference. Holding the layer also delays the destructor,
    // and with it the clearing of the in-mini-game state, until the floor's addRole and the
    // guide's notification are done.
    engine::RefPtr<PartyDefendLayer> protector(this);
    removeFromParentAndCleanup(true);
    if (ClubFloor* items = GlobalRegistry::get()->clubFloor) items->addRole();
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kGuideSmallGameover);
}

void PartyDefendLayer::resultFailed(engine::Ref*) {
    // Only a game waiting for its result; the failure box has been shown by the reply handler.
    if (!m_submitted || m_resultShown) return;
    engine::RefPtr<PartyDefendLayer> protector(this);
    unschedule(schedule_selector(PartyDefendLayer::run));
    m_running = false;
    removeFromParentAndCleanup(true);
    // Nothing was decided: the tapped hooligan walks the club again.
    if (!GlobalGuideState::get()->isInGuide())
        if (ClubFloor* items = GlobalRegistry::get()->clubFloor)
            if (ClubCrowd* crowd = items->getRoleControll()) crowd->addHoodlum();
}
