// The older draw's two-faced card.
#include "staff/CardSprite.h"

#include "data/StarCardConfig.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalDrawing.h"
#include "staff/ShowItem.h"
#include "staff/StarCard.h"
#include "staff/StarCardFace.h"
#include "staff/StarCardLogic.h"
#include "staff/StarCardManager.h"

namespace {

// Builds a card from two child sprites, one for each side, and turns it by running matching
// half-turn actions on both. init makes the faces and the two reusable actions; openCard and
// closeCard run copies of them, and flipOver clears m_turning when they end. A touch released on
// the front toggles m_chosen and reports the card's tag to the surrounding StarCardManager.
// setCardInfo adds pictures and texts to the front, and initCard discards both faces and builds
// them anew.
constexpr const char* kFont = "Helvetica";
constexpr int kTurnTag = 7002;

// The font size follows the screen scale, while the position is in the parent's own coordinates.
engine::LabelTTF* label(const std::string& text, engine::Node* parent, const engine::Point& at,
                        const engine::Point& anchor) {
    engine::LabelTTF* made = engine::LabelTTF::create(text, kFont, 18 * GlobalDrawing::wScale);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made);
    return made;
}

}  // namespace

// Returns null when a frame is not loaded, so callers must check. The card is autoreleased and
// lives on only if something retains it, such as a parent node.
CardSprite* CardSprite::create(const std::string& front, const std::string& back, float duration) {
    auto* card = new CardSprite();
    if (!card->init(front, back, duration)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool CardSprite::init(const std::string& front, const std::string& back, float duration) {
    if (!engine::Sprite::init()) return false;
    m_chosen = false;
    m_turning = false;
    // Must be set before build, which divides it into the two halves of a turn.
    m_duration = duration;
    return build(front, back);
}

bool CardSprite::build(const std::string& front, const std::string& back) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frontFrame = frames->spriteFrameByName(front);
    engine::SpriteFrame* backFrame = frames->spriteFrameByName(back);
    // Both frames are checked before any child is added, so the card never ends up with only one
    // face.
    if (!frontFrame || !backFrame) {
        engine::log(engine::LogLevel::Warn, "card: frame %s or %s is not loaded", front.c_str(), back.c_str());
        return false;
    }
    engine::Sprite* frontFace = engine::Sprite::createWithSpriteFrame(frontFrame);
    // The card starts with its back up.
    frontFace->setVisible(false);
    addChild(frontFace, 0, kFrontTag);
    addChild(engine::Sprite::createWithSpriteFrame(backFrame), 0, kBackTag);
    const float half = m_duration / 2;
    // Both sequences last the full duration, so they can run side by side. With a duration of 1,
    // the closing face turns from 0 to 90 degrees in 0.5 s and hides; the opening face waits those
    // 0.5 s, then appears at 270 and turns on to 360. Both are edge-on at the moment of the swap,
    // which hides it.
    m_open = engine::Sequence::create({engine::DelayTime::create(half), engine::Show::create(),
                                       engine::OrbitCamera::create(half, 1, 0, 270, 90, 0, 0)});
    m_close = engine::Sequence::create({engine::OrbitCamera::create(half, 1, 0, 0, 90, 0, 0), engine::Hide::create(),
                                        engine::DelayTime::create(half)});
    return true;
}

void CardSprite::onEnter() {
    engine::Sprite::onEnter();
    // Registered only while the card is in a scene; onExit takes it out again.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void CardSprite::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Sprite::onExit();
}

engine::Sprite* CardSprite::getFront() const { return dynamic_cast<engine::Sprite*>(getChildByTag(kFrontTag)); }

engine::Sprite* CardSprite::getBack() const { return dynamic_cast<engine::Sprite*>(getChildByTag(kBackTag)); }

engine::Size CardSprite::getSize() const {
    const engine::Sprite* front = getFront();
    return front ? front->getContentSize() : engine::Size();
}

bool CardSprite::containTouchPoint(engine::Touch* touch) const {
    if (!touch) return false;
    const engine::Size size = getSize();
    const engine::Point at = convertToNodeSpace(touch->getLocation());
    // The faces sit centred on the card's origin, so the rect is centred there too: a 100x140
    // front covers x from -50 to 50 and y from -70 to 70.
    return engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height).containsPoint(at);
}

bool CardSprite::ccTouchBegan(engine::Touch* touch, engine::Event*) { return containTouchPoint(touch); }

