// One party of the party list.
#include "party/PartyListItemWin.h"

PartyListItemWin* PartyListItemWin::create() { return engine::createAutoreleased<PartyListItemWin>(); }

void PartyListItemWin::on_btn_PartyItemBack(engine::Ref*, engine::ControlEvent) {
    // Waits for the party tip, placed with TipUtil::setTipPosition (mode 1).
}
