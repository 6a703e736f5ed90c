// Node loaders: each creates one kind of node for the layout reader and applies that kind's properties.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

namespace engine {

class LayoutReader;
class Node;
class SpriteFrame;

// Properties are documented per kind in docs/layout-format.md. A loader handles its own names and
// passes the rest to its base loader, down to NodeLoader, which knows what every node takes.
class NodeLoader : public Ref {
public:
    // The node for one entry of the layout file; null when it cannot be made (after reader->reportError
    // saying why, or the reader says the class could not create its node).
    virtual Node* createNode(Node* parent, LayoutReader* reader) = 0;
    // Applies one property. Returns false for a name this kind does not know (the reader logs and
    // ignores it). A known name with a value of the wrong shape is reported through reportBadValue and
    // ignored (the loader returns true after badValue); a picture, frame or file that cannot be found
    // goes to reader->reportError, which fails the read.
    virtual bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                              LayoutReader* reader);
    // Properties that replace what the node shows (its picture, font or particle file) and so would
    // undo the properties adjusting it; the reader applies these first, then the rest in file order.
    virtual bool appliesFirst(const std::string& name) const;
    // Adds a child read from the entry's children (index counts them from 0); by default addChild.
    virtual void onAddChild(Node* node, Node* child, std::size_t index, LayoutReader* reader);
    // Connects a resolved menu or control handler; false when this kind takes no such handler.
    virtual bool onHandleMenuHandler(Node* node, Ref* target, SEL_MenuHandler handler);
    virtual bool onHandleControlHandler(Node* node, Ref* target, SEL_CCControlHandler handler, ControlEvent events);

protected:
    // Has the reader log that the value of a known property has the wrong shape ("expects <expected>")
    // and returns true, the property being this kind's.
    static bool badValue(LayoutReader* reader, const std::string& name, const char* expected);
    // The frame a frame-name property names, from the sprite-frame cache. Null after a report: a value
    // that is not a name is logged and ignored, a frame the cache lacks fails the read.
    static SpriteFrame* spriteFrameProp(LayoutReader* reader, const std::string& name,
                                        const nlohmann::ordered_json& value);
    // The whole picture a file property names, through the texture cache, as a new frame. Null after a
    // report, as for spriteFrameProp; a missing or unreadable picture fails the read.
    static SpriteFrame* pictureFileProp(LayoutReader* reader, const std::string& name,
                                        const nlohmann::ordered_json& value);
    // spriteFrameProp for a name ending in "SpriteFrame" (or "spriteFrame"), pictureFileProp otherwise.
    static SpriteFrame* pictureProp(LayoutReader* reader, const std::string& name, const nlohmann::ordered_json& value);
};

// Gives a loader class its static loader(): a new autoreleased instance, as registerNodeLoader takes it.
// Every loader derives through it: `class XLoader : public LoaderFactory<XLoader, BaseLoader> { ... };`.
template <class Derived, class BaseLoader>
class LoaderFactory : public BaseLoader {
public:
    static Derived* loader() {
        auto* made = new Derived();
        made->autorelease();
        return made;
    }
};

// Loader of a plain node.
class NodeNodeLoader : public LoaderFactory<NodeNodeLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

// Loader of a layer: touch, keypad and accelerometer settings.
class LayerLoader : public LoaderFactory<LayerLoader, NodeLoader> {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::ordered_json& value,
                      LayoutReader* reader) override;
};

// Loader named Derived for a class T whose static create() makes the node, with the properties of
// BaseLoader. Game windows declare `class XLoader : public engine::ClassLoader<XLoader, X, engine::LayerLoader> {};`
// and register `XLoader::loader()`.
template <class Derived, class T, class BaseLoader>
class ClassLoader : public LoaderFactory<Derived, BaseLoader> {
public:
    Node* createNode(Node*, LayoutReader*) override { return T::create(); }
};

}  // namespace engine
