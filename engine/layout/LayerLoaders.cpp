// Layer kinds read from layouts.
#include "engine/layout/LayerLoaders.h"

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValues.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

namespace engine {

using namespace layoutvalues;

namespace {

// [r, g, b] or [r, g, b, a]; hasAlpha tells which.
bool readColor(const Json& v, Color3B& rgb, bool& hasAlpha, unsigned char& alpha) {
    // Tries the four-part form first and falls back to three parts. When hasAlpha comes back
    // false, alpha has not been written, so callers must look at hasAlpha before using it.
    Color4B c4;
    hasAlpha = readColor4(v, c4);
    if (hasAlpha) {
        rgb = Color3B(c4.r, c4.g, c4.b);
        alpha = c4.a;
        return true;
    }
    return readColor3(v, rgb);
}

}  // namespace

// LayerColor

Node* LayerColorLoader::createNode(Node*, LayoutReader*) { return LayerColor::create(); }

// Handles the two properties a colour layer reads in its own way and leaves the rest to
// LayerLoader. "color" is taken here so that a fourth component can reach the opacity.
bool LayerColorLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                    LayoutReader* reader) {
    auto* layer = dynamic_cast<LayerColor*>(node);
    if (!layer) return LayerLoader::onHandleProp(node, parent, name, value, reader);
    if (name == "color") {
        Color3B c;
        bool hasAlpha = false;
        unsigned char alpha = 255;
        // Both forms are read before the layer is touched, so a malformed colour changes neither
        // colour nor opacity.
        if (!readColor(value, c, hasAlpha, alpha)) return badValue(reader, name, "[r, g, b] or [r, g, b, a]");
        layer->setColor(c);
        // [255, 0, 0, 128] sets red and opacity 128; [255, 0, 0] sets red and leaves the opacity
        // the layer already has. Setting it unconditionally would put 255 over an opacity applied
        // earlier.
        if (hasAlpha) layer->setOpacity(alpha);
    } else if (name == "blendFunc") {
        int src = 0, dst = 0;
        // The array and size tests must precede the indexing, since reading past the end of a
        // const JSON array is undefined. Negative numbers are refused here because the casts below
        // would turn -1 into 4294967295.
        if (!value.is_array() || value.size() != 2 || !readInt(value[0], src) || !readInt(value[1], dst) || src < 0 ||
            dst < 0)
            return badValue(reader, name, "[source, destination] blend factors");
        layer->setBlendFunc(BlendFunc{static_cast<unsigned int>(src), static_cast<unsigned int>(dst)});
    } else {
        return LayerLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// LayerGradient

Node* LayerGradientLoader::createNode(Node*, LayoutReader*) { return LayerGradient::create(); }

// Gradient names are handled here; "color", "blendFunc" and the others pass to LayerColorLoader
// and from there to LayerLoader.
bool LayerGradientLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                       LayoutReader* reader) {
    auto* layer = dynamic_cast<LayerGradient*>(node);
    if (!layer) return LayerColorLoader::onHandleProp(node, parent, name, value, reader);
    Color3B c;
    bool hasAlpha = false, b = false;
    unsigned char byte = 255;
    Point p;
    if (name == "startColor" || name == "endColor") {
        // Both ends share one read, and the name then picks the setters.
        if (!readColor(value, c, hasAlpha, byte)) return badValue(reader, name, "[r, g, b] or [r, g, b, a]");
        if (name == "startColor") {
            layer->setStartColor(c);
            // An alpha in "startColor" and the "startOpacity" property set the same value, so
            // whichever is applied later wins. A three-part colour leaves the opacity alone.
            if (hasAlpha) layer->setStartOpacity(byte);
        } else {
            layer->setEndColor(c);
            if (hasAlpha) layer->setEndOpacity(byte);
        }
    } else if (name == "startOpacity" || name == "endOpacity") {
        // Takes the same locals as the colour branch; byte is written by readByte before either
        // setter sees it.
        if (!readByte(value, byte)) return badValue(reader, name, "0 to 255");
        if (name == "startOpacity") layer->setStartOpacity(byte);
        else layer->setEndOpacity(byte);
    } else if (name == "vector") {
        if (!readPoint(value, p)) return badValue(reader, name, "[x, y]");
        layer->setVector(p);
    } else if (name == "compressedInterpolation") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        layer->setCompressedInterpolation(b);
    } else {
        return LayerColorLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// ScrollView

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) { return ScrollView::create(); }

// Several size names end in setViewSize, so the last one applied decides the view's size. They are
// caught here before LayerLoader can treat them as an ordinary node size.
bool ScrollViewLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                    LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (!view) return LayerLoader::onHandleProp(node, parent, name, value, reader);
    Size s;
    bool b = false;
    ScrollViewDirection direction = ScrollViewDirection::Both;
    if (name == "viewSize" || name == "contentSize") {
        // A scroll view's own setContentSize sizes its container; the node's size in a layout is the view.
        if (!readSize(value, s)) return badValue(reader, name, "[width, height]");
        view->setViewSize(s);
    } else if (name == "percentContentSize") {
        if (!readSize(value, s)) return badValue(reader, name, "[width, height] fractions");
        // Fractions of the parent's content size as it stands now: [0.5, 1] in a 480 by 320 parent
        // gives 240 by 320. readNode applies a parent's properties before it reads the children,
        // so the parent's size from the layout is already in place. The root is read with no
        // parent and uses a default Size. The product is stored, so a later change of the parent
        // does not alter it.
        Size ps = parent ? parent->getContentSize() : Size();
        view->setViewSize(Size(s.width * ps.width, s.height * ps.height));
    } else if (name == "direction") {
        // The four words map one to one to the enum. Both is just the local's starting value and
        // is not set on the view when the property is absent.
        if (!readChoice(value,
                        {{"none", ScrollViewDirection::None},
                         {"horizontal", ScrollViewDirection::Horizontal},
                         {"vertical", ScrollViewDirection::Vertical},
                         {"both", ScrollViewDirection::Both}},
                        direction))
            return badValue(reader, name, "\"none\", \"horizontal\", \"vertical\" or \"both\"");
        view->setDirection(direction);
    } else if (name == "bounce") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        view->setBounceable(b);
    } else if (name == "clippingToBounds") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        view->setClippingToBounds(b);
    } else if (name == "stealTouchesOnDrag") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        view->setStealTouchesOnDrag(b);
    } else {
        return LayerLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// readNode calls this with children in file order, after the child's own properties and subtree
// have been read. The first child therefore arrives as container with its content size already
// set.
void ScrollViewLoader::onAddChild(Node* node, Node* child, std::size_t index, LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    // Order in the layout matters: moving another child to the front makes that one the container.
    // Children from index 1 on, and those of a node that is not a ScrollView, take the usual path
    // of LayerLoader.
    if (view && index == 0) view->setContainer(child);  // its content size is what scrolls
    else LayerLoader::onAddChild(node, child, index, reader);
}

// TableView

Node* TableViewLoader::createNode(Node*, LayoutReader*) { return TableView::create(nullptr, Size(200, 200)); }

// Adds one property to the scroll view's. A node that is not a table and names other than
// "fillOrder" share the same fallback, so "viewSize" reaches ScrollViewLoader and replaces the 200
// by 200 size the table is created with.
bool TableViewLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                   LayoutReader* reader) {
    auto* table = dynamic_cast<TableView*>(node);
    if (!table || name != "fillOrder") return ScrollViewLoader::onHandleProp(node, parent, name, value, reader);
    // Storage for readChoice. Without "fillOrder" in the layout this line is not reached and the
    // table keeps its own order.
    TableViewFillOrder order = TableViewFillOrder::BottomUp;
    if (!readChoice(value, {{"topDown", TableViewFillOrder::TopDown}, {"bottomUp", TableViewFillOrder::BottomUp}},
                    order))
        return badValue(reader, name, "\"topDown\" or \"bottomUp\"");
    table->setVerticalFillOrder(order);
    return true;
}

}  // namespace engine
