// The storage window of decorate mode: stored furniture to take out onto the map.
#include "club/FitmentStorageWin.h"

#include "shell/hub/Global.h"

FitmentStorageWin::FitmentStorageWin() { Global::instance()->fitmentStorageWin = this; }

FitmentStorageWin::~FitmentStorageWin() { Global::clearEntry(Global::instance()->fitmentStorageWin, this); }

FitmentStorageWin* FitmentStorageWin::create() { return engine::createAutoreleased<FitmentStorageWin>(); }

engine::SEL_MenuHandler FitmentStorageWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler FitmentStorageWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool FitmentStorageWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

