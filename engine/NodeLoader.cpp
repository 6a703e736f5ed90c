// Base node properties shared by every layout kind.
#include "engine/NodeLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Layer.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Turns the JSON properties of a layout entry into calls on a node, and creates the plain nodes
// and layers themselves. NodeLoader::onHandleProp picks a branch by name and JSON shape together,
// so a known name with a badly shaped value ends in false just like an unknown name. LayerLoader
// hands its properties to that same chain. Percent values use the parent's content size at the
// moment of the call, so the parent must be sized first. Both loader() functions return
// autoreleased objects, which a caller must retain to keep.
bool readPair(const nlohmann::json& v, float& a, float& b) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    // Written only after both elements pass, so a failed read leaves the caller's values alone.
    a = v[0].get<float>();
    b = v[1].get<float>();
    return true;
}

}  // namespace

bool NodeLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::json& value,
                              LayoutReader*) {
    float a = 0, b = 0;
    if (name == "position" && readPair(value, a, b)) {
        node->setPosition(a, b);
    } else if (name == "percentPosition" && readPair(value, a, b)) {
        // Fractions of the parent's size, so one layout fits every design height.
        Size s = parent ? parent->getContentSize() : Size();
        // With a 960 by 640 parent, [0.5, 0.25] gives position (480, 160).
        node->setPosition(a * s.width, b * s.height);
    } else if (name == "anchorPoint" && readPair(value, a, b)) {
        node->setAnchorPoint(Point(a, b));
    } else if (name == "contentSize" && readPair(value, a, b)) {
        node->setContentSize(Size(a, b));
    } else if (name == "percentContentSize" && readPair(value, a, b)) {
        Size s = parent ? parent->getContentSize() : Size();
        node->setContentSize(Size(a * s.width, b * s.height));
    } else if (name == "scale" && value.is_number()) {
        // A single number scales both axes; the pair form in the next branch sets them separately.
        node->setScale(value.get<float>());
    } else if (name == "scale" && readPair(value, a, b)) {
        node->setScaleX(a);
        node->setScaleY(b);
    } else if (name == "rotation" && value.is_number()) {
        node->setRotation(value.get<float>());
    } else if (name == "visible" && value.is_boolean()) {
        node->setVisible(value.get<bool>());
    } else if (name == "tag" && value.is_number_integer()) {
        node->setTag(value.get<int>());
    } else if (name == "zOrder" && value.is_number_integer()) {
        node->setZOrder(value.get<int>());
    } else if (name == "opacity" && value.is_number()) {
        // Clamping comes before the narrowing cast, which would otherwise wrap 300 to 44 instead
        // of giving 255.
        node->setOpacity(static_cast<unsigned char>(std::clamp(value.get<int>(), 0, 255)));
    } else if (name == "color" && value.is_array() && value.size() == 3) {
        unsigned char c[3];
        for (int i = 0; i < 3; ++i) {
            // The node's colour is set after all three channels pass, so a bad element leaves it
            // unchanged.
            if (!value[i].is_number()) return false;
            c[i] = static_cast<unsigned char>(std::clamp(value[i].get<int>(), 0, 255));
        }
        node->setColor(Color3B(c[0], c[1], c[2]));
    } else if (name == "ignoreAnchorPointForPosition" && value.is_boolean()) {
        node->ignoreAnchorPointForPosition(value.get<bool>());
    } else {
        return false;
    }
    return true;
}

// The base accepts no handlers; a kind that takes them overrides this and returns true.
bool NodeLoader::onHandleMenuHandler(Node*, Ref*, SEL_MenuHandler) { return false; }

bool NodeLoader::onHandleControlHandler(Node*, Ref*, SEL_CCControlHandler, ControlEvent) { return false; }

NodeNodeLoader* NodeNodeLoader::loader() {
    auto* l = new NodeNodeLoader();
    l->autorelease();
    return l;
}

Node* NodeNodeLoader::createNode(Node*, LayoutReader*) { return Node::create(); }

LayerLoader* LayerLoader::loader() {
    auto* l = new LayerLoader();
    l->autorelease();
    return l;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

// Layers add no property names of their own.
bool LayerLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const nlohmann::json& value,
                               LayoutReader* reader) {
    return NodeLoader::onHandleProp(node, parent, name, value, reader);
}

}  // namespace engine
