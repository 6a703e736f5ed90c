// One figure of the drive-away-hooligans game: its rise, stay, hit and way back by hiding place.
#include "club/DefendSprite.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "club/PartyDefendLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalWindows.h"

// Runs a figure through one cycle: hidden, up, going back, hidden again. startAction() queues the
// rise, the stay and a call to backAction(), whose own sequence ends in actionOver(); beAttack()
// cuts the stay short and enters backAction() early. The tag is the hiding place's number and
// picks the movement, so it must be set before a cycle starts. The place is taken off the game
// layer's list at the start and put back in actionOver().
DefendSprite* DefendSprite::createWithSprite(engine::Sprite* layoutSprite) {
    auto* figure = new DefendSprite();
    if (!figure->initwithSprite(layoutSprite)) {
        // Not yet autoreleased here, so a failed figure has to be deleted by hand.
        delete figure;
        return nullptr;
    }
    figure->autorelease();
    return figure;
}

bool DefendSprite::init() {
    if (!engine::Sprite::init()) return false;
    m_kind = kWaiter;
    m_state = kHidden;
    m_picture = 0;
    return true;
}

bool DefendSprite::initwithSprite(engine::Sprite* layoutSprite) {
    if (!layoutSprite || !initWithSpriteFrameName(kFirstFrame)) return false;
    m_kind = kWaiter;
    m_state = kHidden;
    m_picture = 0;
    // setType() also applies m_homeAnchor, which is still unset here, so the layout's anchor has
    // to be set after it.
    setType(kWaiter);
    setScaleX(layoutSprite->getScaleX());
    setScaleY(layoutSprite->getScaleY());
    setAnchorPoint(layoutSprite->getAnchorPoint());
    setPosition(layoutSprite->getPosition());
    setRotation(layoutSprite->getRotation());
    setTag(layoutSprite->getTag());
    setZOrder(layoutSprite->getZOrder());
    m_homeAnchor = layoutSprite->getAnchorPoint();
    m_home = layoutSprite->getPosition();
    setVisible(false);
    return true;
}

void DefendSprite::setType(int kind) {
    m_kind = kind;
    m_picture = kind == kHooligan ? GlobalFormat::random(1, 2) : GlobalFormat::random(1, 5);
    char frame[48];
    std::snprintf(frame, sizeof frame, kind == kHooligan ? "img_Defend_Bad_%d.png" : "img_Defend_Waiter_%d.png",
                  m_picture);
    GlobalDrawing::changeSpriteWithPlist(frame, this);
    // Puts the anchor back after the picture change, so each picture sits on the place in the same
    // way.
    setAnchorPoint(m_homeAnchor);
}

float DefendSprite::riseOf(int place) {
    switch (place) {
        case 1: return 80 * GlobalDrawing::hScale;
        case 2: return 90 * GlobalDrawing::hScale;
        case 3:
        case 4:
        case 6: return 100 * GlobalDrawing::hScale;
        default: return 0;
    }
}

void DefendSprite::startAction(int seconds) {
    setVisible(true);
    const int place = getTag();
    // The parameter counts hundredths taken off a one-second stay: 40 leaves 0.6 s, and from 100
    // on the clamp below makes it 0.
    const float stay = 1.0f - static_cast<float>(seconds) / 100.0f;
    engine::FiniteTimeAction* rise = nullptr;
    // RotateTo turns to an absolute angle, so places 5 and 7 end at 35 and -40 from whatever angle
    // they start.
    if (place == 5) rise = engine::RotateTo::create(kRiseSeconds, 35);
    else if (place == 7) rise = engine::RotateTo::create(kRiseSeconds, -40);
    else rise = engine::MoveBy::create(kRiseSeconds, engine::Point(0, riseOf(place)));
    runAction(engine::Sequence::create({rise, engine::DelayTime::create(std::max(0.0f, stay)),
                                        engine::CallFunc::create(this, callfunc_selector(DefendSprite::backAction))}));
    PartyDefendLayer::delFormSpriteArr(place);
    // The state is up as soon as the rise begins, so a figure still rising can already be hit.
    m_state = kUp;
}

void DefendSprite::backAction() {
    const int place = getTag();
    engine::FiniteTimeAction* back = nullptr;
    if (place == 5) {
        back = engine::RotateTo::create(kRiseSeconds, -90);
    } else if (place == 7) {
        back = engine::RotateTo::create(kRiseSeconds, 80);
    } else {
        // Measured from the present position, because a hit may catch the figure partway up.
        const float distance = m_home.y - getPositionY();
        const float rise = riseOf(place);
        // Keeps the speed of the rise: with a rise of 80, coming back 80 takes 0.5 s and 40 takes
        // 0.25 s. A place with no rise gets 0 and avoids a division by zero.
        const float seconds = rise > 0 ? std::abs(std::trunc(distance)) / rise / 2 : 0;
        back = engine::MoveBy::create(seconds, engine::Point(0, distance));
    }
    std::vector<engine::FiniteTimeAction*> steps;
    // Must be read before the state changes to going back below, or a hit figure would lose its
    // extra second.
    if (m_state == kHit) steps.push_back(engine::DelayTime::create(kHitStaySeconds));
    steps.push_back(back);
    steps.push_back(engine::CallFuncN::create(this, callfuncN_selector(DefendSprite::actionOver)));
    runAction(engine::Sequence::create(steps));
    m_state = kGoingBack;
}

void DefendSprite::actionOver(engine::Node*) {
    PartyDefendLayer::addToSpriteArr(getTag());
    resetAction();
    m_state = kHidden;
    setVisible(false);
}

void DefendSprite::resetAction() {
    switch (getTag()) {
        case 1:
        case 2:
        case 5: setPosition(m_home); break;
        case 3:
        case 4:
        case 6: setRotation(0); break;
        default: break;
    }
}

bool DefendSprite::beAttack() {
    // A second hit in the same cycle returns false, since the first has already changed the state.
    if (m_state != kUp) return false;
    // Stops the sequence from startAction(), which would otherwise call backAction() a second
    // time.
    stopAllActions();
    beAttackEffect();
    // Set before backAction(), which looks for this state to add the delay.
    m_state = kHit;
    backAction();
    return true;
}

void DefendSprite::beAttackEffect() {
    engine::Node* content = getParent();
    if (!content) return;
    // Waiter pictures 1 to 5 give tags 101 to 105 and hooligan pictures 1 and 2 give 106 and 107,
    // so the two ranges never meet.
    const int templateTag = m_picture + (m_kind == kWaiter ? 100 : 105);
    engine::Node* sample = content->getChildByTag(templateTag);
    engine::Node* mark = sample ? sample->getChildByTag(1) : nullptr;
    if (mark) {
        // The template's bottle point, read in this figure's own coordinates.
        const engine::Point at = content->convertToNodeSpace(convertToWorldSpace(mark->getPosition()));
        if (engine::Node* bottle = GlobalWindows::openSubUI("hint_RogueBottleFly.ccbi", "HintRogueBottlleFlyLayer",
                                                            CommonCCBILoader::loader(), nullptr)) {
            bottle->setPosition(at);
            // One step above the figure, so the bottle is drawn over it.
            content->addChild(bottle, getZOrder() + 1);
        }
    }
    // Only a hit waiter vibrates the device, whether or not a bottle could be shown.
    if (m_kind == kWaiter) scheduleOnce(schedule_selector(DefendSprite::vibrate), kVibrateDelay);
}

void DefendSprite::vibrate(float) { sendPlatformMessage("vibrate", "100"); }
