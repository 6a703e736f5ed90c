// Layout loaders of the layer kinds: colour and gradient layers, scroll views and table views.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// "color" also as [r, g, b, a] (the alpha is the opacity), "blendFunc"; and the layer properties.
class LayerColorLoader : public LoaderFactory<LayerColorLoader, LayerLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

// "startColor", "endColor" ([r, g, b] or [r, g, b, a]), "startOpacity", "endOpacity", "vector",
// "compressedInterpolation"; and the colour layer's.
class LayerGradientLoader : public LoaderFactory<LayerGradientLoader, LayerColorLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

// "viewSize" (also "contentSize" / "percentContentSize": the node's size is the view's), "direction",
// "bounce", "clippingToBounds", "stealTouchesOnDrag"; the first child becomes the container, later
// children go into it.
class ScrollViewLoader : public LoaderFactory<ScrollViewLoader, LayerLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
    void onAddChild(Node* node, Node* child, std::size_t index, LayoutReader* reader) override;
};

// "fillOrder" and the scroll view's; the window gives the data source.
class TableViewLoader : public LoaderFactory<TableViewLoader, ScrollViewLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

}  // namespace engine
