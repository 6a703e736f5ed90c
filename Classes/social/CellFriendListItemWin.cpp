// One friend cell of the friends window.
#include "social/CellFriendListItemWin.h"

CellFriendListItemWin* CellFriendListItemWin::create() { return engine::createAutoreleased<CellFriendListItemWin>(); }

void CellFriendListItemWin::on_btn_FriendCell(engine::Ref*, engine::ControlEvent) {
    // Waits for the friend tips, placed with TipUtil::setTipPosition (mode 0).
}
