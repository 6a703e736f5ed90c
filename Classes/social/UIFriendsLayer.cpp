// The newer add-friends hub.
#include "social/UIFriendsLayer.h"

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "login/LoadingSprite.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "shell/hub/Screens.h"
#include "social/AddFriendsLayer.h"
#include "social/FriendsWindowsEntry.h"
#include "social/Neighbor.h"
#include "social/NeighboringSearchLayer.h"
#include "social/ShakeFriendsLayer.h"
#include "social/SocialNotifications.h"
#include "social/SysRecommenNode.h"

// Runs the add-friends window: it asks for recommended players as soon as its layout is loaded,
// and offers buttons that lead to the other ways of finding friends. The request goes out through
// PlayerLogic and the answer comes back as a notification to startRecommend(), which fills the
// strip with cards and stops the wait indicator. The indicator is not kept in a field; both sides
// find it by kIndicatorTag under the strip's parent. The friends, nearby and shake buttons open
// their window first and close this one last.
UIFriendsLayer* UIFriendsLayer::create() { return engine::createAutoreleased<UIFriendsLayer>(); }

// Drops both registrations made in init(), so that no notification is delivered to a destroyed
// layer.
UIFriendsLayer::~UIFriendsLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool UIFriendsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Observing starts in init(), before onNodeLoaded() sends the request, so the answer cannot
    // arrive unheard.
    center->addObserver(this, callfuncO_selector(UIFriendsLayer::startRecommend),
                        SocialNotifications::kRecommendFriendMessage, nullptr);
    center->addObserver(this, callfuncO_selector(UIFriendsLayer::closeOnUiClose), SocialNotifications::kUiClose,
                        nullptr);
    setTouchEnabled(true);
    return true;
}

void UIFriendsLayer::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow the touches this layer claims. Together with
    // ccTouchBegan() returning true, this keeps them from delegates that come later in the order.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIFriendsLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// The request waits for this callback because the indicator is placed by the strip, which is bound
// while the layout is read.
void UIFriendsLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) { addRecommend(); }

void UIFriendsLayer::addRecommend() {
    // Without a strip there is no place for the indicator, but the request below is still sent.
    if (m_strip && m_strip->getParent()) {
        if (LoadingSprite* indicator = LoadingSprite::create()) {
            indicator->setPosition(m_strip->getPosition());
            indicator->setTag(kIndicatorTag);
            // The indicator is a sibling of the strip, not a child, so the strip's own position
            // can be used for it unchanged.
            m_strip->getParent()->addChild(indicator);
            indicator->openLoading();
        }
    }
    PlayerLogic::create()->loadRecommendFriend();
}

// Handles the answer in two independent parts: the cards need an array and a strip, while the
// indicator is stopped whatever the object was.
void UIFriendsLayer::startRecommend(engine::Ref* object) {
    auto* players = dynamic_cast<engine::Array*>(object);
    if (players && m_strip) {
        const engine::Size strip = m_strip->getContentSize();
        for (unsigned i = 0; i < players->count(); ++i) {
            auto* player = dynamic_cast<Neighbor*>(players->objectAtIndex(i));
            // A skipped entry leaves its slot empty, because tag and position follow the index in
            // the answer and not the number of cards made.
            if (!player) continue;
            auto* card = dynamic_cast<SysRecommenNode*>(
                GlobalWindows::openSubUI(SysRecommenNode::kLayoutFile, SysRecommenNode::kClassName,
                                         SysRecommenNodeLoader::loader(), m_strip.get()));
            if (!card) continue;
            card->setTag(kFirstCardTag + static_cast<int>(i));
            card->setNeighbor(player);
            const engine::Size size = card->getContentSize();
            const float slot = strip.width / 4;
            // The x terms add up to the middle of slot i. With a strip 400 wide and a card 80
            // wide, slot is 100 and card 1 gets 10 + 100 + 40 = 150. For y, a third of the spare
            // height goes below the card: a strip 150 high and a card 120 high give 10 + 60 = 70.
            // Both assume a card anchored at its centre.
            card->setPosition(engine::Point((slot - size.width) / 2 + static_cast<float>(i) * slot + size.width / 2,
                                            (strip.height - size.height) / 3 + size.height / 2));
        }
    }
    // Looks where addRecommend() put the indicator; a missing holder or indicator is skipped.
    engine::Node* holder = m_strip ? m_strip->getParent() : nullptr;
    if (auto* indicator = holder ? dynamic_cast<LoadingSprite*>(holder->getChildByTag(kIndicatorTag)) : nullptr)
        indicator->stopLoading();
    GlobalWindows::showGameGuide(8, this);
}

void UIFriendsLayer::close() { closeFriendsWindow(this); }

void UIFriendsLayer::onCCControlButtonClicked(engine::Ref*, engine::ControlEvent) { close(); }

void UIFriendsLayer::onFriendsButtonClicked(engine::Ref*, engine::ControlEvent) {
    // The friend list is opened before this window goes, and nothing touches the layer after
    // close().
    openFriendsWindows(OpenUILayerTypeMyFriends);
    close();
}

void UIFriendsLayer::onNeighorbing(engine::Ref*, engine::ControlEvent) {
    // The hub is hidden before the search window is built, and it closes even when there is no
    // club scene to open that window on.
    setVisible(false);
    if (engine::Node* club = Screens::get().clubScene())
        GlobalWindows::openSubUI(kSearchLayoutFile, kSearchClassName, NeighboringSearchLayerLoader::loader(), club);
    close();
}

// Uses the same layout file and class name as the nearby search; the loader passed in is what
// makes it the shake window.
void UIFriendsLayer::onShake(engine::Ref*, engine::ControlEvent) {
    if (engine::Node* club = Screens::get().clubScene())
        GlobalWindows::openSubUI(kSearchLayoutFile, kSearchClassName, ShakeFriendsLayerLoader::loader(), club);
    close();
}

void UIFriendsLayer::onAddressBook(engine::Ref*, engine::ControlEvent) {
    // The hub stays open after the import is requested.
    PlayerLogic::create()->importFriendsByPhone(LocationCpp::callIOSLocation()->loadPhone());
}

// The by-name window becomes a child of the hub, so the hub has to stay open here and takes the
// window with it when it is removed.
void UIFriendsLayer::onAddFriendsForName(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::openSubUI(AddFriendsLayer::kLayoutFile, AddFriendsLayer::kClassName, AddFriendsLayerLoader::loader(),
                             this);
}

engine::SEL_CCControlHandler UIFriendsLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    // Names and methods are two lists in the same order, so an entry must be added or moved in
    // both. "onAddBook" is the one name that differs from its method, onAddressBook().
    return NamedHandlers::resolve<UIFriendsLayer>(
        selectorName, {},
        {"onCCControlButtonClicked", "onFriendsButtonClicked", "onNeighorbing", "onShake", "onAddBook",
         "onAddFriendsForName"},
        {&UIFriendsLayer::onCCControlButtonClicked, &UIFriendsLayer::onFriendsButtonClicked,
         &UIFriendsLayer::onNeighorbing, &UIFriendsLayer::onShake, &UIFriendsLayer::onAddressBook,
         &UIFriendsLayer::onAddFriendsForName});
}

bool UIFriendsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The table starts with the two source buttons and the window's own members are added to it,
    // so one lookup covers both groups.
    MemberBindings table = m_sources.bind({"recommand1Btn", "importAddress"});
    table.add("findFriends", m_findFriends).add("closeBtn", m_close).add("tjNode", m_tjNode).add("tjSprite", m_strip);
    return BIND_MEMBERS(table, memberName, node);
}
