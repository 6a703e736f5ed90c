// One nearby player's card.
#include "social/NeighboringPopleCCBLayer.h"

#include <cstdio>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsBaseInfoLayer.h"

namespace {
// Fills one nearby player's card and opens that player's information when it is pressed. Loading
// binds the layout's nodes to members, and setNeighor then writes the record into whichever of
// them exist. A press goes to onViewInfo, which checks that the button lies inside the list's
// visible rectangle, hides the list and opens the information layer. The rectangle and the record
// must both be set first, since without them a press has no effect.
const engine::Color3B kVipRed(255, 0, 0);
constexpr float kNameScale = 0.8f;
// Card, row, the list's content node, its scroll view: the list layer is the fourth ancestor.
constexpr int kListLayerDepth = 4;
}  // namespace

NeighboringPopleCCBLayer* NeighboringPopleCCBLayer::create() {
    return engine::createAutoreleased<NeighboringPopleCCBLayer>();
}

bool NeighboringPopleCCBLayer::init() {
    if (!engine::Layer::init()) return false;
    // The VIP badges the card sets by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    setTouchEnabled(true);
    return true;
}

// The false argument leaves touches unswallowed, so a drag that begins on a card can still reach
// the list beneath it.
void NeighboringPopleCCBLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

// Meant to be called once on a freshly loaded card, after its nodes are bound, because the badge
// is added and the font scaled relative to what is already there. A null record is stored but
// leaves the visuals alone, and onViewInfo then ignores presses.
void NeighboringPopleCCBLayer::setNeighor(Neighbor* neighbor) {
    m_neighbor = neighbor;
    if (!neighbor) return;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // A picture name with no loaded frame leaves the layout's own head picture in place.
    if (m_head)
        if (engine::SpriteFrame* head = frames->spriteFrameByName(neighbor->headIcon)) m_head->setDisplayFrame(head);
    if (m_distance) {
        m_distance->setColor(engine::Color3B(255, 255, 255));
        m_distance->setString(std::to_string(neighbor->dis) + "M");
    }
    if (neighbor->vip > 0) {
        if (m_name) m_name->setColor(kVipRed);
        // Large enough for any level: 4 characters of prefix, up to 10 digits, 4 of extension and
        // the terminator make 19.
        char badge[24];
        std::snprintf(badge, sizeof badge, "vip_%d.png", neighbor->vip);
        if (m_head)
            if (engine::SpriteFrame* frame = frames->spriteFrameByName(badge)) {
                engine::Sprite* mark = engine::Sprite::createWithSpriteFrame(frame);
                const engine::Size size = m_head->getContentSize();
                // Sits at the bottom centre of the head picture: at (50, 10) on one of 100 by 100.
                // Being a child of the head, the badge moves with it.
                mark->setPosition(engine::Point(size.width * 0.5f, size.height * 0.1f));
                m_head->addChild(mark);
            }
    }
    if (m_name) {
        // Scales the label's current size, so a layout size of 20 becomes 16.
        m_name->setFontSize(m_name->getFontSize() * kNameScale);
        m_name->setString(neighbor->nickName);
    }
}

// Gives an empty size while the background is not bound, so layout code should ask only after the
// card is loaded.
engine::Size NeighboringPopleCCBLayer::getNeighorCradSize() const {
    return m_background ? m_background->getContentSize() : engine::Size();
}

void NeighboringPopleCCBLayer::setLevel(const std::string& text) {
    if (!m_level) return;
    m_level->setString(text);
    m_level->setZOrder(0);
}

// The colour depends on the stored record, so a VIP's name turns red here only if setNeighor has
// run before.
void NeighboringPopleCCBLayer::setName(const std::string& text) {
    if (!m_name) return;
    if (m_neighbor && m_neighbor->vip > 0) m_name->setColor(kVipRed);
    m_name->setString(text);
}

void NeighboringPopleCCBLayer::onViewInfo(engine::Ref* sender, engine::ControlEvent) {
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    if (!pressed || !m_neighbor) return;
    engine::Node* parent = pressed->getParent();
    // A node's position is relative to its parent, so the parent does the conversion to world
    // space, where the visible rectangle is compared.
    const engine::Point at = parent ? parent->convertToWorldSpace(pressed->getPosition()) : pressed->getPosition();
    // A card scrolled out of the list's view is not there to be pressed.
    if (!m_visible.containsPoint(at)) return;
    engine::Node* list = this;
    for (int step = 0; step < kListLayerDepth && list; ++step) list = list->getParent();
    // If the card has fewer than four ancestors, list is null; nothing is hidden and the
    // information layer is still requested.
    if (list) list->setVisible(false);
    // The list is hidden before the layer opens, so a failed opening has to show it again or the
    // player would face an empty window.
    if (!FriendsBaseInfoLayer::openFor(m_neighbor.get(), list, true) && list) list->setVisible(true);
}

engine::SEL_CCControlHandler NeighboringPopleCCBLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* selectorName) {
    if (target != this) return nullptr;
    // The strings are the layout's names, and "onGoFriend" there lacks the final s of the method
    // it leads to.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onViewInfo", cccontrol_selector(NeighboringPopleCCBLayer::onViewInfo)},
                       {"onGoFriend", cccontrol_selector(NeighboringPopleCCBLayer::onGoFriends)}});
}

bool NeighboringPopleCCBLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    // A node missing from the layout leaves its member null, which is why the setters test each
    // one before use.
    return BIND_MEMBERS(MemberBindings()
                            .add("bgNode", m_background)
                            .add("viewInfoBtn", m_view)
                            .add("levelLabel", m_level)
                            .add("nameLabel", m_name)
                            .add("direLabel", m_distance)
                            .add("iconSprite", m_head),
                        memberName, node);
}
