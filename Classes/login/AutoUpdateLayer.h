// The update window of the version-file update scene.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class AutoUpdateLayer : public engine::Layer,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::NodeLoaderListener {
public:
    AutoUpdateLayer();
    ~AutoUpdateLayer() override;
    static AutoUpdateLayer* create();

    // "Update_OK": reads the configuration and, when it loaded, goes to the loading scene of the login.
    void switch_to_login(engine::Ref* object);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class AutoUpdateLayerLoader
    : public engine::ClassLoader<AutoUpdateLayerLoader, AutoUpdateLayer, engine::LayerLoader> {};
