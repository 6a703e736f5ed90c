// Base of the older layout windows: every derived window implements the three binding operations.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"

class BaseWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override = 0;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override = 0;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override = 0;
};
