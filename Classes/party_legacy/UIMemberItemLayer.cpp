// One row of the older party room's member list.
#include "party_legacy/UIMemberItemLayer.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "party/PartyItemLayer.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// Fills one layout-built row with a guest's picture, level and name, and closes the room's avatar
// menu when the row is clicked. The layout first binds the widgets and the click handler by name;
// setMember then writes the guest's values into whichever widgets were bound.
UIMemberItemLayer* UIMemberItemLayer::create() { return engine::createAutoreleased<UIMemberItemLayer>(); }

// Touches are claimed by ccTouchBegan but not swallowed, so the list around the row can still
// receive them for scrolling.
UIMemberItemLayer::UIMemberItemLayer() {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(false);
    setTouchEnabled(true);
}

engine::SEL_CCControlHandler UIMemberItemLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onMemberClicked", cccontrol_selector(UIMemberItemLayer::onMemberClicked)}});
}

bool UIMemberItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("icon", m_icon).add("level", m_level).add("name", m_name), name, node);
}

void UIMemberItemLayer::setMember(PartyPlayerObject* player) {
    // Stored before the null check, so a null player releases the one held, while the widgets keep
    // what they last showed.
    m_player = player;
    if (!player) return;
    if (m_icon) GlobalDrawing::changeSpriteWithPlist(player->icon, m_icon.get());
    if (m_level) m_level->setString(std::to_string(player->lvl));
    if (m_name) m_name->setString(player->name);
}

void UIMemberItemLayer::onMemberClicked(engine::Ref*, engine::ControlEvent) {
    // Either the map or its room may be absent, and the click then does nothing.
    if (PartyMapLayer* map = PartyMapLayer::myLayer())
        if (PartyItemLayer* room = map->getPartyItemLayer()) room->closeRoleUI();
}
