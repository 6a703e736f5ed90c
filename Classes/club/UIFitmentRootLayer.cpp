// The second-generation decorate-mode bar.
#include "club/UIFitmentRootLayer.h"

#include "shell/hub/Global.h"

UIFitmentRootLayer::UIFitmentRootLayer() { Global::instance()->fitmentRootLayer = this; }

UIFitmentRootLayer::~UIFitmentRootLayer() { Global::clearEntry(Global::instance()->fitmentRootLayer, this); }

UIFitmentRootLayer* UIFitmentRootLayer::create() { return engine::createAutoreleased<UIFitmentRootLayer>(); }

engine::SEL_MenuHandler UIFitmentRootLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler UIFitmentRootLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIFitmentRootLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

