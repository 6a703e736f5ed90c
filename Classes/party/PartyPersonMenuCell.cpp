// The guest menu over a party avatar.
#include "party/PartyPersonMenuCell.h"

#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyNotifications.h"
#include "party/PartySceneLayer.h"
#include "shell/hub/MemberBindings.h"

// Turns the buttons of a guest's menu into actions on that guest and then removes the menu. The
// opener has to set the id and nickname before a button is pressed, because the handlers read them
// from the members, which start as 0 and empty. Private chat leaves as a notification, a friend
// request goes straight to the room layer, and each handler finishes with close().
PartyPersonMenuCell* PartyPersonMenuCell::create() { return engine::createAutoreleased<PartyPersonMenuCell>(); }

bool PartyPersonMenuCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names meant for another owner are refused, so they don't land in this menu's members.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_PrivateChat", m_privateChat)
                            .add("btn_AddFriend", m_addFriend)
                            .add("btn_ViewPerson", m_viewPerson),
                        memberName, node);
}

engine::SEL_CCControlHandler PartyPersonMenuCell::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_PrivateChat", cccontrol_selector(PartyPersonMenuCell::on_btn_PrivateChat)},
                       {"on_btn_ViewPerson", cccontrol_selector(PartyPersonMenuCell::on_btn_ViewPerson)},
                       {"on_btn_AddFriend", cccontrol_selector(PartyPersonMenuCell::on_btn_AddFriend)}});
}

void PartyPersonMenuCell::close() {
    // Removing the menu may release it; nothing of it is touched after.
    removeFromParentAndCleanup(true);
}

void PartyPersonMenuCell::on_btn_PrivateChat(engine::Ref*, engine::ControlEvent) {
    // Held here for the whole post, whatever the observers do with it.
    engine::RefPtr<engine::Dictionary> target(engine::Dictionary::create());
    target->setObject(engine::String::create(m_nickname), "name");
    // The id travels as text; the reader turns it back with intValue().
    target->setObject(engine::String::create(std::to_string(m_uid)), "id");
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartySelectPrivateChatTarget,
                                                                target.get());
    close();
}

void PartyPersonMenuCell::on_btn_AddFriend(engine::Ref*, engine::ControlEvent) {
    // With no room open the request is dropped, but the menu still closes.
    if (PartySceneLayer* room = PartySceneLayer::getLayer()) room->sendAddFriend(m_uid);
    close();
}

void PartyPersonMenuCell::on_btn_ViewPerson(engine::Ref*, engine::ControlEvent) { close(); }
