// XML property-list reader over pugixml; builds the whole tree or nothing.
#include "engine/io/Plist.h"

#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// Turns property-list XML into a tree of engine containers and strings, or into null with a logged
// reason. The file readers resolve and load a name through parseFile, the text readers enter at
// parseRoot, and both paths meet in convert, which recurses through dictionaries and arrays.
// Values travel up as owned references; rootAs checks the type of the root and hands it to the
// autorelease pool, or releases it when it is the wrong kind. An error deep in the tree sets why
// once, and each level above releases its half-built container and passes null on.
constexpr int kMaxDepth = 512;

bool isBlank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    return true;
}

bool isText(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

// Element children in order; false when a container holds anything but blanks between its elements.
bool elementsOf(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node child : node.children()) {
        // The document is parsed with blank text kept, so indentation between elements shows up as
        // text nodes; those are skipped and other text is a fault.
        if (child.type() == pugi::node_element) out.push_back(child);
        else if (!isText(child) || !isBlank(child.value())) return false;
    }
    return true;
}

// The text of a scalar element; false when it holds an element.
bool scalarText(pugi::xml_node node, std::string& out) {
    out.clear();
    for (pugi::xml_node child : node.children()) {
        if (!isText(child)) return false;
        // Text and CDATA pieces are joined in order, so a value split between them comes out
        // whole. An element without children gives an empty string.
        out += child.value();
    }
    return true;
}

// Returns a new object owned by the caller, or null with why set.
Ref* convert(pugi::xml_node node, int depth, std::string& why) {
    // The root is converted at depth 0, so depth 512 still passes and 513 is refused. This bounds
    // the recursion on deeply nested input.
    if (depth > kMaxDepth) {
        why = "nested too deeply";
        return nullptr;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        std::vector<pugi::xml_node> children;
        if (!elementsOf(node, children)) {
            why = "text inside <dict>";
            return nullptr;
        }
        auto* dict = new Dictionary();
        // Children are taken in pairs, key then value. With three children the second round has
        // its key at index 2 and nothing at index 3, which is the missing-value error below.
        for (std::size_t i = 0; i < children.size(); i += 2) {
            std::string key;
            if (std::strcmp(children[i].name(), "key") != 0 || !scalarText(children[i], key)) {
                why = "a <dict> value without a <key>";
                dict->release();
                return nullptr;
            }
            if (i + 1 >= children.size()) {
                why = "a <key> without a value";
                dict->release();
                return nullptr;
            }
            Ref* value = convert(children[i + 1], depth + 1, why);
            if (!value) {
                // Releasing the container gives up the values added so far as well; why already
                // holds the reason from the inner call.
                dict->release();
                return nullptr;
            }
            dict->setObject(value, key);
            // The dictionary holds its own reference after setObject, so the one that convert
            // returned is given up here. The array branch does the same.
            value->release();
        }
        return dict;
    }
    if (std::strcmp(name, "array") == 0) {
        std::vector<pugi::xml_node> children;
        if (!elementsOf(node, children)) {
            why = "text inside <array>";
            return nullptr;
        }
        auto* array = new Array();
        array->reserve(static_cast<unsigned int>(children.size()));
        for (pugi::xml_node child : children) {
            Ref* value = convert(child, depth + 1, why);
            if (!value) {
                array->release();
                return nullptr;
            }
            array->addObject(value);
            value->release();
        }
        return array;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        // The test is for any child node, so even a blank between the opening and closing tags is
        // refused.
        if (node.first_child()) {
            why = "content inside <true/> or <false/>";
            return nullptr;
        }
        return new String(name[0] == 't' ? "1" : "0");
    }
    static const char* const scalars[] = {"string", "integer", "real", "date", "data"};
    for (const char* scalar : scalars) {
        if (std::strcmp(name, scalar) == 0) {
            std::string text;
            if (!scalarText(node, text)) {
                why = "an element inside a scalar value";
                return nullptr;
            }
            return new String(std::move(text));
        }
    }
    why = "an unknown element";
    return nullptr;
}

// The root value as a new object, or null after logging why; label names the source in the log.
Ref* parseRoot(std::string_view text, const char* label) {
    pugi::xml_document doc;
    // Without parse_ws_pcdata a string made only of spaces would lose its text and read as empty.
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        log(LogLevel::Error, "plist %s is not valid XML: %s at byte %lld", label, result.description(),
            static_cast<long long>(result.offset));
        return nullptr;
    }
    pugi::xml_node root = doc.document_element();
    if (root && std::strcmp(root.name(), "plist") == 0) {
        std::vector<pugi::xml_node> values;
        // Since elementsOf skips blanks, only the number of elements counts: an empty wrapper and
        // one with two values are both refused.
        if (!elementsOf(root, values) || values.size() != 1) {
            log(LogLevel::Error, "plist %s must hold exactly one value", label);
            return nullptr;
        }
        root = values.front();
    }
    if (!root) {
        log(LogLevel::Error, "plist %s is empty", label);
        return nullptr;
    }
    std::string why;
    Ref* value = convert(root, 0, why);
    if (!value) log(LogLevel::Error, "plist %s is malformed: %s", label, why.c_str());
    return value;
}

template <class T>
T* rootAs(Ref* value, const char* label, const char* kind) {
    // Null passes through silently because the reason was logged where the failure happened.
    if (!value) return nullptr;
    if (auto* typed = dynamic_cast<T*>(value)) {
        // Takes over the caller's reference: it goes to the autorelease pool here, or is released
        // below on a type mismatch.
        typed->autorelease();
        return typed;
    }
    log(LogLevel::Error, "plist %s does not hold %s at its root", label, kind);
    value->release();
    return nullptr;
}

Ref* parseFile(std::string_view name) {
    std::string label(name);
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    std::optional<std::string> text;
    if (!path.empty()) text = FileUtils::getInstance()->getFileData(path);
    // A name that does not resolve and a file that cannot be read end in the same message.
    if (!text) {
        log(LogLevel::Error, "plist %s not found", label.c_str());
        return nullptr;
    }
    return parseRoot(*text, label.c_str());
}

}  // namespace

Dictionary* readPlistDictionary(std::string_view name) {
    // A string_view need not end in a NUL, so the name is copied before it is passed on as a C
    // string.
    std::string label(name);
    return rootAs<Dictionary>(parseFile(name), label.c_str(), "a dictionary");
}

Array* readPlistArray(std::string_view name) {
    std::string label(name);
    return rootAs<Array>(parseFile(name), label.c_str(), "an array");
}

Dictionary* readPlistDictionaryFromText(std::string_view text) {
    return rootAs<Dictionary>(parseRoot(text, "text"), "text", "a dictionary");
}

Array* readPlistArrayFromText(std::string_view text) {
    return rootAs<Array>(parseRoot(text, "text"), "text", "an array");
}

}  // namespace engine
