// The decoration shop of the second-generation decorate-mode bar.
#include "club/UIFitmentBuyLayer.h"

#include "shell/hub/Global.h"

UIFitmentBuyLayer::UIFitmentBuyLayer() { Global::instance()->fitmentBuyLayer = this; }

UIFitmentBuyLayer::~UIFitmentBuyLayer() { Global::clearEntry(Global::instance()->fitmentBuyLayer, this); }

UIFitmentBuyLayer* UIFitmentBuyLayer::create() { return engine::createAutoreleased<UIFitmentBuyLayer>(); }

engine::SEL_MenuHandler UIFitmentBuyLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIFitmentBuyLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIFitmentBuyLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

