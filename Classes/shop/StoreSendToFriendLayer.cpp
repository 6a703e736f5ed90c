// The older store's gift window: the chosen goods above a grid of friends, sent as a gift letter.
#include "shop/StoreSendToFriendLayer.h"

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
// Carries one gift from the choice of a friend to the request. InitMenu shows the goods and
// InitItemCell fills the friend grid; a cell's select notification reaches friendSelected, which
// enables the send button, and the button's handler joins the chosen cell's Neighbor with the
// goods row. That row is read from this window's user object, so it has to be set before the
// button is pressed. The pointer here names the window built last, until that one is destroyed,
// and owns nothing.
StoreSendToFriendLayer* s_lastStoreSendToFriendLayer = nullptr;
}

StoreSendToFriendLayer::StoreSendToFriendLayer() {
    s_lastStoreSendToFriendLayer = this;
    engine::NotificationCenter::getInstance()->addObserver(this,
                                                           callfuncO_selector(StoreSendToFriendLayer::friendSelected),
                                                           CellStoreSendToFriendLayer::kSelectNotification, nullptr);
}

StoreSendToFriendLayer::~StoreSendToFriendLayer() {
    // A newer window may already have taken the pointer when an older one dies; the comparison
    // keeps the newer one registered.
    if (s_lastStoreSendToFriendLayer == this) s_lastStoreSendToFriendLayer = nullptr;
    // Undoes the constructor's registration, so no later selection is delivered to a destroyed
    // window.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

StoreSendToFriendLayer* StoreSendToFriendLayer::create() {
    return engine::createAutoreleased<StoreSendToFriendLayer>();
}

StoreSendToFriendLayer* StoreSendToFriendLayer::curStoreSendToFriendLayer() { return s_lastStoreSendToFriendLayer; }

void StoreSendToFriendLayer::onEnter() {
    engine::Layer::onEnter();
    // Runs at each entry, so a window entered again needs a fresh selection before it can send.
    if (m_send) m_send->setEnabled(false);
}

void StoreSendToFriendLayer::friendSelected(engine::Ref*) {
    if (m_send) m_send->setEnabled(true);
}

void StoreSendToFriendLayer::InitMenu(const std::string& iconFrame, const std::string& goodsName) {
    // With an empty name, or a frame the cache does not have, the icon keeps the picture it had.
    if (m_icon && !iconFrame.empty())
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(iconFrame))
            m_icon->setDisplayFrame(frame);
    if (m_name) m_name->setString(goodsName);
}

void StoreSendToFriendLayer::InitItemCell() { CellStoreSendToFriendLayer::fillFriends(m_friends.get(), kFixedCount); }

void StoreSendToFriendLayer::leave() {
    // Going back or leaving the parent can drop the last reference to this window; the local one
    // keeps it alive until the function returns.
    engine::RefPtr<StoreSendToFriendLayer> keep(this);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->back();
    // Checked after back(), which may already have detached the window.
    if (getParent()) removeFromParentAndCleanup(true);
}

void StoreSendToFriendLayer::on_btn_SendToFriend(engine::Ref*, engine::ControlEvent) {
    // The friend is taken from the cell class at the moment of the press, not from the
    // notification, whose argument friendSelected ignores.
    CellStoreSendToFriendLayer* chosen = CellStoreSendToFriendLayer::curCellStoreSendToFriendLayer();
    if (!chosen) return;
    auto* neighbor = dynamic_cast<Neighbor*>(chosen->getUserObject());
    if (!neighbor) return leave();
    engine::Ref* row = getUserObject();
    // The row's type decides the last argument of the request: 1 for an item, 0 for an outfit.
    // Neither branch calls leave().
    if (auto* item = dynamic_cast<ItemConfig*>(row)) {
        engine::RefPtr<engine::String> code(engine::String::create(item->code));
        PlayerLogic::create()->sendNeighborRequset(neighbor->id, code.get(), 1);
        return;
    }
    if (auto* outfit = dynamic_cast<FashionConfig*>(row)) {
        engine::RefPtr<engine::String> code(engine::String::create(outfit->code));
        PlayerLogic::create()->sendNeighborRequset(neighbor->id, code.get(), 0);
        return;
    }
    // Reached when the row is null or of neither type: nothing is sent and the window goes.
    leave();
}

engine::SEL_CCControlHandler StoreSendToFriendLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_SendToFriend", cccontrol_selector(StoreSendToFriendLayer::on_btn_SendToFriend)}});
}

bool StoreSendToFriendLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_ItemIcon", m_icon)
                            .add("lab_ItemName", m_name)
                            .add("scr_FriendArea", m_friends)
                            .add("btn_SendToFriend", m_send),
                        memberName, node);
}
