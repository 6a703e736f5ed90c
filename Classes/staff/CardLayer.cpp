// One card of the older star-card strip.
#include "staff/CardLayer.h"

#include <cstdio>
#include <string>

#include "data/StarCardConfig.h"
#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "staff/StarCard.h"
#include "staff/StarCardMain.h"

namespace {

// Draws one star card from its record and passes taps on to the window around it. Once the layout
// has bound the nodes, onEnter puts the card back on the face, and setCardInfo replaces it with
// the front, stars and texts. A tap climbs the parent chain twice: first to ask the strip whether
// it is being dragged, then to find the StarCardMain that handles it.
const engine::Color3B kUnowned(127, 127, 127);
const engine::Color3B kOwned(255, 255, 255);

}  // namespace

CardLayer* CardLayer::create() { return engine::createAutoreleased<CardLayer>(); }

bool CardLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// This runs on every entry into the scene and overwrites the face, so setCardInfo has to come
// after it for the front to show.
void CardLayer::onEnter() {
    engine::Layer::onEnter();
    GlobalDrawing::changeSpriteWithPlist("StarCard_Back.png", m_bg.get());
}

void CardLayer::registerWithTouchDispatcher() {
    // Not swallowing lets the same touch reach the strip as well, which needs it for dragging.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool CardLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler CardLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCardTouched", cccontrol_selector(CardLayer::onCardTouched)}});
}

bool CardLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("mCard_Bg", m_bg)
                            .add("mCard_ContentLayer", m_content)
                            .add("mCard_Icon", m_icon)
                            .add("mCard_Name", m_name)
                            .add("mCard_Num", m_num),
                        memberName, node);
}

void CardLayer::setCardInfo(StarCard* card) {
    if (!card) return;
    m_card = card;
    // A card may lack its config row: the name and value are then emptied and the icon stays as it
    // was, while rank, level and ownership still show.
    const StarCardConfig* row = card->config;
    char face[64];
    std::snprintf(face, sizeof face, "StarCard_Front_%d.png", card->rank);
    GlobalDrawing::changeSpriteWithPlist(face, m_bg.get());
    if (row) GlobalDrawing::changeSpriteWithPlist(row->skin, m_icon.get());
    if (m_name) m_name->setString(row ? row->name : std::string());
    if (m_num) m_num->setString(row ? row->attributeText(1) : std::string());
    for (int i = 1; i <= kStarCount; ++i) {
        // Star i has tag 100 + i. At level 3, tags 101 to 103 get the first picture and 104 and
        // 105 the second.
        auto* star =
            m_content ? dynamic_cast<engine::Sprite*>(m_content->getChildByTag(kFirstStarTag - 1 + i)) : nullptr;
        GlobalDrawing::changeSpriteWithPlist(i <= card->level ? "kp_0014.png" : "kp_0013.png", star);
    }
    // The colour is set in both cases, so a layer reused for an owned card loses the grey of the
    // one before. White leaves the picture unchanged, and 127 darkens it to about half.
    for (engine::Sprite* part : {m_bg.get(), m_icon.get()})
        if (part) part->setColor(card->owned ? kOwned : kUnowned);
}

// Follows the picture now on the face, and is 0 while no face is bound.
float CardLayer::getWidth() const { return m_bg ? m_bg->getTextureRect().size.width : 0; }

void CardLayer::onCardTouched(engine::Ref*, engine::ControlEvent) {
    // The strip holds the layer in its container; a tap ending a drag of the strip is no tap.
    engine::ScrollView* strip = nullptr;
    // Stops at the nearest scroll view; without one the tap is taken as a real tap.
    for (engine::Node* up = getParent(); up && !strip; up = up->getParent())
        strip = dynamic_cast<engine::ScrollView*>(up);
    if (strip && strip->isDragging()) return;
    // The nearest window gets the layer itself, from which it can read the card. Outside such a
    // window the tap has no effect.
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* window = dynamic_cast<StarCardMain*>(up)) return window->onCardTouched(this);
}
