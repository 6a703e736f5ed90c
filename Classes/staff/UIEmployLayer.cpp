// The newer hiring window of the five staff posts.
#include "staff/UIEmployLayer.h"

UIEmployLayer* UIEmployLayer::create() { return engine::createAutoreleased<UIEmployLayer>(); }

engine::SEL_MenuHandler UIEmployLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIEmployLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool UIEmployLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

