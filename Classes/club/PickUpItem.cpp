// A floating sprite that shows a gain and flies to the part of the screen that shows that gain.
#include "club/PickUpItem.h"

#include "engine/actions/Actions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/widgets/NumAction.h"

// Makes a sprite from a cached frame and carries it through one short life. actionMoveTo starts
// the jump and the wait; the end of the wait or a tap leads to actionDone, which picks a target by
// m_kind and hands it to actionOutToScene, whose flight ends in dealloc. Kind and amount are read
// when the flight starts and lands, so the owner sets them before that. It also has to be added to
// a parent first, because the tap test, the target conversion and the arrival all work through the
// parent.
PickUpItem* PickUpItem::createWithItem(const std::string& frameName) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("jiupuicon.plist");
    cache->addSpriteFramesWithFile("sceneui.plist");
    engine::SpriteFrame* frame = cache->spriteFrameByName(frameName);
    if (!frame) return nullptr;
    auto* item = new PickUpItem();
    if (!item->initWithSpriteFrame(frame)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Returns false for a kind without a target and leaves the out parameter as it was. kDrinkIncome
// falls into that group, so its flight gets its point through actionOutToScene directly.
bool PickUpItem::windowTargetOf(int kind, engine::Point& target) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    switch (kind) {
        case kStarCoins: target = engine::Point(win.width - 230, win.height - 50); return true;
        case kStarExperience: target = engine::Point(0, win.height); return true;
        case kStarItem: target = engine::Point(win.width / 2, 0); return true;
        case kCoinShower: target = engine::Point(win.width / 2, win.height); return true;
        default: return false;
    }
}

engine::Point PickUpItem::toParentSpace(const engine::Point& windowPoint) const {
    const engine::Node* parent = getParent();
    return parent ? parent->convertToNodeSpace(windowPoint) : windowPoint;
}

void PickUpItem::actionMoveTo(const engine::Point& p) {
    setPosition(p);
    const int dx = GlobalFormat::random(-80, 80);
    const int height = GlobalFormat::random(60, 120);
    // The sequence ends in actionDone, so an untapped pick-up starts its flight 1 + 10 = 11 s
    // after this call. With p.x = 300 and dx = -50 it lands at x = 250, at the height it started
    // from.
    runAction(engine::Sequence::create(
        engine::JumpTo::create(kJumpSeconds, engine::Point(p.x + dx, p.y), static_cast<float>(height), 1),
        engine::DelayTime::create(kWaitSeconds),
        engine::CallFunc::create(this, callfunc_selector(PickUpItem::actionDone))));
    // The scale is set before ScaleTo starts, so the growth begins at 0.5. As an action of its own
    // it runs beside the jump, not after it.
    setScale(0.5f);
    runAction(engine::ScaleTo::create(kJumpSeconds, 1.0f));
}

void PickUpItem::ccTouchesBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !getParent()) return;
    if (boundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()))) actionDone();
}

void PickUpItem::actionDone() {
    engine::Point target;
    // The fallback point is not converted, because it already counts in the parent's space.
    actionOutToScene(windowTargetOf(m_kind, target) ? toParentSpace(target) : engine::Point());
}

void PickUpItem::actionOutToScene(const engine::Point& target) {
    runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, target),
                                       engine::CallFunc::create(this, callfunc_selector(PickUpItem::dealloc))));
}

void PickUpItem::dealloc() {
    engine::Node* parent = getParent();
    if (!parent) return;
    // A star reward's coins show what they are, not a fixed +100; a share of 0 shows no text.
    if ((m_kind == kStarCoins && m_amount > 0) || m_kind == kDrinkIncome) {
        // The drink amount is drawn here and is display only: a random value of 37 gives 10 + 17 =
        // 27, and the range is 10 to 29.
        const int amount = m_kind == kDrinkIncome ? 10 + static_cast<int>(engine::Random::next() % 20) : m_amount;
        NumAction* label = NumAction::create();
        if (label) {
            engine::String* text =
                engine::String::createWithFormat(m_kind == kDrinkIncome ? kDrinkIncomeText : kStarCoinsText, amount);
            label->setString(text->getString());
            label->setFontName("Helvetica");
            label->setFontSize(24 * GlobalDrawing::wScale);
            label->setColor(engine::Color3B(0, 255, 0));
            label->setTag(kIncomeTextTag);
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            // The offsets are shares of the window: at 1024 x 768 they are 280 and 150, which puts
            // the text at (744, 618). The label hangs on the parent because the pick-up itself
            // leaves below.
            label->setPosition(parent->convertToNodeSpace(
                engine::Point(win.width - 0.2734375f * win.width, win.height - 0.1953125f * win.height)));
            parent->addChild(label);
            label->startAction();
        }
    }
    // May release this; nothing of it is touched afterwards.
    removeFromParentAndCleanup(true);
}
