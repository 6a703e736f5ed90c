// The share box: the text to share and the share targets; built beside the live road, opened by nothing on it.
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
};

class MsgBoxForShareMessageLoader
    : public engine::ClassLoader<MsgBoxForShareMessageLoader, MsgBoxForShareMessage, engine::LayerLoader> {};
