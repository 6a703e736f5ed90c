// The intermediate card-draw layer.
#include "staff/TurnCardLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalWindows.h"
#include "staff/CardSprite.h"
#include "staff/ShowItem.h"
#include "staff/StaffNotifications.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/TurnCard.h"

namespace {

constexpr const char* kDrawNotification = "STARCARD_DRAW";
constexpr const char* kAgain = "ExtractAgain";
// With four items left after the pick, startShowAll runs about 1.0 second after the result
// arrives, and the cards begin to turn at about 1.1, 1.2, 1.3 and 1.4 seconds.
constexpr float kShowAllDelay = 1.0f;
constexpr float kShowNextDelay = 0.1f;

// The cards of the two generations turn alike.
void show(engine::Ref* card, ShowItem* item) {
    if (auto* sprite = dynamic_cast<CardSprite*>(card)) {
        sprite->setCardInfo(item);
        sprite->openCard();
    } else if (auto* turn = dynamic_cast<TurnCard*>(card)) {
        turn->SetInCard(item);
        turn->openCard();
    }
}

// A child of neither class counts as lying still, so it cannot keep checkCardTurnOver running.
bool turning(const engine::Node* card) {
    if (const auto* sprite = dynamic_cast<const CardSprite*>(card)) return sprite->getFliping();
    if (const auto* turn = dynamic_cast<const TurnCard*>(card)) return turn->getFliping();
    return false;
}

}  // namespace

TurnCardLayer* TurnCardLayer::CreateLayer() { return engine::createAutoreleased<TurnCardLayer>(); }

bool TurnCardLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    InitUI();
    return true;
}

// Both observers live only between onEnter and onExit, so a name added here needs its removal
// there as well.
void TurnCardLayer::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(TurnCardLayer::drawCardResult), kDrawNotification, nullptr);
    centre->addObserver(this, callfuncO_selector(TurnCardLayer::reset), kAgain, nullptr);
}

void TurnCardLayer::onExit() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, kDrawNotification);
    centre->removeObserver(this, kAgain);
    engine::Layer::onExit();
}

void TurnCardLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool TurnCardLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void TurnCardLayer::InitUI() { m_cards = engine::Array::create(); }

void TurnCardLayer::openCardHandle(TurnCard* card) {
    // The flag and the card are set together because drawCardResult demands both. A null card
    // leaves the pick open.
    if (m_chosen || !card) return;
    m_selected = card;
    m_chosen = true;
}

void TurnCardLayer::drawCardResult(engine::Ref* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    // Only a pick waiting for its result is shown, once.
    if (!result || !m_chosen || !m_selected || m_result) return;
    engine::Array* drawn = ReplyValues::arrayAt(result, "cardArray");
    auto* first = drawn && !drawn->empty() ? dynamic_cast<ShowItem*>(drawn->objectAtIndex(0)) : nullptr;
    // A result without a ShowItem in front changes nothing: the pick keeps waiting and a later
    // result can still be shown.
    if (!first) return;
    // The items are copied into a list of the layer's own, since each is taken out once shown and
    // the result's array must stay whole.
    m_items = engine::Array::create();
    m_items->addObjectsFromArray(drawn);
    m_selected->SetInCard(first);
    m_selected->openCard();
    // Scheduled after openCard, because the check takes a card that is not turning as finished and
    // would highlight it on its first tick.
    schedule(schedule_selector(TurnCardLayer::checkSelectCardTurnOver));
    // The picked card and the first item leave their lists together, so the remaining cards and
    // items pair up from the front.
    m_cards->removeObject(m_selected.get());
    m_items->removeObjectAtIndex(0);
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kShowAllDelay),
                                  engine::CallFunc::create(this, callfunc_selector(TurnCardLayer::startShowAll))}));
    // Keeping the window in m_result also bars a second result until reset clears it. It has to be
    // set before checkCardTurnOver is scheduled, as that check ends at once without it.
    m_result = dynamic_cast<StarCardTurnOverEffect*>(
        GlobalWindows::openSubUI(StarCardTurnOverEffect::kLayoutFile, StarCardTurnOverEffect::kClassName,
                                 StarCardTurnOverEffectLoader::loader(), nullptr));
    if (m_result) addChild(m_result.get(), kResultDepth);
    engine::NotificationCenter::getInstance()->postNotification(StaffNotifications::kUpdataPlayerCard, nullptr);
    schedule(schedule_selector(TurnCardLayer::checkCardTurnOver));
}

