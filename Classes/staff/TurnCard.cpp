// The flip card: its face filled from a display record, the two half-turns and the tap that starts a draw.
#include "staff/TurnCard.h"

#include <cstdio>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "staff/ShowItem.h"
#include "staff/StarCardTurnOverEffect.h"

namespace {

// The orbit of a half-turn: radius 10, a quarter turn around z from the given angle.
engine::OrbitCamera* quarterTurn(float duration, float fromAngleZ) {
    // A sweep from 270 ends at 360, so the side arrives facing the viewer; a sweep from 0 ends at
    // 90, so the side leaves edge-on.
    return engine::OrbitCamera::create(duration, 10, 0, fromAngleZ, 90, 0, 0);
}

// The pattern must hold exactly one int conversion. Text beyond 63 characters is cut off, and the
// buffer is copied into the returned string.
std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

TurnCard* TurnCard::create() { return engine::createAutoreleased<TurnCard>(); }

void TurnCard::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool TurnCard::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // A turn in progress does not stop the claim here; ccTouchEnded checks for it at release.
    return m_enabled && touch && GlobalDrawing::touchInNode(m_frame.get(), touch->getLocation());
}

void TurnCard::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The finger must also lift on the frame, so sliding off the card cancels the tap.
    if (!touch || m_turning || !GlobalDrawing::touchInNode(m_frame.get(), touch->getLocation())) return;
    // The draw window holds the card's parent; the layout may nest it deeper.
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* window = dynamic_cast<StarCardTurnOverEffect*>(up)) return window->openCardHandle(this);
}

bool TurnCard::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Item", m_face)
                            .add("img_StarCardBack", m_frame)
                            .add("img_StarPerson", m_picture)
                            .add("img_StarCardFront", m_front)
                            .add("img_ItemChoose", m_choose)
                            .add("lab_StarName", m_name)
                            .add("lab_StarLuxurious", m_value)
                            .add("lay_Back", m_back)
                            .add("img_Back", m_backPicture),
                        memberName, node);
}

void TurnCard::initCard(const std::string& backName, float duration) {
    GlobalDrawing::changeSpriteWithPlist(backName, m_backPicture.get());
    initData(duration);
}

// Both sequences last the whole duration. With 0.6, the leaving side turns for 0.3, hides and
// waits 0.3, while the arriving side waits 0.3, shows itself and turns for 0.3, so they swap at
// the midpoint, both edge-on.
void TurnCard::initData(float duration) {
    m_turning = false;
    const float half = duration / 2;
    m_turnUp =
        engine::Sequence::create({engine::DelayTime::create(half), engine::Show::create(), quarterTurn(half, 270)});
    m_turnDown =
        engine::Sequence::create({quarterTurn(half, 0), engine::Hide::create(), engine::DelayTime::create(half)});
}

// A null item replaces the record but leaves the earlier pictures and texts in place. Rank 3 picks
// img_Card_Back_3.png for the frame and img_Card_Front_3.png for the front.
void TurnCard::SetInCard(ShowItem* item) {
    m_item = item;
    if (!item) return;
    GlobalDrawing::changeSpriteWithPlist(item->picture, m_picture.get());
    GlobalDrawing::changeSpriteWithPlist(format("img_Card_Back_%d.png", item->rank), m_frame.get());
    GlobalDrawing::changeSpriteWithPlist(format("img_Card_Front_%d.png", item->rank), m_front.get());
    if (m_value) m_value->setString(format("%d", item->value));
    if (m_name) m_name->setString(item->name);
}

// The stored half-turns serve as templates for either side, so a clone is run each time. Stopping
// the earlier turn on this side also drops its closing call, which would otherwise clear m_turning
// during the new turn.
void TurnCard::turn(engine::Node* side, engine::FiniteTimeAction* halfTurn) {
    if (!side || !halfTurn) return;
    side->stopActionByTag(kTurnTag);
    // The call at the end keeps the card alive while the half-turn runs.
    engine::Action* action = side->runAction(engine::Sequence::create(
        {halfTurn->clone(), engine::CallFunc::create(this, callfunc_selector(TurnCard::flipOver))}));
    // The tag goes on the outer sequence, which is what the next stopActionByTag must find.
    action->setTag(kTurnTag);
}

// Without an earlier initData the turn takes no time. m_turning is set last because initData
// clears it.
void TurnCard::openCard() {
    if (!m_turnUp) initData(0);
    turn(m_face.get(), m_turnUp.get());
    turn(m_back.get(), m_turnDown.get());
    m_turning = true;
}

// The same two half-turns with the sides exchanged: the face leaves and the back arrives.
void TurnCard::closeCard() {
    if (!m_turnUp) initData(0);
    setSelectedBg(false);
    turn(m_face.get(), m_turnDown.get());
    turn(m_back.get(), m_turnUp.get());
    m_turning = true;
}

// Runs once for each side that turned; both sequences are equally long, so the second call changes
// nothing.
void TurnCard::flipOver() { m_turning = false; }

// Switches the sides at once, without a turn, and leaves m_turning as it is.
void TurnCard::showIn(bool faceUp) {
    if (m_face) m_face->setVisible(faceUp);
    if (m_back) m_back->setVisible(!faceUp);
}

void TurnCard::setSelectedBg(bool shown) {
    if (m_choose) m_choose->setVisible(shown);
}

// The touch is converted to the parent's space because the card's position is given there, and
// that position is taken as the centre. A 200 by 300 face at (400, 300) covers x 300 to 500 and y
// 150 to 450.
bool TurnCard::containTouchPoint(engine::Touch* touch) const {
    if (!touch || !m_face) return false;
    const engine::Size& size = m_face->getContentSize();
    const engine::Point at = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    const engine::Point& centre = getPosition();
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height)
        .containsPoint(at);
}

// The size is empty until the layout has bound the frame.
engine::Size TurnCard::getSize() const { return m_frame ? m_frame->getContentSize() : engine::Size(); }
