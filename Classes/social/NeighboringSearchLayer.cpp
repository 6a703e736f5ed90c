// The newer nearby search.
#include "social/NeighboringSearchLayer.h"

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "login/LoadingSprite.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsWindowsEntry.h"
#include "social/NearbyScrollLayer.h"
#include "social/NeighborLists.h"
#include "social/SocialNotifications.h"

// Shows nearby players in a scrolling list and narrows them by sex. Once the layout is read, the
// layer builds its list and sends the request; the answer comes back as a notification, not as a
// return value. That answer fills the list and is split into two arrays, which the filter buttons
// later show without a new request. Closing opens another friends window first and then takes this
// layer off its parent.
NeighboringSearchLayer* NeighboringSearchLayer::create() {
    return engine::createAutoreleased<NeighboringSearchLayer>();
}

NeighboringSearchLayer::~NeighboringSearchLayer() {
    // Both observers were registered with this object as the target, so they must go before it
    // does, or a later notification would call into freed memory.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool NeighboringSearchLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(NeighboringSearchLayer::startNeighboringFriends),
                        SocialNotifications::kSearchFriendNeighboring, nullptr);
    center->addObserver(this, callfuncO_selector(NeighboringSearchLayer::closeOnUiClose), SocialNotifications::kUiClose,
                        nullptr);
    setTouchEnabled(true);
    setTag(kTag);
    return true;
}

void NeighboringSearchLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Claiming the touch is what makes the swallow flag given at registration take effect, so layers
// behind do not receive it.
bool NeighboringSearchLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Needs the scroll node bound by onAssignCCBMemberVariable beforehand; without it there is neither
// a list nor a request.
void NeighboringSearchLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_scrollNode) return;
    m_list = NearbyScrollLayer::createWithSizeCount(m_scrollNode->getContentSize(), kCardsPerRow);
    if (m_list) {
        m_list->setDelegate(this);
        m_list->setScrollDirection(engine::ScrollViewDirection::Vertical);
        const engine::Point back = m_background ? m_background->boundingBox().origin : engine::Point();
        const engine::Point area = m_scrollNode->boundingBox().origin;
        // The list becomes a child of this layer, while the scroll area is placed relative to the
        // background, so the two origins are added: background (40, 30) and area (10, 20) give
        // (50, 50). A missing background counts as (0, 0).
        m_list->setPosition(engine::Point(back.x + area.x, back.y + area.y));
        addChild(m_list.get());
    }
    loadNeighboringFriends();
}

void NeighboringSearchLayer::loadNeighboringFriends() {
    engine::Node* holder = m_scrollNode ? m_scrollNode->getParent() : nullptr;
    if (holder) {
        // The indicator is in place before the request goes out, so the answer can find it by its
        // tag. The request is sent even when no indicator could be made.
        if (LoadingSprite* indicator = LoadingSprite::create()) {
            const engine::Size size = m_scrollNode->getContentSize();
            const engine::Point at = m_scrollNode->getPosition();
            // Half the size is added to reach the middle of the area: position (10, 20) and size
            // 600 by 400 give (310, 220).
            indicator->setPosition(engine::Point(at.x + size.width / 2, at.y + size.height / 2));
            indicator->setTag(kIndicatorTag);
            holder->addChild(indicator);
            indicator->openLoading();
        }
    }
    PlayerLogic::create()->loadLocationFriend();
}

// Handles the answer. The indicator stops before the answer is checked, so an empty or wrongly
// typed one also ends the wait; it then leaves the list and both filter arrays as they were.
void NeighboringSearchLayer::startNeighboringFriends(engine::Ref* object) {
    engine::Node* holder = m_scrollNode ? m_scrollNode->getParent() : nullptr;
    if (auto* indicator = holder ? dynamic_cast<LoadingSprite*>(holder->getChildByTag(kIndicatorTag)) : nullptr)
        indicator->stopLoading();
    auto* players = dynamic_cast<engine::Array*>(object);
    if (!players || players->count() == 0) return;
    loadToData(players);
    engine::Array* men = nullptr;
    engine::Array* women = nullptr;
    neighbor_lists::split(players, men, women);
    // The members are counted references, so the halves outlive this call and stay available to
    // the filter buttons.
    setNanArr(men);
    setNvArr(women);
}

void NeighboringSearchLayer::show(engine::Array* players) {
    // The list is missing when the layout had no scroll node or the list could not be made; an
    // answer can still arrive then.
    if (!m_list) return;
    m_list->loadingDataAry(players);
    m_list->reloadData();
}

void NeighboringSearchLayer::loadToData(engine::Array* players) {
    if (!players || players->count() == 0) return;
    show(neighbor_lists::byVip({players}));
}

void NeighboringSearchLayer::onAllButton(engine::Ref*, engine::ControlEvent) {
    // The full answer is not kept as one array; this view is put together again from the two
    // halves and ordered by vip.
    show(neighbor_lists::byVip({m_men.get(), m_women.get()}));
}

void NeighboringSearchLayer::onNanButton(engine::Ref*, engine::ControlEvent) {
    // Until an answer with players has come there is no array, and the press leaves the list
    // unchanged.
    if (m_men) show(m_men.get());
}

void NeighboringSearchLayer::onNvButton(engine::Ref*, engine::ControlEvent) {
    if (m_women) show(m_women.get());
}

void NeighboringSearchLayer::onClose(engine::Ref*, engine::ControlEvent) {
    // The next window is opened first because removal may drop the last reference to this layer;
    // no member is used after it.
    openFriendsWindows(OpenUILayerTypeFriends);
    if (getParent()) removeFromParentAndCleanup(true);
}

void NeighboringSearchLayer::onFindFriends(engine::Ref* sender, engine::ControlEvent event) { onClose(sender, event); }

void NeighboringSearchLayer::onFriendsButtonClicked(engine::Ref*, engine::ControlEvent) {
    openFriendsWindows(OpenUILayerTypeMyFriends);
    if (getParent()) removeFromParentAndCleanup(true);
}

void NeighboringSearchLayer::recvScrollDataState(ScrollState state) {
    engine::log(engine::LogLevel::Info, "%s", neighbor_lists::stateName(state));
    // The guide is told only at the end of the data and only while it is running; other states are
    // just logged.
    if (state == ScrollStateDataEnd && GlobalGuideState::get()->isInGuide())
        engine::NotificationCenter::getInstance()->postNotification(SocialNotifications::kGuideGetnearfriends);
}

engine::SEL_CCControlHandler NeighboringSearchLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    // Names are resolved only for this object as the target; for a listed name, the spelling must
    // match the layout's.
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClose", cccontrol_selector(NeighboringSearchLayer::onClose)},
                       {"onFindFriends", cccontrol_selector(NeighboringSearchLayer::onFindFriends)},
                       {"onFriendsButtonClicked", cccontrol_selector(NeighboringSearchLayer::onFriendsButtonClicked)},
                       {"onAllButton", cccontrol_selector(NeighboringSearchLayer::onAllButton)},
                       {"onNanButton", cccontrol_selector(NeighboringSearchLayer::onNanButton)},
                       {"onNvButton", cccontrol_selector(NeighboringSearchLayer::onNvButton)}});
}

bool NeighboringSearchLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scrollNode", m_scrollNode).add("bgSprite", m_background), memberName,
                        node);
}
