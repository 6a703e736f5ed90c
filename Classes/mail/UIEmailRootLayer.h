// The newer mailbox; opened from the second main screen, which the live road never opens.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "email_root.ccbi" (layout class "UIEmailRootLayer"). Its letter list waits for the mail subsystem and for its layout.
class UIEmailRootLayer : public engine::Layer {
public:
    static UIEmailRootLayer* create();
};

class UIEmailRootLayerLoader : public engine::ClassLoader<UIEmailRootLayerLoader, UIEmailRootLayer, engine::LayerLoader> {};
