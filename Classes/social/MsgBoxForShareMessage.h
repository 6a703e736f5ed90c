// The share box: the text to share and the share targets.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class MsgBoxForShareMessage : public engine::Layer,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner,
                              public engine::NodeLoaderListener {
public:
    static MsgBoxForShareMessage* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class MsgBoxForShareMessageLoader
    : public engine::ClassLoader<MsgBoxForShareMessageLoader, MsgBoxForShareMessage, engine::LayerLoader> {};
