// Picture kinds read from layouts; a picture, frame or particle file that cannot be found fails the read.
#include "engine/layout/PictureLoaders.h"

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValues.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

using namespace layoutvalues;

namespace {

// Creates picture nodes for the layout reader and turns JSON properties into setter calls on them.
// The property handlers share one pattern: cast the node to the expected kind, check the value,
// then set it, with a malformed value going to badValue before the node is touched. Names a
// handler does not know, and nodes of another kind, go on to NodeLoader. appliesFirst marks the
// properties that must come before the others, because they load the content the others adjust.
// The draw node loader only creates its node.
bool isPictureProp(const std::string& name) { return name == "spriteFrame" || name == "file"; }

}  // namespace

// Sprite

Node* SpriteLoader::createNode(Node*, LayoutReader*) { return Sprite::create(); }

// With the picture marked first, textureRect is applied to a sprite that already has its frame,
// whatever order the layout lists them in.
bool SpriteLoader::appliesFirst(const std::string& name) const { return isPictureProp(name); }

// Returns true once a property is recognised and dealt with. A picture that gives no frame also
// ends in true, and the sprite then keeps what it showed.
bool SpriteLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                LayoutReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    bool b = false;
    Rect r;
    // Both names take the same path; the name is passed on so that pictureProp can tell them
    // apart.
    if (isPictureProp(name)) {
        if (SpriteFrame* frame = pictureProp(reader, name, value)) sprite->setDisplayFrame(frame);
    } else if (name == "textureRect") {
        if (!readRect(value, r)) return badValue(reader, name, "[x, y, width, height]");
        sprite->setTextureRect(r);
    } else if (name == "flipX" || name == "flipY") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        if (name == "flipX") sprite->setFlipX(b);
        else sprite->setFlipY(b);
    } else if (name == "blendFunc") {
        int src = 0, dst = 0;
        // The array and size tests come before value[0] and value[1] are read. Negative factors
        // are refused because the cast below would wrap them: -1 would become 4294967295 with a
        // 32-bit unsigned int.
        if (!value.is_array() || value.size() != 2 || !readInt(value[0], src) || !readInt(value[1], dst) || src < 0 ||
            dst < 0)
            return badValue(reader, name, "[source, destination] blend factors");
        sprite->setBlendFunc(BlendFunc{static_cast<unsigned int>(src), static_cast<unsigned int>(dst)});
    } else {
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// Scale9Sprite

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*) { return Scale9Sprite::create(); }

// The order matters here because the picture also sets the preferred size. With a 40 x 40 picture
// and a preferredSize of [200, 60], picture first ends at 200 x 60; the other way round, the
// picture would put it back to 40 x 40.
bool Scale9SpriteLoader::appliesFirst(const std::string& name) const { return isPictureProp(name); }

