// The club map's root layer (pan, zoom, rims and buttons) as the map, the furniture and the pan layer see it.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

// Implemented by the map root (MapRootLayer), which the hub keeps as Global::mapRoot while it lives. What
// the root holds reaches it here, not through its header.
class MapRoot : public engine::Layer {
public:
    // Moves the map over 0.5 s, clamped, so that the layer point comes under the window point.
    virtual void switchingLens(const engine::Point& layerPoint, const engine::Point& screenPoint) = 0;
    // The tile map grew by one row or column: the rims and the buttons follow.
    virtual void onExtensionHouseSuccess() = 0;
    // Shows the wall rims unless the wall shown hides them (after each wall change).
    virtual void setWallRimVisible() = 0;
    // The premises browser gives the change-premises button back when it moves or closes.
    virtual void enableReplaceHouseButton() = 0;
    // The premises picture's size in points (0 before it is laid out).
    virtual float getBackgroundWidth() const = 0;
    virtual float getBackgroundHeight() const = 0;
    // The land-expansion and move-house buttons (the secretary's hints flash them); null when the club has none.
    virtual engine::Node* landExpansionButton() const = 0;
    virtual engine::Node* moveHouseButton() const = 0;
};
