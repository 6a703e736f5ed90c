// JSON text to and from engine dictionaries, arrays and string objects; every leaf is a string object.
#include "net/JsonDictCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/io/MessageBox.h"
#include "engine/core/String.h"

namespace ondemand = simdjson::ondemand;
using nlohmann::ordered_json;

namespace {

// The box every failed read shows; the caller goes on with an empty container.
void showAssertBox(const char* file, const char* function, int line) {
    char text[512];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", file, function, line);
    engine::messageBox(text, "Assert error");
}
#define LUMIVANE_JSON_ASSERT_BOX(function) showAssertBox(__FILE__, function, __LINE__)

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isJsonSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isJsonSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The on-demand reader hands out a number's token without checking it; we keep that text, so we check
// it against the JSON number grammar ourselves (which also accepts integers too large for 64 bits).
bool isJsonNumber(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && s[i] == '-') ++i;
    if (i >= n) return false;
    if (s[i] == '0') {
        ++i;
    } else if (s[i] >= '1' && s[i] <= '9') {
        while (i < n && isDigit(s[i])) ++i;
    } else {
        return false;
    }
    if (i < n && s[i] == '.') {
        std::size_t first = ++i;
        while (i < n && isDigit(s[i])) ++i;
        if (i == first) return false;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t first = i;
        while (i < n && isDigit(s[i])) ++i;
        if (i == first) return false;
    }
    return i == n;
}

// The text a scalar token stands for; false when the token is not a valid scalar of that type.
bool scalarText(ondemand::json_type type, std::string_view token, std::string_view& text) {
    switch (type) {
        case ondemand::json_type::number:
            text = token;
            return isJsonNumber(token);
        case ondemand::json_type::boolean:
            text = token;
            return token == "true" || token == "false";
        case ondemand::json_type::null:
            text = {};
            return token == "null";
        default:
            return false;
    }
}

// What one read may build: nesting and the number of values, counted as they are made, so that a
// hostile text fails before it costs seconds or gigabytes.
struct Budget {
    int maxDepth;
    std::size_t valuesLeft;
    bool take() {
        if (valuesLeft == 0) return false;
        --valuesLeft;
        return true;
    }
};

// Builders own one reference to what they make; a failed read releases everything it made, so a
// caller never sees part of a document. A null target only validates (the elements of an array read
// as a dictionary).
bool readValue(ondemand::value& value, int depth, Budget& budget, engine::Ref** out);

bool readMembers(ondemand::object& object, int depth, Budget& budget, engine::Dictionary* into) {
    for (auto item : object) {
        ondemand::field field;
        if (std::move(item).get(field) != simdjson::SUCCESS) return false;
        std::string_view key;
        if (field.unescaped_key().get(key) != simdjson::SUCCESS) return false;
        // Every member is kept, one with an empty name too (under the empty key): it must not hide the
        // members after it.
        engine::Ref* child = nullptr;
        if (!readValue(field.value(), depth, budget, into ? &child : nullptr)) return false;
        if (into) {
            into->setObject(child, key);
            child->release();
        }
    }
    return true;
}

bool readMemberValues(ondemand::object& object, int depth, Budget& budget, engine::Array* into) {
    for (auto item : object) {
        ondemand::field field;
        if (std::move(item).get(field) != simdjson::SUCCESS) return false;
        std::string_view key;
        if (field.unescaped_key().get(key) != simdjson::SUCCESS) return false;
        engine::Ref* child = nullptr;
        if (!readValue(field.value(), depth, budget, into ? &child : nullptr)) return false;
        if (into) {
            into->addObject(child);
            child->release();
        }
    }
    return true;
}

bool readElements(ondemand::array& array, int depth, Budget& budget, engine::Array* into) {
    for (auto item : array) {
        ondemand::value element;
        if (std::move(item).get(element) != simdjson::SUCCESS) return false;
        engine::Ref* child = nullptr;
        if (!readValue(element, depth, budget, into ? &child : nullptr)) return false;
        if (into) {
            into->addObject(child);
            child->release();
        }
    }
    return true;
}

template <class Container, class Fill>
bool readContainer(engine::Ref** out, Fill fill) {
    Container* container = out ? new Container() : nullptr;
    if (!fill(container)) {
        if (container) container->release();
        return false;
    }
    if (out) *out = container;
    return true;
}

bool readValue(ondemand::value& value, int depth, Budget& budget, engine::Ref** out) {
    if (depth > budget.maxDepth) {
        engine::log(engine::LogLevel::Error, "JSON nesting deeper than %d", budget.maxDepth);
        return false;
    }
    if (!budget.take()) {
        engine::log(engine::LogLevel::Error, "JSON text holds too many values");
        return false;
    }
    ondemand::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS) return false;
    switch (type) {
        case ondemand::json_type::object: {
            ondemand::object object;
            if (value.get_object().get(object) != simdjson::SUCCESS) return false;
            return readContainer<engine::Dictionary>(
                out, [&](engine::Dictionary* d) { return readMembers(object, depth + 1, budget, d); });
        }
        case ondemand::json_type::array: {
            ondemand::array array;
            if (value.get_array().get(array) != simdjson::SUCCESS) return false;
            return readContainer<engine::Array>(
                out, [&](engine::Array* a) { return readElements(array, depth + 1, budget, a); });
        }
        case ondemand::json_type::string: {
            std::string_view text;
            if (value.get_string().get(text) != simdjson::SUCCESS) return false;
            if (out) *out = new engine::String(std::string(text));
            return true;
        }
        default: {
            std::string_view text;
            if (!scalarText(type, trim(value.raw_json_token()), text)) return false;
            if (out) *out = new engine::String(std::string(text));
            return true;
        }
    }
}