bool Scale9SpriteLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                      LayoutReader* reader) {
    auto* s9 = dynamic_cast<Scale9Sprite*>(node);
    if (!s9) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    Rect r;
    Size s;
    if (isPictureProp(name)) {
        // Without a frame neither the picture nor the preferred size changes.
        if (SpriteFrame* frame = pictureProp(reader, name, value)) {
            s9->setSpriteFrame(frame);
            // Sized as when made from the picture; the size properties come after.
            s9->setPreferredSize(frame->getOriginalSize());
        }
    } else if (name == "capInsets") {
        if (!readRect(value, r)) return badValue(reader, name, "[x, y, width, height]");
        s9->setCapInsets(r);
    } else if (name == "preferredSize") {
        if (!readSize(value, s)) return badValue(reader, name, "[width, height]");
        // Replaces the size taken from the picture; a layout without this property keeps the
        // picture's original size.
        s9->setPreferredSize(s);
    } else {
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// ProgressTimer

Node* ProgressTimerLoader::createNode(Node*, LayoutReader*) {
    // Without its sprite yet: the picture properties give it.
    auto* p = createAutoreleased<ProgressTimer>();
    // Set at creation, so it is in place before the reader hands over the first property.
    if (p) p->setAnchorPoint(Point(0.5f, 0.5f));
    return p;
}

// Gives the timer its sprite before type, midpoint and the other settings are handled.
bool ProgressTimerLoader::appliesFirst(const std::string& name) const { return isPictureProp(name); }

// The locals only receive parsed values. Their initial values never reach the timer, since a
// failed read returns before the setter.
bool ProgressTimerLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                       LayoutReader* reader) {
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    if (!timer) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    Point p;
    float f = 0;
    bool b = false;
    ProgressTimerType type = ProgressTimerType::Radial;
    if (isPictureProp(name)) {
        // The timer shows a sprite, not a frame, so a new sprite is made around the frame. Without
        // a frame the timer's sprite is left alone.
        if (SpriteFrame* frame = pictureProp(reader, name, value))
            timer->setSprite(Sprite::createWithSpriteFrame(frame));
    } else if (name == "type") {
        // Maps the text to the enum through the table; a text outside the table is a bad value,
        // not a silent default.
        if (!readChoice(value, {{"radial", ProgressTimerType::Radial}, {"bar", ProgressTimerType::Bar}}, type))
            return badValue(reader, name, "\"radial\" or \"bar\"");
        timer->setType(type);
    } else if (name == "midpoint") {
        if (!readPoint(value, p)) return badValue(reader, name, "[x, y]");
        timer->setMidpoint(p);
    } else if (name == "barChangeRate") {
        if (!readPoint(value, p)) return badValue(reader, name, "[x, y]");
        timer->setBarChangeRate(p);
    } else if (name == "percentage") {
        if (!readNumber(value, f)) return badValue(reader, name, "0 to 100");
        timer->setPercentage(f);
    } else if (name == "reverseDirection") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        timer->setReverseDirection(b);
    } else {
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// ParticleSystem

Node* ParticleSystemLoader::createNode(Node*, LayoutReader*) { return ParticleSystem::createWithTotalParticles(0); }

// The file describes the whole system, so it is loaded first and the remaining properties then
// adjust single settings of it.
bool ParticleSystemLoader::appliesFirst(const std::string& name) const { return name == "plistFile"; }

bool ParticleSystemLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                        LayoutReader* reader) {
    auto* ps = dynamic_cast<ParticleSystem*>(node);
    if (!ps) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    std::string file;
    float f = 0;
    int i = 0;
    bool b = false;
    ParticlePositionType type = ParticlePositionType::Free;
    if (name == "plistFile") {
        if (!readText(value, file)) return badValue(reader, name, "a particle file name");
        // The file is loaded even when there is no reader; only the report needs one. A failed
        // load is reported on the reader and the property still counts as handled, so the function
        // goes on to return true.
        if (!ps->initWithFile(file) && reader)
            reader->reportError("particle file \"" + file + "\" is missing or malformed");
    } else if (name == "positionType") {
        if (!readChoice(value,
                        {{"free", ParticlePositionType::Free},
                         {"relative", ParticlePositionType::Relative},
                         {"grouped", ParticlePositionType::Grouped}},
                        type))
            return badValue(reader, name, "\"free\", \"relative\" or \"grouped\"");
        ps->setPositionType(type);
    } else if (name == "duration") {
        if (!readNumber(value, f)) return badValue(reader, name, "seconds (-1: endless)");
        // Every negative number means endless, not only -1: both -1 and -5 become
        // kDurationInfinity, while 0 and 2.5 are passed on unchanged.
        ps->setDuration(f < 0 ? ParticleSystem::kDurationInfinity : f);
    } else if (name == "totalParticles") {
        // The same bound as particle files have.
        if (!readInt(value, i) || i < 0 || i > 1000000) return badValue(reader, name, "a count up to 1000000");
        // The range test above keeps i within 0 to 1000000, so the cast to unsigned cannot wrap.
        ps->setTotalParticles(static_cast<unsigned int>(i));
    } else if (name == "emissionRate") {
        // Zero is accepted; only negative rates are refused.
        if (!readNumber(value, f) || f < 0) return badValue(reader, name, "particles per second");
        ps->setEmissionRate(f);
    } else if (name == "autoRemoveOnFinish") {
        if (!readBool(value, b)) return badValue(reader, name, "true or false");
        ps->setAutoRemoveOnFinish(b);
    } else {
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// DrawNode

Node* DrawNodeLoader::createNode(Node*, LayoutReader*) { return DrawNode::create(); }

}  // namespace engine
