// The ask-neighbours-for-a-drink-material window: which material the player wants from friends.
#include "social/WineNeedFromFriendWin.h"

#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

WineNeedFromFriendWin* WineNeedFromFriendWin::create() { return engine::createAutoreleased<WineNeedFromFriendWin>(); }

void WineNeedFromFriendWin::setItemObj(const ItemObj* item) {
    if (!item) return;
    Global::changeSpriteWithPlist(item->code + ".png", m_icon.get());
    if (m_name) m_name->setString(ConfigLogic::create()->getLangByCode(item->code)->name);
}

bool WineNeedFromFriendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("img_ItemIcon", m_icon).add("lab_ItemName", m_name), name, node);
}
