// One cell of the older drinks window: a drink with its prices, stock and lock.
#include "drinks/DrinkItemWin.h"

DrinkItemWin* DrinkItemWin::create() { return engine::createAutoreleased<DrinkItemWin>(); }

void DrinkItemWin::setDrinkState() {
    // Waits for the cell's labels, which it does not bind yet; they show ConfigLogic's drink rows.
}

void DrinkItemWin::on_btn_WineItem(engine::Ref*, engine::ControlEvent) {
    // Waits for the drink info tip, placed with TipUtil::setTipPosition (mode 0).
}

engine::SEL_MenuHandler DrinkItemWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler DrinkItemWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool DrinkItemWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

