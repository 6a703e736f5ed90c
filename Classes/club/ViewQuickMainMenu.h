// The main screen's quick menu of feature buttons.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ViewQuickMainMenu : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static ViewQuickMainMenu* create();

    void onEnter() override;
    void onExit() override;
    // "open_menu_button": re-checks the level-locked buttons against the own player's level.
    void initViewButton(engine::Ref* object);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class ViewQuickMainMenuLoader
    : public engine::ClassLoader<ViewQuickMainMenuLoader, ViewQuickMainMenu, engine::LayerLoader> {};
