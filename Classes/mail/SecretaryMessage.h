// The secretary hint popup: one line of the hint list that closes itself.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class SecretaryMessage : public engine::Layer,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::NodeLoaderListener {
public:
    static SecretaryMessage* create();

    // Shows hint number index of the hint list with text in its placeholder.
    void setIndex(int index, const std::string& text);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class SecretaryMessageLoader
    : public engine::ClassLoader<SecretaryMessageLoader, SecretaryMessage, engine::LayerLoader> {};
