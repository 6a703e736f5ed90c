// Labels read from layouts; a character map or bitmap font that cannot be found fails the read.
#include "engine/layout/LabelLoaders.h"

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValues.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"

namespace engine {

using namespace layoutvalues;

namespace {

// Shared by the TTF and bitmap-font loaders below, so "horizontalAlignment" and "alignment" accept
// the same three words. A word added here has to be added to kHAlignments too, since that is the
// text given as the expected value.
bool readHAlignment(const Json& v, TextHAlignment& out) {
    return readChoice(
        v, {{"left", TextHAlignment::Left}, {"center", TextHAlignment::Center}, {"right", TextHAlignment::Right}}, out);
}

constexpr const char* kHAlignments = "\"left\", \"center\" or \"right\"";

}  // namespace

// LabelTTF

Node* LabelTTFLoader::createNode(Node*, LayoutReader*) { return LabelTTF::create(); }

// Each known name is read into a local first and passed to the label once it has been accepted, so
// a rejected value leaves the label as it was. Names not listed here go on to NodeLoader.
bool LabelTTFLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                  LayoutReader* reader) {
    auto* label = dynamic_cast<LabelTTF*>(node);
    // The loader can be handed a node that is not a LabelTTF, since the result depends on the
    // cast; such a node still gets the general node properties.
    if (!label) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    // These locals are storage for the readers below. Their starting values do not reach the
    // label, because a setter runs only after its reader has succeeded.
    std::string text;
    float f = 0;
    Size s;
    Color3B c;
    TextHAlignment h = TextHAlignment::Center;
    TextVAlignment v = TextVAlignment::Top;
    if (name == "string") {
        if (!readString(value, text)) return badValue(reader, name, "a text");
        label->setString(text);
    } else if (name == "fontName") {
        if (!readText(value, text)) return badValue(reader, name, "a font name");
        label->setFontName(text);
    } else if (name == "fontSize") {
        // 0 passes this test and a negative size does not.
        if (!readNumber(value, f) || f < 0) return badValue(reader, name, "a size in points");
        label->setFontSize(f);
    } else if (name == "dimensions") {
        if (!readSize(value, s)) return badValue(reader, name, "[width, height] (0: fit the text)");
        label->setDimensions(s);
    } else if (name == "horizontalAlignment") {
        if (!readHAlignment(value, h)) return badValue(reader, name, kHAlignments);
        label->setHorizontalAlignment(h);
    } else if (name == "verticalAlignment") {
        if (!readChoice(
                value,
                {{"top", TextVAlignment::Top}, {"center", TextVAlignment::Center}, {"bottom", TextVAlignment::Bottom}},
                v))
            return badValue(reader, name, "\"top\", \"center\" or \"bottom\"");
        label->setVerticalAlignment(v);
    } else if (name == "fontColor") {
        if (!readColor3(value, c)) return badValue(reader, name, "[r, g, b]");
        label->setColor(c);
    } else {
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    // True means the name was recognised. False would make LayoutReader::applyProps log the
    // property as unknown.
    return true;
}

// LabelAtlas

Node* LabelAtlasLoader::createNode(Node*, LayoutReader*) {
    // Without a picture until "charMapFile" comes.
    return createAutoreleased<LabelAtlas>();
}

// Puts the picture into the first pass of applyProps. With "string" listed before "charMapFile",
// the map is still set up first and the text is set on a label that has its glyphs.
bool LabelAtlasLoader::appliesFirst(const std::string& name) const { return name == "charMapFile"; }

// The picture, glyph size and first character go to the label in one initWithString call, made
// when "charMapFile" arrives. The other three names are fetched from the entry with findProp and
// merely accepted at their own turn.
bool LabelAtlasLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                    LayoutReader* reader) {
    auto* label = dynamic_cast<LabelAtlas*>(node);
    if (!label) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    std::string text;
    if (name == "charMapFile") {
        std::string file;
        if (!readText(value, file)) return badValue(reader, name, "a picture file name");
        // The glyph size and first character belong with the picture, wherever the file lists them.
        int width = 0, height = 0, first = 0;
        // Without a reader both pointers stay null and the test below ends the branch, which is
        // why the lines after it can use reader unchecked.
        const Json* w = reader ? reader->findProp("itemWidth") : nullptr;
        const Json* h = reader ? reader->findProp("itemHeight") : nullptr;
        // The null tests come first, so the values are dereferenced only when both exist. Zero and
        // negative sizes are refused before the casts to unsigned below.
        if (!w || !h || !readInt(*w, width) || !readInt(*h, height) || width <= 0 || height <= 0) {
            // Reported as an error and not as a bad value, so the whole read fails. The true that
            // follows keeps applyProps from also calling the property unknown.
            if (reader)
                reader->reportError("character map \"" + file + "\" needs \"itemWidth\" and \"itemHeight\" above 0");
            return true;
        }
        // Optional: without it the map starts at code 0. A one-byte string gives its byte, so "0"
        // gives 48; the cast through unsigned char keeps bytes above 127 from turning negative.
        // Anything else has to read as an integer from 0 to 255.
        if (const Json* start = reader->findProp("startChar")) {
            if (start->is_string() && start->get_ref<const std::string&>().size() == 1)
                first = static_cast<unsigned char>(start->get_ref<const std::string&>()[0]);
            else if (!readInt(*start, first) || first < 0 || first > 255)
                return badValue(reader, "startChar", "one character or a code 0 to 255");
        }
        // Passes the label's current string back in, so setting up the map keeps the text it
        // already has.
        if (!label->initWithString(label->getString(), file, static_cast<unsigned int>(width),
                                   static_cast<unsigned int>(height), static_cast<unsigned int>(first)))
            reader->reportError("character map \"" + file + "\" is missing or unreadable");
    } else if (name == "itemWidth" || name == "itemHeight" || name == "startChar") {
        // Read with "charMapFile".
    } else if (name == "string") {
        if (!readString(value, text)) return badValue(reader, name, "a text");
        label->setString(text);
    } else {
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

// LabelBMFont

Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) {
    // A null label is returned as it is; readNode then fails with its own message.
    LabelBMFont* label = LabelBMFont::create();
    if (label) label->setAnchorPoint(Point(0.5f, 0.5f));  // as when made with a font
    return label;
}

// The font goes in before "string", "width" and "alignment", whatever order the layout lists them
// in.
bool LabelBMFontLoader::appliesFirst(const std::string& name) const { return name == "fntFile"; }

bool LabelBMFontLoader::onHandleProp(Node* node, Node* parent, const std::string& name, const Json& value,
                                     LayoutReader* reader) {
    auto* label = dynamic_cast<LabelBMFont*>(node);
    if (!label) return NodeLoader::onHandleProp(node, parent, name, value, reader);
    std::string text;
    float f = 0;
    TextHAlignment h = TextHAlignment::Left;
    if (name == "fntFile") {
        if (!readText(value, text)) return badValue(reader, name, "a font file name");
        // A font that does not load goes through reportError and ends the read, whereas a value of
        // the wrong kind above is handed to badValue.
        if (!label->setFntFile(text) && reader)
            reader->reportError("bitmap font \"" + text + "\" is missing or malformed");
    } else if (name == "string") {
        if (!readString(value, text)) return badValue(reader, name, "a text");
        label->setString(text);
    } else if (name == "width") {
        // A width of 0 is accepted; a negative one is refused.
        if (!readNumber(value, f) || f < 0) return badValue(reader, name, "a width in points");
        label->setWidth(f);
    } else if (name == "alignment") {
        if (!readHAlignment(value, h)) return badValue(reader, name, kHAlignments);
        label->setAlignment(h);
    } else {
        return NodeLoader::onHandleProp(node, parent, name, value, reader);
    }
    return true;
}

}  // namespace engine
