// The newer own friend list.
#include "social/UIMyFriendsLayer.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/PlayerConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsScrollLayer.h"
#include "social/FriendsWindowsEntry.h"
#include "social/NeighborLists.h"
#include "social/SocialNotifications.h"

// Shows the player's own friends in a scrolling list, with a label counting them against a limit.
// Once the layout is loaded, onNodeLoaded() creates the list, reads the limit for the player's
// level and calls addFriends(). The same method serves the friends-list notification, so each
// refresh takes the friends from PlayerLogic anew, sorts them and reloads the list and label. The
// list and the label are each optional, and a missing one does not stop the other.
UIMyFriendsLayer* UIMyFriendsLayer::create() { return engine::createAutoreleased<UIMyFriendsLayer>(); }

// Matches the registration in init(); the observer must not outlive the layer.
UIMyFriendsLayer::~UIMyFriendsLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool UIMyFriendsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    setTouchEnabled(true);
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UIMyFriendsLayer::addFriends),
                                                           SocialNotifications::kFriendsListRest, nullptr);
    return true;
}

void UIMyFriendsLayer::registerWithTouchDispatcher() {
    // Touches are claimed with swallowing on, and ccTouchBegan() accepts each one, which is what
    // makes the window modal.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIMyFriendsLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// The list is built here and not in init(), because its size and place come from "scrollNode",
// which is bound only while the layout is read.
void UIMyFriendsLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_scrollNode) {
        m_list = FriendsScrollLayer::createWithSize(m_scrollNode->getContentSize());
        if (m_list) {
            m_list->setDelegate(this);
            m_list->setScrollDirection(engine::ScrollViewDirection::Vertical);
            // The bounding box is given in the space of the node's parent, while the list is added
            // to this layer. The two line up as long as that space is the layer's own.
            m_list->setPosition(m_scrollNode->boundingBox().origin);
            addChild(m_list.get());
        }
    }
    // The limit has to be known before addFriends() prints it. It is read only here, so a refresh
    // keeps the same value, and it stays 0 when the level has no config row.
    if (const PlayerConfig* row =
            ConfigLogic::create()->getPlayerConfigByLevel(GlobalPlayers::get()->ownPlayer.res.level))
        m_limit = row->friends;
    addFriends();
}

// The notification's object is ignored, which is why onNodeLoaded() can call this without one.
void UIMyFriendsLayer::addFriends(engine::Ref*) {
    engine::Array* friends = PlayerLogic::create()->getNeighbors();
    engine::Array* byLevel = neighbor_lists::sorted({friends}, Neighbor::equalNeighborLevel);
    engine::Array* shown = neighbor_lists::byVip({byLevel});
    if (m_list) {
        // The list takes its new data first and is then told to rebuild from it.
        m_list->loadingDataAry(shown);
        m_list->reloadData();
    }
    if (m_count) {
        // The text needs at most 34 bytes in UTF-8: 9 for the three characters, two numbers of up
        // to 11, the colon, the slash and the final zero. Twelve friends with a limit of 50 give
        // "好友数:12/50".
        char text[64];
        std::snprintf(text, sizeof text, "好友数:%d/%d", static_cast<int>(shown->count()), m_limit);
        m_count->setString(text);
    }
}

// Part of being the list's delegate; the state is only logged and changes nothing in the window.
void UIMyFriendsLayer::recvScrollDataState(ScrollState state) {
    engine::log(engine::LogLevel::Info, "%s", neighbor_lists::stateName(state));
}

void UIMyFriendsLayer::close() { closeFriendsWindow(this); }

void UIMyFriendsLayer::onClose(engine::Ref*, engine::ControlEvent) { close(); }

void UIMyFriendsLayer::onFindFriends(engine::Ref*, engine::ControlEvent) {
    // The hub is opened while this layer still exists; close() comes last because it ends the
    // window.
    openFriendsWindows(OpenUILayerTypeFriends);
    close();
}

engine::SEL_CCControlHandler UIMyFriendsLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClose", cccontrol_selector(UIMyFriendsLayer::onClose)},
                       {"onFindFriends", cccontrol_selector(UIMyFriendsLayer::onFindFriends)}});
}

bool UIMyFriendsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("findFriendsButton", m_findFriends)
                            .add("bgSprite", m_background)
                            .add("scrollNode", m_scrollNode)
                            .add("hysLabel", m_count),
                        memberName, node);
}
