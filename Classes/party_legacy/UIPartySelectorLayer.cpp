// The guest action menu of a party room.
#include "party_legacy/UIPartySelectorLayer.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "party/PartyItemLayer.h"
#include "party/PartyMapLayer.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "party_legacy/UIPartySelectorDrinkLayer.h"
#include "party_legacy/UIPartySelectorGiveLayer.h"
#include "shell/hub/GlobalPartyState.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Offers the actions a player can take towards one guest and closes itself after each of them.
// Most handlers wrap m_guest in a small dictionary and pass it to the current hub; treat and gift
// instead open a window beside the menu and raise a flag on the hub. Without a hub those requests
// and windows are skipped, yet the menu still closes. Handlers that need the menu's parent or
// position must use them before closeUI().
constexpr int kPopupZ = 999999;

// The uid is stored as decimal text under the key the request expects: key "uid" and guest 42 give
// {"uid": "42"}. Callers may add further entries before sending.
engine::Dictionary* guestDict(const char* key, int uid) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create(std::to_string(uid)), key);
    return d;
}

}  // namespace

UIPartySelectorLayer* UIPartySelectorLayer::create() { return engine::createAutoreleased<UIPartySelectorLayer>(); }

void UIPartySelectorLayer::setAnimationManager(engine::AnimationManager* manager) {
    // An earlier manager loses its delegate only if that is still this menu; one already handed to
    // another listener is left as it is.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

UIPartySelectorLayer::~UIPartySelectorLayer() {
    // Without this, a manager that outlives the menu would report to a destroyed object.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

engine::SEL_CCControlHandler UIPartySelectorLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onDouWineClicked", cccontrol_selector(UIPartySelectorLayer::onDouWineButtonClicked)},
               {"onDanceClicked", cccontrol_selector(UIPartySelectorLayer::onDanceButtonClicked)},
               {"onWineClicked", cccontrol_selector(UIPartySelectorLayer::onWineButtonClicked)},
               {"onGift", cccontrol_selector(UIPartySelectorLayer::onGiveClicked)},
               {"onAddFriendClicked", cccontrol_selector(UIPartySelectorLayer::onAddFriendButtonClicked)},
               {"onLookClicked", cccontrol_selector(UIPartySelectorLayer::onLookButtonClicked)},
               {"onChatClicked", cccontrol_selector(UIPartySelectorLayer::onChatButtonClicked)},
               {"onGetOut", cccontrol_selector(UIPartySelectorLayer::onGetOut)}});
}

void UIPartySelectorLayer::completedAnimationSequenceNamed(const char* name) {
    // Only the end of the "close" timeline removes the menu; a null name counts as empty and does
    // nothing.
    if (std::string(name ? name : "") == "close") removeFromParent();
}

engine::Node* UIPartySelectorLayer::openFor(const char* file, const char* className, engine::NodeLoader* loader,
                                            int tag) {
    // The menu must still be in the scene here, which is why callers close it only afterwards.
    engine::Node* parent = getParent();
    if (!parent) return nullptr;
    engine::Node* window = GlobalWindows::openSubUI(file, className, loader, nullptr);
    if (!window) return nullptr;
    // The window hangs on the menu's parent rather than on the menu, so it survives the menu's
    // removal. The tag lets other code find it again, as the drink window does with 5003.
    parent->addChild(window, kPopupZ, tag);
    window->setPosition(getPosition());
    return window;
}

void UIPartySelectorLayer::onDouWineButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) {
        engine::Dictionary* challenge = guestDict("uid", m_guest);
        // The challenge needs a code next to the uid: guest 42 gives {"uid": "42", "c": "200001"}.
        challenge->setObject(engine::String::create("200001"), "c");
        hub->sendFaQiDoujiu(challenge);
    }
    closeUI();
}

void UIPartySelectorLayer::onDanceButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendInviteDance(guestDict("uid", m_guest));
    closeUI();
}

void UIPartySelectorLayer::onWineButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Unlike the gift window, the treat window does not look at the hub's flag: a second one may open.
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) {
        if (auto* drinks = dynamic_cast<UIPartySelectorDrinkLayer*>(
                openFor(UIPartySelectorDrinkLayer::kLayoutFile, UIPartySelectorDrinkLayer::kClassName,
                        UIPartySelectorDrinkLayerLoader::loader(), kDrinkTag))) {
            // The target has to be set, because the window starts with -1, which would treat the
            // whole room instead of this guest.
            drinks->setTarget(m_guest);
            // Raised only after the window was really created, so a failed load leaves the hub's
            // flag as it was.
            hub->setDrinkUIOpen(true);
        }
    }
    closeUI();
}

void UIPartySelectorLayer::onGiveClicked(engine::Ref*, engine::ControlEvent) {
    LegacyPartyHub* hub = LegacyPartyHub::current();
    // If a gift window is already open, the tap only closes the menu.
    if (hub && !hub->isGiveUIOpen()) {
        if (auto* gifts = dynamic_cast<UIPartySelectorGiveLayer*>(
                openFor(UIPartySelectorGiveLayer::kLayoutFile, UIPartySelectorGiveLayer::kClassName,
                        UIPartySelectorGiveLayerLoader::loader(), kGiveTag))) {
            // The uid given here is what the gift window later passes to the hub with the chosen
            // code.
            gifts->setTarget(m_guest);
            hub->setGiveUIOpen(true);
        }
    }
    closeUI();
}

void UIPartySelectorLayer::onAddFriendButtonClicked(engine::Ref*, engine::ControlEvent) {
    engine::Dictionary* agreed = GlobalPartyState::get()->partyFriendRequests.get();
    // Either a neighbour record or an entry under the uid in the dictionary counts as friendship,
    // and then a message replaces the request. The dictionary may be null, so it is tested before
    // the lookup.
    if (PlayerLogic::create()->getNeighborByID(m_guest) || (agreed && agreed->objectForKey(std::to_string(m_guest)))) {
        GlobalWindows::showMsgBox("对方已经是您的好友");
    } else if (LegacyPartyHub* hub = LegacyPartyHub::current()) {
        hub->sendAddFriends(guestDict("uid", m_guest));
    }
    closeUI();
}

void UIPartySelectorLayer::onLookButtonClicked(engine::Ref*, engine::ControlEvent) { closeUI(); }

void UIPartySelectorLayer::onChatButtonClicked(engine::Ref*, engine::ControlEvent) {
    // The uid is copied because closeUI() may free the menu; after that call only locals are used.
    const int guest = m_guest;
    LegacyPartyHub* hub = LegacyPartyHub::current();
    closeUI();
    if (!hub) return;
    // The hub's UI layer may be null or of another type, in which case the chat tap has only
    // closed the menu.
    if (auto* overlay = dynamic_cast<UIPartyMainLayer*>(hub->getUILayer())) {
        // The recipient is set first, so it is in place when onOpenSend() runs.
        overlay->setToSayUID(guest);
        overlay->onOpenSend();
    }
}

void UIPartySelectorLayer::onGetOut(engine::Ref*, engine::ControlEvent) {
    // This request carries the guest under "id", while the others use "uid".
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendOutToParyt(guestDict("id", m_guest));
    closeUI();
}

void UIPartySelectorLayer::closeUI() {
    if (PartyMapLayer* map = PartyMapLayer::myLayer())
        if (PartyItemLayer* room = map->getPartyItemLayer()) room->closeRoleUI();
    // Outside a room nothing else closes the menu.
    engine::RefPtr<UIPartySelectorLayer> keep(this);
    // The room may already have taken the menu out, hence the test for a parent.
    if (getParent()) removeFromParent();
}
