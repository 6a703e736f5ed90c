// The activity window with its activity tabs.
#include "events/UISecondActiveRootLayer.h"

#include "shell/hub/Global.h"

UISecondActiveRootLayer::UISecondActiveRootLayer() { Global::instance()->secondActiveRootLayer = this; }

UISecondActiveRootLayer::~UISecondActiveRootLayer() {
    Global::clearEntry(Global::instance()->secondActiveRootLayer, this);
}

UISecondActiveRootLayer* UISecondActiveRootLayer::create() {
    return engine::createAutoreleased<UISecondActiveRootLayer>();
}

engine::SEL_MenuHandler UISecondActiveRootLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler UISecondActiveRootLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UISecondActiveRootLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

