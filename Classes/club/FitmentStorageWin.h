// The storage window of decorate mode: stored furniture to take out onto the map.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class FitmentStorageWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    FitmentStorageWin();
    ~FitmentStorageWin() override;
    static FitmentStorageWin* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class FitmentStorageWinLoader
    : public engine::ClassLoader<FitmentStorageWinLoader, FitmentStorageWin, engine::LayerLoader> {};
