// Layout documents built in code.
#include "engine/layout/LayoutBuilder.h"

namespace engine {

// "base" is written only when given; the reader falls back to it when it has no loader for the
// class.
LayoutNode::LayoutNode(const std::string& className, const std::string& base) {
    m_json["class"] = className;
    if (!base.empty()) m_json["base"] = base;
}

// The first call turns the missing "props" into an object. Order of calls is order in the text,
// which the reader follows; setting a name again replaces its value but keeps its first place.
LayoutNode& LayoutNode::prop(const std::string& name, nlohmann::ordered_json value) {
    m_json["props"][name] = std::move(value);
    return *this;
}

LayoutNode& LayoutNode::member(const std::string& name, bool toOwner) {
    m_json["member"] = name;
    if (toOwner) m_json["assign"] = "owner";
    return *this;
}

// "handlerTarget" is one key for the whole entry, so toOwner here also directs a control handler
// of the same node, and the other way round.
LayoutNode& LayoutNode::menuHandler(const std::string& name, bool toOwner) {
    m_json["menuHandler"] = name;
    if (toOwner) m_json["handlerTarget"] = "owner";
    return *this;
}

LayoutNode& LayoutNode::controlHandler(const std::string& name, ControlEvent events, bool toOwner) {
    m_json["controlHandler"] = name;
    // 32 is what the reader assumes when the key is absent; the two defaults have to stay equal.
    if (events != 32) m_json["controlEvents"] = events;
    if (toOwner) m_json["handlerTarget"] = "owner";
    return *this;
}

LayoutNode& LayoutNode::id(const std::string& name) {
    m_json["id"] = name;
    return *this;
}

// Copies the child as it is now, so finish a child before adding it: later changes to it do not
// reach this node.
LayoutNode& LayoutNode::add(const LayoutNode& child) {
    m_json["children"].push_back(child.m_json);
    return *this;
}

nlohmann::ordered_json layoutTrack(const std::string& nodeId, const std::string& property,
                                   const std::vector<std::pair<float, nlohmann::ordered_json>>& keyframes) {
    nlohmann::ordered_json track;
    if (!nodeId.empty()) track["node"] = nodeId;
    track["property"] = property;
    track["keyframes"] = nlohmann::ordered_json::array();
    // The pair (0.5, 255) becomes {"time": 0.5, "value": 255}.
    for (const auto& [time, value] : keyframes) track["keyframes"].push_back({{"time", time}, {"value", value}});
    return track;
}

// Writes no "id", so the reader numbers these timelines by position, from 0.
nlohmann::ordered_json layoutTimeline(const std::string& name, float duration,
                                      std::vector<nlohmann::ordered_json> tracks, const std::string& next) {
    nlohmann::ordered_json t;
    t["name"] = name;
    t["duration"] = duration;
    if (!next.empty()) t["next"] = next;
    t["tracks"] = std::move(tracks);
    return t;
}

// autoPlay is a timeline's name. dump throws if a string in the document is not valid UTF-8.
std::string layoutText(const LayoutNode& root, std::vector<nlohmann::ordered_json> timelines,
                       const std::string& autoPlay) {
    nlohmann::ordered_json doc;
    doc["format"] = "lumivane-layout";
    doc["version"] = 1;
    doc["root"] = root.json();
    if (!timelines.empty()) doc["timelines"] = std::move(timelines);
    if (!autoPlay.empty()) doc["autoPlay"] = autoPlay;
    return doc.dump(2);
}

}  // namespace engine
