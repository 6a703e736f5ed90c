// Base node properties shared by every layout kind, and the layer's input settings.
#include "engine/layout/NodeLoader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValues.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {

using namespace layoutvalues;

// Applies layout properties to nodes by matching each name and converting its value with the
// layoutvalues readers. LayerLoader tries its own names first and hands the rest to NodeLoader,
// whose false result means neither knows the name. A value of the wrong shape is reported and
// skipped but still counts as handled, while a picture or frame that cannot be found is reported
// to the reader as an error. Fractional properties are worked out from the sizes and scales held
// at that moment, so the order of application matters.
bool NodeLoader::badValue(LayoutReader* reader, const std::string& name, const char* expected) {
    if (reader) reader->reportBadValue(name, expected);
    else log(LogLevel::Warn, "layout property \"%s\" ignored: expects %s", name.c_str(), expected);
    return true;
}

// Null covers both a malformed value and an unknown frame, so callers must test the result before
// using it. Without a reader, a missing frame shows only as that null.
SpriteFrame* NodeLoader::spriteFrameProp(LayoutReader* reader, const std::string& name, const Json& value) {
    std::string frameName;
    if (!readText(value, frameName)) {
        badValue(reader, name, "a sprite frame name");
        return nullptr;
    }
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame && reader) reader->reportError("sprite frame \"" + frameName + "\" is not in the sprite-frame cache");
    return frame;
}

SpriteFrame* NodeLoader::pictureFileProp(LayoutReader* reader, const std::string& name, const Json& value) {
    std::string file;
    if (!readText(value, file)) {
        badValue(reader, name, "a picture file name");
        return nullptr;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        if (reader) reader->reportError("picture \"" + file + "\" is missing or unreadable");
        return nullptr;
    }
    // The frame starts at the origin and spans the texture's full pixel size: a 64 by 32 picture
    // gives Rect(0, 0, 64, 32).
    Size px = texture->getContentSizeInPixels();
    return SpriteFrame::createWithTexture(texture, Rect(0, 0, px.width, px.height));
}

SpriteFrame* NodeLoader::pictureProp(LayoutReader* reader, const std::string& name, const Json& value) {
    // Leaving the first letter out of the comparison lets both "SpriteFrame" and "spriteFrame"
    // match. The length test demands that letter and keeps size() - 10 from wrapping on short
    // names. "normalSpriteFrame" has 17 characters, so the comparison starts at index 7.
    bool frame = name.size() >= 11 && name.compare(name.size() - 10, 10, "priteFrame") == 0;
    return frame ? spriteFrameProp(reader, name, value) : pictureFileProp(reader, name, value);
}

