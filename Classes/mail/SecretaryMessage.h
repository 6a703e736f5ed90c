// The secretary hint popup, one line that closes itself; its hub opener has no caller, so the live road never opens it.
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
};

class SecretaryMessageLoader
    : public engine::ClassLoader<SecretaryMessageLoader, SecretaryMessage, engine::LayerLoader> {};