enum class Want { Dictionary, Array, ObjectOnly };

// Reads a whole document into a new container (one owned reference); null when the text is not JSON
// or goes past the limits.
engine::Ref* readDocument(std::string_view text, Want want, const JsonDictCodec::Limits& limits) {
    // Files saved by some editors start with a UTF-8 byte order mark, which JSON readers may skip.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    thread_local ondemand::parser parser;
    simdjson::padded_string padded(text);
    ondemand::document doc;
    if (parser.iterate(padded).get(doc) != simdjson::SUCCESS) return nullptr;
    ondemand::json_type type;
    if (doc.type().get(type) != simdjson::SUCCESS) return nullptr;

    if (want == Want::ObjectOnly && type != ondemand::json_type::object) return nullptr;

    Budget budget{limits.maxDepth, limits.maxValues};
    engine::Ref* result = nullptr;
    bool ok = false;
    if (type == ondemand::json_type::object) {
        ondemand::object object;
        if (doc.get_object().get(object) != simdjson::SUCCESS) return nullptr;
        if (want != Want::Array)
            ok = readContainer<engine::Dictionary>(
                &result, [&](engine::Dictionary* d) { return readMembers(object, 2, budget, d); });
        else
            ok = readContainer<engine::Array>(
                &result, [&](engine::Array* a) { return readMemberValues(object, 2, budget, a); });
    } else if (type == ondemand::json_type::array) {
        ondemand::array array;
        if (doc.get_array().get(array) != simdjson::SUCCESS) return nullptr;
        if (want == Want::Array) {
            ok = readContainer<engine::Array>(&result,
                                              [&](engine::Array* a) { return readElements(array, 2, budget, a); });
        } else {
            // Array elements have no names: an empty dictionary, once the text proved to be JSON.
            ok = readElements(array, 2, budget, nullptr);
            if (ok) result = new engine::Dictionary();
        }
    } else {
        // A lone scalar is JSON but holds no members or elements.
        std::string_view token;
        if (doc.raw_json_token().get(token) != simdjson::SUCCESS) return nullptr;
        token = trim(token);
        if (token != trim(text)) return nullptr;
        std::string_view scalar;
        if (type == ondemand::json_type::string)
            ok = doc.get_string().get(scalar) == simdjson::SUCCESS;
        else
            ok = scalarText(type, token, scalar);
        if (!ok) return nullptr;
        if (want == Want::Dictionary)
            return new engine::Dictionary();
        return new engine::Array();
    }
    // Anything after the top container (a second value, a stray bracket) makes the text unparsable.
    if (ok && doc.current_location().error() != simdjson::OUT_OF_BOUNDS) ok = false;
    if (!ok) {
        if (result) result->release();
        return nullptr;
    }
    return result;
}

std::optional<std::map<std::string, JsonDictCodec::Kind>> readKinds(std::string_view text,
                                                                     const JsonDictCodec::Limits& limits) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    thread_local ondemand::parser parser;
    simdjson::padded_string padded(text);
    ondemand::document doc;
    if (parser.iterate(padded).get(doc) != simdjson::SUCCESS) return std::nullopt;
    ondemand::json_type type;
    if (doc.type().get(type) != simdjson::SUCCESS || type != ondemand::json_type::object) return std::nullopt;
    ondemand::object object;
    if (doc.get_object().get(object) != simdjson::SUCCESS) return std::nullopt;
    Budget budget{limits.maxDepth, limits.maxValues};
    std::map<std::string, JsonDictCodec::Kind> kinds;
    for (auto item : object) {
        ondemand::field field;
        if (std::move(item).get(field) != simdjson::SUCCESS) return std::nullopt;
        std::string_view key;
        if (field.unescaped_key().get(key) != simdjson::SUCCESS) return std::nullopt;
        ondemand::json_type kind;
        if (field.value().type().get(kind) != simdjson::SUCCESS) return std::nullopt;
        if (!readValue(field.value(), 2, budget, nullptr)) return std::nullopt;
        kinds[std::string(key)] = kind == ondemand::json_type::object  ? JsonDictCodec::Kind::Object
                                  : kind == ondemand::json_type::array ? JsonDictCodec::Kind::Array
                                                                       : JsonDictCodec::Kind::Scalar;
    }
    if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS) return std::nullopt;
    return kinds;
}

template <class Container>
Container* finish(engine::Ref* owned) {
    auto* container = owned ? static_cast<Container*>(owned) : new Container();
    container->autorelease();
    return container;
}

