// One row of the newer drinks window: a drink, its stock, lock and actions.
#include "drinks/UIDrinkItemBar.h"

#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"

UIDrinkItemBar* UIDrinkItemBar::create() { return engine::createAutoreleased<UIDrinkItemBar>(); }

void UIDrinkItemBar::onIconClicked(engine::Ref* sender, engine::ControlEvent) {
    // Only an icon shown well enough inside the drink list (the row's parent's parent) answers.
    engine::Node* list = getParent() ? getParent()->getParent() : nullptr;
    if (!Global::inScrollRange(dynamic_cast<engine::ScrollView*>(list), dynamic_cast<engine::Node*>(sender))) return;
    Global::showMsgBoxGameGuide(kRareDrinkText, 0);
}

engine::SEL_MenuHandler UIDrinkItemBar::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIDrinkItemBar::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIDrinkItemBar::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void UIDrinkItemBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

