// One friend cell of the friends window.
#include "social/CellFriendListItemWin.h"

CellFriendListItemWin* CellFriendListItemWin::create() { return engine::createAutoreleased<CellFriendListItemWin>(); }

void CellFriendListItemWin::on_btn_FriendCell(engine::Ref*, engine::ControlEvent) {
    // Waits for the friend tips, placed with TipUtil::setTipPosition (mode 0).
}

engine::SEL_MenuHandler CellFriendListItemWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler CellFriendListItemWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool CellFriendListItemWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

