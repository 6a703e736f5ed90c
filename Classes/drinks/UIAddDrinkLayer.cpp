// The newer restock dialog: how many units of one open drink to buy.
#include "drinks/UIAddDrinkLayer.h"

#include "shell/hub/Global.h"

UIAddDrinkLayer::UIAddDrinkLayer() { Global::instance()->addDrinkLayer = this; }

UIAddDrinkLayer::~UIAddDrinkLayer() { Global::clearEntry(Global::instance()->addDrinkLayer, this); }

UIAddDrinkLayer* UIAddDrinkLayer::create() { return engine::createAutoreleased<UIAddDrinkLayer>(); }

engine::SEL_MenuHandler UIAddDrinkLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIAddDrinkLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIAddDrinkLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

