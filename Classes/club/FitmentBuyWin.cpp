// The decoration shop of decorate mode, inside the shared frame.
#include "club/FitmentBuyWin.h"

#include "shell/hub/Global.h"
#include "shell/hub/RootWin.h"

FitmentBuyWin::FitmentBuyWin() {
    Global::instance()->fitmentBuyWin = this;
    RootWin::selectHelpPage(1);
}

void FitmentBuyWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

FitmentBuyWin::~FitmentBuyWin() { Global::clearEntry(Global::instance()->fitmentBuyWin, this); }

FitmentBuyWin* FitmentBuyWin::create() { return engine::createAutoreleased<FitmentBuyWin>(); }

engine::SEL_MenuHandler FitmentBuyWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler FitmentBuyWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool FitmentBuyWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

