// The depot's gift page: one unit of a material to a chosen friend.
#include "shop/StorageSendToFriendLayer.h"

#include <algorithm>

#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shop/CellStoreSendToFriendLayer.h"
#include "social/Neighbor.h"

namespace {
// Sends the gift held as the page's user object to the friend picked in the list. A friend cell
// posts a selection notification, friendSelected turns the send button on, and the press reads the
// chosen cell's Neighbor and this page's row to make the request. This pointer gives other code
// the newest page; it is not retained, so the destructor has to clear it.
StorageSendToFriendLayer* s_lastStorageSendToFriendLayer = nullptr;
}

StorageSendToFriendLayer::StorageSendToFriendLayer() {
    s_lastStorageSendToFriendLayer = this;
    engine::NotificationCenter::getInstance()->addObserver(this,
                                                           callfuncO_selector(StorageSendToFriendLayer::friendSelected),
                                                           CellStoreSendToFriendLayer::kSelectNotification, nullptr);
}

StorageSendToFriendLayer::~StorageSendToFriendLayer() {
    // A newer page may have been built before this one goes, and its pointer must survive.
    if (s_lastStorageSendToFriendLayer == this) s_lastStorageSendToFriendLayer = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

StorageSendToFriendLayer* StorageSendToFriendLayer::create() {
    return engine::createAutoreleased<StorageSendToFriendLayer>();
}

StorageSendToFriendLayer* StorageSendToFriendLayer::curStorageSendToFriendLayer() {
    return s_lastStorageSendToFriendLayer;
}

void StorageSendToFriendLayer::onEnter() {
    engine::Layer::onEnter();
    // Runs at each entry, so a page that enters again also waits for a fresh selection before it
    // can send.
    if (m_send) m_send->setEnabled(false);
}

void StorageSendToFriendLayer::friendSelected(engine::Ref*) {
    if (m_send) m_send->setEnabled(true);
}

void StorageSendToFriendLayer::InitMenu(const char* iconFrame, const char* name) {
    // A frame name the cache does not know leaves the present icon in place.
    if (iconFrame && m_icon)
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(iconFrame))
            m_icon->setDisplayFrame(frame);
    if (name && m_name) m_name->setString(name);
}

// The list is filled by the friend cell's own class; the page lends it the scroll area.
void StorageSendToFriendLayer::InitItemCell() { CellStoreSendToFriendLayer::fillFriends(m_friends.get(), kFixedCount); }

void StorageSendToFriendLayer::on_btn_SendToFriend(engine::Ref*, engine::ControlEvent) {
    CellStoreSendToFriendLayer* chosen = CellStoreSendToFriendLayer::curCellStoreSendToFriendLayer();
    // Without a chosen cell the press does nothing and the page stays open.
    if (!chosen) return;
    auto* neighbor = dynamic_cast<Neighbor*>(chosen->getUserObject());
    engine::Ref* row = getUserObject();
    if (neighbor) {
        // The row's class decides the request's last argument: 1 for an item, 0 for an outfit.
        // Both branches return, so the page stays open after a request.
        if (auto* item = dynamic_cast<ItemConfig*>(row)) {
            // The RefPtr keeps the string alive for the length of the call.
            engine::RefPtr<engine::String> code(engine::String::create(item->code));
            PlayerLogic::create()->sendNeighborRequset(neighbor->id, code.get(), 1);
            return;
        }
        if (auto* outfit = dynamic_cast<FashionConfig*>(row)) {
            engine::RefPtr<engine::String> code(engine::String::create(outfit->code));
            PlayerLogic::create()->sendNeighborRequset(neighbor->id, code.get(), 0);
            return;
        }
    }
    // Reached when the chosen cell has no Neighbor or the row is neither class, and then the page
    // closes. Going back may release the page, so this reference keeps it alive until the last
    // line.
    engine::RefPtr<StorageSendToFriendLayer> keep(this);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->back();
    // Going back may already have detached the page, hence the look at the parent.
    if (getParent()) removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler StorageSendToFriendLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_SendToFriend", cccontrol_selector(StorageSendToFriendLayer::on_btn_SendToFriend)}});
}

bool StorageSendToFriendLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_ItemIcon", m_icon)
                            .add("lab_MaterialName", m_name)
                            .add("scr_FriendArea", m_friends)
                            .add("btn_SendToFriend", m_send),
                        memberName, node);
}
