// The decorate-mode bar over the club map: money and luxury changes, shop, depot, OK and cancel.
#include "club/FitmentRootWin.h"

#include "shell/hub/Global.h"

FitmentRootWin::FitmentRootWin() { Global::instance()->fitmentRootWin = this; }

FitmentRootWin::~FitmentRootWin() { Global::clearEntry(Global::instance()->fitmentRootWin, this); }

FitmentRootWin* FitmentRootWin::create() { return engine::createAutoreleased<FitmentRootWin>(); }

void FitmentRootWin::initData() {
    const PlayerRes& own = Global::instance()->ownPlayer.res;
    pendingCoins = 0;
    pendingGold = 0;
    pendingLuxury = 0;
    availableCoins = own.coins;
    availableGold = own.cash;
}

void FitmentRootWin::okLogic() {
    // Waits for the decoration's change tracking and the hub's message boxes.
}

void FitmentRootWin::cancelLogic() {
    // Waits for the decoration's change tracking.
}

void FitmentRootWin::createItemMenu(const engine::Point&, ItemObject* item) {
    m_menuItem = item;
    m_sellEnabled = true;
    Global::instance()->itemMenuShown = true;
    // The menu's buttons at the point wait for the window's layout members.
}

void FitmentRootWin::removeItemMenu() {
    m_menuItem = nullptr;
    Global::instance()->itemMenuShown = false;
}

void FitmentRootWin::sellBtnDisable() { m_sellEnabled = false; }

void FitmentRootWin::setTempMoney(int amount) {
    pendingCoins += amount;
    availableCoins += amount;
    // Showing the total in the change label waits for the window's layout members.
}

void FitmentRootWin::setTempGold(int amount) {
    if (Global::instance()->ownPlayer.vip > 0) amount = static_cast<int>(static_cast<double>(amount) * 0.8);
    pendingGold += amount;
    availableGold += amount;
}

void FitmentRootWin::setTempCostlyDegree(int amount) { pendingLuxury += amount; }

engine::SEL_MenuHandler FitmentRootWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler FitmentRootWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool FitmentRootWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

