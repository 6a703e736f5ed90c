// The older card draw window.
#include "staff/StarCardManager.h"

#include <cstdio>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "staff/CardSprite.h"
#include "staff/ShowItem.h"
#include "staff/StarCardLogic.h"

namespace {

constexpr const char* kDrawNotification = "STARCARD_DRAW";
constexpr const char* kSheets[] = {"kapai.plist", "starcard.plist"};
constexpr const char* kFont = "Helvetica";
constexpr float kShowAllDelay = 1.0f;
constexpr float kShowNextDelay = 0.1f;

}  // namespace

// Both observers are added here and not in onEnter, so a result or failure reaches the window for
// its whole life. The destructor has to name the same two notifications.
StarCardManager::StarCardManager() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(StarCardManager::drawCardResult), kDrawNotification, nullptr);
    centre->addObserver(this, callfuncO_selector(StarCardManager::drawCardFailed), StarCardLogic::kDrawFailed, nullptr);
}

StarCardManager::~StarCardManager() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, kDrawNotification);
    centre->removeObserver(this, StarCardLogic::kDrawFailed);
}

StarCardManager* StarCardManager::create() { return engine::createAutoreleased<StarCardManager>(); }

bool StarCardManager::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void StarCardManager::onEnter() {
    engine::Layer::onEnter();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The main thread loads the sheets here; the collection window that opened this one drops them.
    for (const char* sheet : kSheets)
        if (!frames->isSheetLoaded(sheet) && frames->addSpriteFramesWithFile(sheet)) m_ownSheets.push_back(sheet);
    // Leaving and entering again loads the sheets anew, because onExit dropped them, but the
    // children below stay attached and must not be added a second time.
    if (m_built) return;
    m_built = true;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 215), win.width, win.height));
    engine::LabelTTF* text = engine::LabelTTF::create(kPickText, kFont, 24);
    text->setColor(engine::Color3B(255, 255, 0));
    text->setPosition(0.5f * win.width, 0.26f * win.height);
    addChild(text, 0, kTextTag);
    createCardCell();

    // A missing frame still gives a close button, only without art or a preferred size, so the
    // modal window can always be left.
    engine::SpriteFrame* closeFrame = frames->spriteFrameByName("ck_015.png");
    engine::Scale9Sprite* background =
        closeFrame ? engine::Scale9Sprite::createWithSpriteFrame(closeFrame) : engine::Scale9Sprite::create();
    m_close = engine::ControlButton::create(background);
    if (closeFrame) m_close->setPreferredSize(closeFrame->getOriginalSize());
    m_close->setAnchorPoint(engine::Point(1, 1));
    m_close->setPosition(win.width, win.height);
    m_close->addTargetWithActionForControlEvents(this, cccontrol_selector(StarCardManager::onCloseGetCard),
                                                 engine::kControlEventTouchUpInside);
    addChild(m_close.get());
}

void StarCardManager::onExit() {
    engine::Layer::onExit();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Sheets that were already loaded on entry are not in m_ownSheets and stay cached for whoever
    // loaded them. Clearing the list lets the next onEnter record afresh.
    for (const char* sheet : m_ownSheets) frames->removeSpriteFramesFromFile(sheet);
    m_ownSheets.clear();
}

void StarCardManager::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool StarCardManager::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void StarCardManager::createCardCell() {
    m_cards = engine::Array::create();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (int i = 0; i < kCardCount; ++i) {
        CardSprite* card = CardSprite::create("StarCard_Front_1.png", "StarCard_Back.png", kTurnSeconds);
        // The first card that fails to build ends the row, so m_cards may hold fewer than
        // kCardCount and getCard returns null for the remaining tags.
        if (!card) break;
        card->setScale(kCardScale);
        const float w = card->getSize().width;
        // The x is the card's centre, and both width and gap shrink with the scale. With w = 200
        // in a window 960 wide, card 0 sits at 0.6 * 100 + 28.8 = 88.8 and card 1 at 0.6 * (100 +
        // 248) + 28.8 = 237.6.
        card->setPosition(kCardScale * (w / 2 + i * (w + 0.05f * win.width)) + 0.03f * win.width, win.height / 2);
        card->setTag(i);
        m_cards->addObject(card);
        addChild(card);
    }
}

