// The decorate-mode bar over the club map: money and luxury changes, shop, depot, OK and cancel.
#include "club/FitmentRootWin.h"

#include "shell/hub/Global.h"

FitmentRootWin::FitmentRootWin() { Global::instance()->fitmentRootWin = this; }

FitmentRootWin::~FitmentRootWin() { Global::clearEntry(Global::instance()->fitmentRootWin, this); }

FitmentRootWin* FitmentRootWin::create() { return engine::createAutoreleased<FitmentRootWin>(); }

void FitmentRootWin::okLogic() {
    // Waits for the decoration's change tracking and the hub's message boxes.
}

void FitmentRootWin::cancelLogic() {
    // Waits for the decoration's change tracking.
}

engine::SEL_MenuHandler FitmentRootWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler FitmentRootWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool FitmentRootWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

