// One row of the newer drinks window: a drink, its stock, lock and actions.
#include "drinks/UIDrinkItemBar.h"

UIDrinkItemBar* UIDrinkItemBar::create() { return engine::createAutoreleased<UIDrinkItemBar>(); }

void UIDrinkItemBar::onIconClicked(engine::Ref*, engine::ControlEvent) {
    // Waits for Global::showMsgBoxGameGuide with the rare-drink text and number 0.
}

engine::SEL_MenuHandler UIDrinkItemBar::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIDrinkItemBar::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIDrinkItemBar::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void UIDrinkItemBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

