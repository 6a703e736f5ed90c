// The layer class of animated figure layouts ("RoleAnimations"); it resolves no handlers.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// The root of every figure layout: guests, staff, hooligans, walkers, party avatars and expression
// bubbles. Every reader registers RoleLoader under kClassName first (Global::openNode does); a layout
// read without it gets a plain layer for its root, which no figure takes. A button inside a figure
// layout that names a handler gets none here, so pressing it does nothing.
class RoleAnimations : public engine::Layer, public engine::SelectorResolver {
public:
    static constexpr const char* kClassName = "RoleAnimations";

    ~RoleAnimations() override = default;
    // The node initialised (autoreleased), or null when its initialisation fails.
    static RoleAnimations* create();
    bool init() override;
};

// Builds the roots of figure layouts with RoleAnimations::create; RoleLoader::loader() gives a new one.
class RoleLoader : public engine::ClassLoader<RoleLoader, RoleAnimations, engine::LayerLoader> {};