void CardSprite::ccTouchMoved(engine::Touch*, engine::Event*) {}

void CardSprite::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The release must also lie on the front, so sliding off the card cancels the pick.
    if (!touch || !GlobalDrawing::touchInNode(getFront(), touch->getLocation())) return;
    // Toggled before the window is told, so the window already sees the new state.
    m_chosen = !m_chosen;
    // The pick reaches the draw window the card lies in.
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* window = dynamic_cast<StarCardManager*>(up)) return window->openCardHandle(getTag());
}

void CardSprite::turn(engine::Node* side, engine::FiniteTimeAction* halfTurn) {
    if (!side || !halfTurn) return;
    // A turn still running on this side is stopped first, or two would move the same face. Its
    // flipOver call is lost with it; the new turn brings its own.
    side->stopActionByTag(kTurnTag);
    // The call at the end holds the card while the half-turn runs; the kept actions do not.
    engine::Action* action = side->runAction(engine::Sequence::create(
        {halfTurn->clone(), engine::CallFunc::create(this, callfunc_selector(CardSprite::flipOver))}));
    action->setTag(kTurnTag);
}

void CardSprite::openCard() {
    turn(getFront(), m_open.get());
    turn(getBack(), m_close.get());
    m_turning = true;
}

// Uses the same two actions as openCard with the sides exchanged.
void CardSprite::closeCard() {
    turn(getBack(), m_open.get());
    turn(getFront(), m_close.get());
    m_turning = true;
}

// Called once for each side; the second call changes nothing.
void CardSprite::flipOver() { m_turning = false; }

// Parts are added to the front without removing earlier ones, so a card shown before needs
// initCard first. A record of neither kind gets its picture alone.
void CardSprite::setCardInfo(ShowItem* item) {
    engine::Sprite* front = getFront();
    if (!item || !front) return;
    m_item = item;
    // Read before the front's own picture is changed below; the positions are fractions of this
    // size.
    const engine::Size size = front->getContentSize();
    const float w = size.width, h = size.height;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(item->picture)) {
        // Added before the rank's frame, which is therefore drawn over it.
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(frame);
        picture->setPosition(w / 2, h / 2);
        front->addChild(picture);
    }
    auto frontFrame = [front, w](int rank) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(
                cardPictureOf("img_Card_Front_%d.png", rank))) {
            engine::Sprite* part = engine::Sprite::createWithSpriteFrame(frame);
            // Anchored at the bottom middle, so the part stands on the card's lower edge whatever
            // its height.
            part->setAnchorPoint(engine::Point(0.5f, 0));
            part->setPosition(w / 2, 0);
            front->addChild(part);
        }
    };
    if (item->kind == ShowItem::kKindItem) {
        GlobalDrawing::changeSpriteWithPlist("img_Card_Back_0.png", front);
        // Plain items use the rank 0 frame, and their name is centred at a quarter of the height.
        frontFrame(0);
        label(item->name, front, engine::Point(w / 2, 0.25f * h), engine::Point(0.5f, 0.5f));
    } else if (item->kind == ShowItem::kKindStarCard) {
        const StarCard* card = StarCardLogic::create()->getStarCardByCode(item->code);
        // A card the collection does not know keeps the record's own rank and value.
        const int rank = card ? card->rank : item->rank;
        // A known card without a config row keeps its own rank but takes the value from the
        // record.
        const std::string value = card && card->config ? card->config->attributeText(1) : std::to_string(item->value);
        GlobalDrawing::changeSpriteWithPlist(cardPictureOf("img_Card_Back_%d.png", rank), front);
        frontFrame(rank);
        // On a 200x280 front the value is centred at (130, 11.2), and the name below starts at
        // (64, 267.4).
        engine::LabelTTF* luxury = label(value, front, engine::Point(0.65f * w, 0.04f * h), engine::Point(0.5f, 0.5f));
        luxury->setColor(engine::Color3B(255, 255, 0));
        label(item->name, front, engine::Point(0.32f * w, 0.955f * h), engine::Point(0, 0.5f));
    }
}

void CardSprite::initCard(const std::string& frame) {
    stopAllActions();
    // The half-turns run on the faces, so removing these with cleanup ends them before flipOver is
    // called; m_turning is therefore cleared by hand.
    removeAllChildrenWithCleanup(true);
    m_turning = false;
    m_item = nullptr;
    // Both sides get the same picture until setCardInfo changes the front. If the frame is not
    // loaded, the card is left without faces.
    build(frame, frame);
}
