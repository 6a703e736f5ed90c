// One row of the newer drinks window: a drink, its stock, lock and actions.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIDrinkItemBar : public engine::Layer,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver,
                       public engine::NodeLoaderListener {
public:
    static constexpr const char* kRareDrinkText = "稀有饮品需要在达到解锁等级的条件下，在仓库中使用对应的饮品配方进行解锁";

    static UIDrinkItemBar* create();

    // A tap on the icon of a locked rare drink explains how to unlock it.
    void onIconClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class UIDrinkItemBarLoader : public engine::ClassLoader<UIDrinkItemBarLoader, UIDrinkItemBar, engine::LayerLoader> {};
