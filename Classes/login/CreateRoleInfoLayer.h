// The older role info form: nickname, phone, birthday and home region.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class CreateRoleInfoLayer : public engine::Layer,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public engine::NodeLoaderListener {
public:
    static CreateRoleInfoLayer* create();

    // The birthday picker's answer: removes the picker, writes the date into the birthday field and
    // enables the form's inputs again.
    void setBirthday(const std::string& text, engine::Node* picker);
    // The picker was closed without an answer: removes it and enables the form's inputs again.
    void closePicker(engine::Node* picker);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    // The nickname and phone boxes, off while a picker is open.
    void enableInputs();
};

class CreateRoleInfoLayerLoader
    : public engine::ClassLoader<CreateRoleInfoLayerLoader, CreateRoleInfoLayer, engine::LayerLoader> {};
