// The decoration shop of decorate mode, inside the shared frame.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class FitmentBuyWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    FitmentBuyWin();  // selects help page 1 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    ~FitmentBuyWin() override;
    static FitmentBuyWin* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class FitmentBuyWinLoader : public engine::ClassLoader<FitmentBuyWinLoader, FitmentBuyWin, engine::LayerLoader> {};
