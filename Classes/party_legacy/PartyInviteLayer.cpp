// The older party room's invite window.
#include "party_legacy/PartyInviteLayer.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/PartyFriendScorllView.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

namespace {
// Lets the player pick friends from a scrolling list and hands the picked ids to the party hub in
// one call. The layout loader binds the background and button nodes first, then onNodeLoaded
// builds the list inside the background and starts listening for two notifications. These add ids
// to m_chosen or take them out, and the invite button sends that array.
constexpr int kSystemFriends = 100;  // ids up to this are the built-in friends
}

PartyInviteLayer* PartyInviteLayer::create() { return engine::createAutoreleased<PartyInviteLayer>(); }

// m_chosen is an array from the start, so a press or a notification never meets a null one.
PartyInviteLayer::PartyInviteLayer() : m_chosen(engine::Array::create()) {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(true);
    setTouchEnabled(true);
}

// The observers capture this, so they must be gone before the window is.
PartyInviteLayer::~PartyInviteLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

engine::SEL_CCControlHandler PartyInviteLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onClosedBtnClicked", cccontrol_selector(PartyInviteLayer::onClose)},
               {"onYaoqing", cccontrol_selector(PartyInviteLayer::onYaoqing)}});
}

bool PartyInviteLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("bgSprite", m_back).add("btnNode", m_buttons), name, node);
}

void PartyInviteLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, "INVITE_FRIEND_ADD", [this](engine::Ref* f) { addInviteHaoyou(f); });
    centre->addObserver(this, "INVITE_FRIEND_REMOVE", [this](engine::Ref* f) { removeInviteHaoyou(f); });
    // Loading a layout starts from an empty choice.
    m_chosen = engine::Array::create();
    if (m_back) {
        const engine::Rect box = m_back->boundingBox();
        // The list fills the upper 80% of the background. With a box 500 high starting at y 100,
        // it is 400 high and starts at 100 + 500 - 400 = 200, so both end at 600 and the lowest
        // 100 stay free.
        const engine::Size size(box.size.width, box.size.height * 0.8f);
        m_list = PartyFriendScorllView::createWithSizeCount(size, 5);
        if (m_list) {
            m_list->setScrollDirection(engine::ScrollViewDirection::Vertical);
            m_list->setScrollPosition(engine::Point(box.getMinX(), box.getMinY() + box.size.height - size.height));
            addChild(m_list, 99);
            engine::Array* friends = engine::Array::create();
            // Only Neighbor records with an id above 100 are listed: 100 is left out, 101 is
            // shown.
            if (engine::Array* all = PlayerLogic::create()->getNeighbors())
                for (engine::Ref* object : *all)
                    if (auto* record = dynamic_cast<Neighbor*>(object); record && record->id > kSystemFriends)
                        friends->addObject(record);
            m_list->loadingDataAry(friends);
            m_list->reloadData();
        }
    }
    // Above the list's 99, so the buttons are drawn over it.
    if (m_buttons) m_buttons->setZOrder(101);
}

// Claims a touch only inside the list's rectangle. The list is a child, so its position is in this
// layer's coordinates and the touch is converted to them before the test.
bool PartyInviteLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_list) return false;
    const engine::Point at = m_list->getScrollPosition();
    const engine::Size size = m_list->getScrollViewSize();
    return engine::Rect(at.x, at.y, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

void PartyInviteLayer::onClose(engine::Ref* sender, engine::ControlEvent) {
    if (m_delegate) m_delegate->onCloseButton(this, sender);
}

void PartyInviteLayer::onYaoqing(engine::Ref* sender, engine::ControlEvent) {
    // An empty choice only shows the prompt, and the window stays open for picking.
    if (m_chosen->count() == 0) {
        GlobalWindows::showMsgBox("请先选择好友！");
        return;
    }
    // Sent before the close call, because the array belongs to this window and the delegate may
    // take the window down.
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendInviteFriends(m_chosen.get());
    if (m_delegate) m_delegate->onCloseButton(this, sender);
}

// Ids are compared as text to keep each one once: after 105 is stored as "105", a second add of
// that friend finds it and returns.
void PartyInviteLayer::addInviteHaoyou(engine::Ref* friendRecord) {
    auto* record = dynamic_cast<Neighbor*>(friendRecord);
    if (!record) return;
    const std::string id = std::to_string(record->id);
    for (engine::Ref* object : *m_chosen)
        if (static_cast<engine::String*>(object)->getCString() == id) return;
    m_chosen->addObject(engine::String::create(id));
}

void PartyInviteLayer::removeInviteHaoyou(engine::Ref* friendRecord) {
    auto* record = dynamic_cast<Neighbor*>(friendRecord);
    if (!record) return;
    const std::string id = std::to_string(record->id);
    for (engine::Ref* object : *m_chosen)
        if (static_cast<engine::String*>(object)->getCString() == id) {
            // Removing changes the array being looped over, so the loop must end here; as ids are
            // unique, there is nothing more to find.
            m_chosen->removeObject(object);
            return;
        }
}