// Containers on the path being written: a container inside itself is left out rather than recursed.
thread_local std::vector<const engine::Ref*> t_writePath;

class WritePath {
public:
    explicit WritePath(const engine::Ref* container) {
        if (t_writePath.size() >= static_cast<std::size_t>(JsonDictCodec::kMaxDepth)) {
            engine::log(engine::LogLevel::Error, "JSON writer: nesting deeper than %d left out",
                        JsonDictCodec::kMaxDepth);
            return;
        }
        if (std::find(t_writePath.begin(), t_writePath.end(), container) != t_writePath.end()) {
            engine::log(engine::LogLevel::Error, "JSON writer: a container holding itself left out");
            return;
        }
        t_writePath.push_back(container);
        m_entered = true;
    }
    ~WritePath() {
        if (m_entered) t_writePath.pop_back();
    }
    bool entered() const { return m_entered; }

private:
    bool m_entered = false;
};

void addTo(ordered_json& parent, const std::string& name, ordered_json&& node) {
    if (parent.is_array() || (parent.is_null() && name.empty()))
        parent.push_back(std::move(node));
    else
        parent[name] = std::move(node);
}

void addValue(ordered_json& parent, const std::string& name, const engine::Ref* value) {
    if (const auto* text = dynamic_cast<const engine::String*>(value))
        addTo(parent, name, ordered_json(text->getString()));
    else if (const auto* array = dynamic_cast<const engine::Array*>(value))
        JsonDictCodec::serializeArray(array, parent, name);
    else if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(value))
        JsonDictCodec::serializeDictionary(dictionary, parent, name);
    // Any other object has no JSON form and is left out.
}

std::string dump(const ordered_json& holder, ordered_json fallback) {
    const ordered_json& root = holder.empty() ? fallback : holder.front();
    // Invalid UTF-8 cannot be written as JSON; it becomes U+FFFD instead of failing the whole text.
    return root.dump(4, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

void JsonDictCodec::serializeDictionary(const engine::Dictionary* dictionary, ordered_json& parent,
                                        const std::string& name) {
    if (!dictionary) return;
    WritePath path(dictionary);
    if (!path.entered()) return;
    ordered_json node = ordered_json::object();
    const bool intKeys = dictionary->keyType() == engine::Dictionary::KeyType::Int;
    for (const auto& element : *dictionary)
        addValue(node, intKeys ? std::to_string(element.getIntKey()) : element.getStrKey(), element.getObject());
    addTo(parent, name, std::move(node));
}

void JsonDictCodec::serializeArray(const engine::Array* array, ordered_json& parent, const std::string& name) {
    if (!array) return;
    WritePath path(array);
    if (!path.entered()) return;
    ordered_json node = ordered_json::array();
    for (const engine::Ref* element : *array) addValue(node, std::string(), element);
    addTo(parent, name, std::move(node));
}

std::string JsonDictCodec::serializeDictionary(const engine::Dictionary* dictionary) {
    ordered_json holder = ordered_json::array();
    serializeDictionary(dictionary, holder, std::string());
    return dump(holder, ordered_json::object());
}

std::string JsonDictCodec::serializeDictionary(const engine::Array* array) {
    ordered_json holder = ordered_json::array();
    serializeArray(array, holder, std::string());
    return dump(holder, ordered_json::array());
}

engine::Dictionary* JsonDictCodec::deserializeAsStr(const engine::String* text) {
    engine::Ref* read = text ? readDocument(text->getString(), Want::Dictionary, Limits{}) : nullptr;
    if (!read) LUMIVANE_JSON_ASSERT_BOX("deserializeAsStr");
    return finish<engine::Dictionary>(read);
}

engine::Dictionary* JsonDictCodec::deserializeAsConstChar(const char* text) {
    engine::Ref* read = text ? readDocument(std::string_view(text), Want::Dictionary, Limits{}) : nullptr;
    if (!read) LUMIVANE_JSON_ASSERT_BOX("deserializeAsConstChar");
    return finish<engine::Dictionary>(read);
}

engine::Array* JsonDictCodec::deserializeAsStrForArray(const engine::String* text) {
    engine::Ref* read = text ? readDocument(text->getString(), Want::Array, Limits{}) : nullptr;
    if (!read) LUMIVANE_JSON_ASSERT_BOX("deserializeAsStrForArray");
    return finish<engine::Array>(read);
}

std::optional<std::map<std::string, JsonDictCodec::Kind>> JsonDictCodec::memberKinds(std::string_view text,
                                                                                       const Limits& limits) {
    return readKinds(text, limits);
}

engine::Array* JsonDictCodec::deserializeArray(std::string_view text) {
    engine::Ref* read = readDocument(text, Want::Array, Limits{});
    return read ? finish<engine::Array>(read) : nullptr;
}

engine::Dictionary* JsonDictCodec::deserializeObject(std::string_view text) { return deserializeObject(text, Limits{}); }

engine::Dictionary* JsonDictCodec::deserializeObject(std::string_view text, const Limits& limits) {
    engine::Ref* read = readDocument(text, Want::ObjectOnly, limits);
    return read ? finish<engine::Dictionary>(read) : nullptr;
}