// Each branch reads into a local and returns through badValue before touching the node, so a
// refused value leaves the node as it was.
bool NodeLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                              LayoutReader* reader) {
    Point p;
    Size s;
    float f = 0;
    int i = 0;
    bool b = false;
    unsigned char byte = 0;
    Color3B c;
    if (name == "position") {
        if (!readPoint(value, p)) return badValue(reader, name, "[x, y]");
        node->setPosition(p);
    } else if (name == "percentPosition") {
        // Fractions of the parent's size, so one layout fits every design height.
        if (!readPoint(value, p)) return badValue(reader, name, "[x, y] fractions");
        // The fraction is resolved once, so the parent needs its final size by now. [0.5, 0.25] in
        // a 400 by 200 parent gives (200, 50). Without a parent a default Size stands in.
        Size ps = parent ? parent->getContentSize() : Size();
        node->setPosition(p.x * ps.width, p.y * ps.height);
    } else if (name == "anchorPoint") {
        if (!readPoint(value, p)) return badValue(reader, name, "[x, y]");
        node->setAnchorPoint(p);
    } else if (name == "contentSize") {
        if (!readSize(value, s)) return badValue(reader, name, "[width, height]");
        node->setContentSize(s);
    } else if (name == "percentContentSize") {
        if (!readSize(value, s)) return badValue(reader, name, "[width, height] fractions");
        // Also resolved once against the parent's current size: [1, 0.5] in a 400 by 200 parent
        // gives 400 by 100. Fractions above 1 are accepted, negative ones were refused by
        // readSize.
        Size ps = parent ? parent->getContentSize() : Size();
        node->setContentSize(Size(s.width * ps.width, s.height * ps.height));
    } else if (name == "fitHeight") {
        // A panel drawn for a taller screen shrinks, keeping its proportions, to this fraction of its
        // parent's height; it never grows. Read after its size and scale.
        if (!readNumber(value, f) || f <= 0) return badValue(reader, name, "a fraction above 0");
        // Without a parent the limit is 0, which the test below takes as nothing to fit into.
        const float limit = f * (parent ? parent->getContentSize().height : 0);
        // The absolute value lets a node flipped by a negative scale be measured by its real
        // height.
        const float height = node->getContentSize().height * std::fabs(node->getScaleY());
        // Requiring a positive limit keeps the node from being scaled to nothing, and a height
        // above it can never be a zero divisor.
        if (limit > 0 && height > limit) {
            // Both axes take the same factor, and the sign of each scale is kept. With height 800,
            // parent height 600 and fraction 0.9, the limit is 540 and the factor 0.675.
            node->setScaleX(node->getScaleX() * limit / height);
            node->setScaleY(node->getScaleY() * limit / height);
        }
    } else if (name == "scale") {
        // A single number sets both axes; only when that fails is the value tried as a pair.
        if (readNumber(value, f)) {
            node->setScale(f);
        } else if (readPoint(value, p)) {
            node->setScaleX(p.x);
            node->setScaleY(p.y);
        } else {
            return badValue(reader, name, "a number or [x, y]");
        }
    } else if (name == "rotation") {
        if (!readNumber(value, f)) return badValue(reader, name, "degrees");
        node->setRotation(f);
    } else if (name == "visible") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        node->setVisible(b);
    } else if (name == "tag") {
        if (!readInt(value, i)) return badValue(reader, name, "a whole number");
        node->setTag(i);
    } else if (name == "zOrder") {
        if (!readInt(value, i)) return badValue(reader, name, "a whole number");
        node->setZOrder(i);
    } else if (name == "opacity") {
        // Numbers outside the range are clamped, so 300 is applied as 255; only a value that is
        // not a usable number is refused.
        if (!readByte(value, byte)) return badValue(reader, name, "0 to 255");
        node->setOpacity(byte);
    } else if (name == "color") {
        if (!readColor3(value, c)) return badValue(reader, name, "[r, g, b]");
        node->setColor(c);
    } else if (name == "ignoreAnchorPointForPosition") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        node->ignoreAnchorPointForPosition(b);
    } else {
        return false;
    }
    return true;
}

// No base property asks to go first. This matters for fitHeight: a scale applied after it would
// overwrite the shrunken one.
bool NodeLoader::appliesFirst(const std::string&) const { return false; }

// The index is ignored here; a kind that places children by their position in the list overrides
// this.
void NodeLoader::onAddChild(Node* node, Node* child, std::size_t, LayoutReader*) { node->addChild(child); }

// Refuses the handler without storing the target, so a kind that can fire one must override this.
bool NodeLoader::onHandleMenuHandler(Node*, Ref*, SEL_MenuHandler) { return false; }

bool NodeLoader::onHandleControlHandler(Node*, Ref*, SEL_CCControlHandler, ControlEvent) { return false; }

Node* NodeNodeLoader::createNode(Node*, LayoutReader*) { return Node::create(); }

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

bool LayerLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                               LayoutReader* reader) {
    // A node that is not a Layer still gets the base properties, while the touch and keypad names
    // then come back as unknown.
    auto* layer = dynamic_cast<Layer*>(node);
    if (!layer) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    bool b = false;
    int i = 0;
    TouchMode mode = TouchMode::AllAtOnce;
    if (name == "touchEnabled") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        layer->setTouchEnabled(b);
    } else if (name == "touchPriority") {
        if (!readInt(value, i)) return badValue(reader, name, "a whole number");
        layer->setTouchPriority(i);
    } else if (name == "touchMode") {
        // The match is exact, including case. The initial value of mode never reaches the layer,
        // since a failed read returns first.
        if (!readChoice(value, {{"allAtOnce", TouchMode::AllAtOnce}, {"oneByOne", TouchMode::OneByOne}}, mode))
            return badValue(reader, name, "\"allAtOnce\" or \"oneByOne\"");
        layer->setTouchMode(mode);
    } else if (name == "touchSwallow") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        layer->setTouchSwallow(b);
    } else if (name == "keypadEnabled") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        layer->setKeypadEnabled(b);
    } else if (name == "accelerometerEnabled") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        layer->setAccelerometerEnabled(b);
    } else {
        // Passing the base result through unchanged lets a layer take position, scale and the
        // like, and keeps false for names neither loader knows.
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

}  // namespace engine