CardSprite* StarCardManager::getCard(int tag) const { return dynamic_cast<CardSprite*>(getChildByTag(tag)); }

engine::LabelTTF* StarCardManager::getText() const { return dynamic_cast<engine::LabelTTF*>(getChildByTag(kTextTag)); }

// m_started stays true after a successful draw, so one window draws at most once; only
// drawCardFailed clears it. The flag and the index are set before the request because
// drawCardResult reads both.
void StarCardManager::openCardHandle(int index) {
    if (m_started) return;
    m_started = true;
    m_picked = index;
    StarCardLogic::create()->extractCard(m_drawType);
}

void StarCardManager::drawCardFailed(engine::Ref*) {
    // Only a draw still waiting for its result lets go.
    if (m_started && !m_items) m_started = false;
}

void StarCardManager::drawCardResult(engine::Ref* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    // Only the result of this window's own draw, once.
    if (!result || !m_started || m_items) return;
    engine::Array* drawn = ReplyValues::arrayAt(result, "cardArray");
    CardSprite* picked = getCard(m_picked);
    auto* first = drawn && !drawn->empty() ? dynamic_cast<ShowItem*>(drawn->objectAtIndex(0)) : nullptr;
    // An empty list, a first entry of another type or an index without a card counts as a failed
    // draw. m_items is still null here, so drawCardFailed does reopen the pick.
    if (!first || !picked) return drawCardFailed(nullptr);
    // The items are copied into an array of the window's own, since showAllCard empties it and the
    // reply's list should stay whole.
    m_items = engine::Array::create();
    m_items->addObjectsFromArray(drawn);
    picked->setCardInfo(first);
    picked->openCard();
    char text[512];
    std::snprintf(text, sizeof text, kWonFormat, first->name.c_str(), first->count);
    if (engine::LabelTTF* label = getText()) label->setString(text);
    // The picked card and its item leave both queues, which keeps the rest paired by position.
    // After a pick of card 2 with five items, cards 0, 1, 3 and 4 take items 1, 2, 3 and 4.
    m_cards->removeObject(picked);
    m_items->removeObjectAtIndex(0);
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kShowAllDelay),
                                  engine::CallFunc::create(this, callfunc_selector(StarCardManager::startShowAll))}));
}

void StarCardManager::startShowAll() {
    if (!m_items || m_items->empty()) return;
    // The repeat count is fixed here, before any item is removed. Four waiting items give turns
    // 0.1, 0.2, 0.3 and 0.4 s from now, the first about 1.1 s after the result.
    runAction(engine::Repeat::create(
        engine::Sequence::create({engine::DelayTime::create(kShowNextDelay),
                                  engine::CallFunc::create(this, callfunc_selector(StarCardManager::showAllCard))}),
        m_items->count()));
}

void StarCardManager::showAllCard() {
    // With more items than cards the surplus steps end here; with fewer items the last cards stay
    // face down.
    if (!m_cards || m_cards->empty() || !m_items || m_items->empty()) return;
    auto* card = static_cast<CardSprite*>(m_cards->objectAtIndex(0));
    card->setCardInfo(dynamic_cast<ShowItem*>(m_items->objectAtIndex(0)));
    card->openCard();
    m_cards->removeObjectAtIndex(0);
    m_items->removeObjectAtIndex(0);
}

void StarCardManager::onCloseGetCard(engine::Ref*, engine::ControlEvent) {
    // With the queue emptied, a showAllCard step that still fires returns at its first check.
    if (m_cards) m_cards->removeAllObjects();
    // May release this.
    removeFromParentAndCleanup(true);
}
