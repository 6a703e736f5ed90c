// Node loaders: each creates one kind of node for the layout reader and applies that kind's properties.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {

class LayoutReader;
class Node;

class NodeLoader : public Ref {
public:
    // The node for one entry of the layout file; null when it cannot be made (the reader reports it).
    virtual Node* createNode(Node* parent, LayoutReader* reader) = 0;
    // Applies one property; returns false for a name this kind does not know. Derived loaders handle
    // their own names and pass the rest to their base.
    virtual bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::json& value,
                              LayoutReader* reader);
    // Connects a resolved menu or control handler; false when this kind takes no such handler.
    virtual bool onHandleMenuHandler(Node* node, Ref* target, SEL_MenuHandler handler);
    virtual bool onHandleControlHandler(Node* node, Ref* target, SEL_CCControlHandler handler, ControlEvent events);
};

// Loader of a plain node.
class NodeNodeLoader : public NodeLoader {
public:
    static NodeNodeLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

// Loader of a layer.
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::json& value,
                      LayoutReader* reader) override;
};

// Loader for a class T whose static create() makes the node, with the properties of BaseLoader.
// Game windows declare `class XLoader : public ClassLoader<X, LayerLoader> { ... loader() ... }`.
template <class T, class BaseLoader>
class ClassLoader : public BaseLoader {
public:
    Node* createNode(Node*, LayoutReader*) override { return T::create(); }
};

}  // namespace engine