// The repeat count is read once, here. A draw of a single item leaves the list empty by now, and
// no further card turns.
void TurnCardLayer::startShowAll() {
    if (!m_items || m_items->empty()) return;
    runAction(engine::Repeat::create(
        engine::Sequence::create({engine::DelayTime::create(kShowNextDelay),
                                  engine::CallFunc::create(this, callfunc_selector(TurnCardLayer::showAllCard))}),
        m_items->count()));
}

// Takes the front of both lists on each run: with five items drawn, the waiting cards get items
// two to five in list order. When either list runs out, the remaining runs do nothing.
void TurnCardLayer::showAllCard() {
    if (!m_cards || m_cards->empty() || !m_items || m_items->empty()) return;
    show(m_cards->objectAtIndex(0), dynamic_cast<ShowItem*>(m_items->objectAtIndex(0)));
    m_cards->removeObjectAtIndex(0);
    m_items->removeObjectAtIndex(0);
}

void TurnCardLayer::checkSelectCardTurnOver(float) {
    // Polled until the picked card lies still, then the highlight goes on and the check removes
    // itself. If reset has dropped the pick meanwhile, it just ends.
    if (m_selected && m_selected->getFliping()) return;
    if (m_selected) m_selected->setSelectedBg(true);
    unschedule(schedule_selector(TurnCardLayer::checkSelectCardTurnOver));
}

void TurnCardLayer::checkCardTurnOver(float) {
    int still = 0, cards = 0;
    // Tags without a child are left out of both counts. With five cards of which two are turning,
    // still is 3 against 5 and the check goes on.
    for (int tag = 0; tag < kCardCount; ++tag) {
        const engine::Node* card = getChildByTag(tag);
        if (!card) continue;
        ++cards;
        if (!turning(card)) ++still;
    }
    // Nothing waits on the count; the check ends once every card lies still and none waits to turn.
    const bool waiting = m_items && !m_items->empty() && m_cards && !m_cards->empty();
    if (!m_result || (still == cards && !waiting)) unschedule(schedule_selector(TurnCardLayer::checkCardTurnOver));
}

void TurnCardLayer::reset(engine::Ref*) {
    m_chosen = false;
    m_selected = nullptr;
    engine::NotificationCenter::getInstance()->postNotification(StaffNotifications::kCheckFreeCoinButton, nullptr);
    // Dropping the result window also lifts the guard in drawCardResult, so the next draw can be
    // shown.
    if (m_result) {
        m_result->removeFromParentAndCleanup(true);
        m_result = nullptr;
    }
    // Stops a pending startShowAll or its repeats, which would otherwise turn cards up again after
    // they were closed.
    stopAllActions();
    m_items = nullptr;
    if (!m_cards) InitUI();
    for (int tag = 0; tag < kCardCount; ++tag) {
        engine::Node* card = getChildByTag(tag);
        if (auto* sprite = dynamic_cast<CardSprite*>(card)) sprite->closeCard();
        else if (auto* turn = dynamic_cast<TurnCard*>(card)) turn->closeCard();
        else continue;
        // A card still waiting from the last draw is listed once.
        m_cards->removeObject(card);
        // Cards are listed in tag order, which is the order the next draw hands out its items
        // after the pick.
        m_cards->addObject(card);
    }
    schedule(schedule_selector(TurnCardLayer::checkCardTurnOver));
}
