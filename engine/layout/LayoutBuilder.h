// Builds layout text in code, for tests and tools that need a layout without a file.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Selectors.h"

namespace engine {

class LayoutNode {
public:
    explicit LayoutNode(const std::string& className, const std::string& base = "");
    LayoutNode& prop(const std::string& name, nlohmann::ordered_json value);
    LayoutNode& member(const std::string& name, bool toOwner = false);
    LayoutNode& menuHandler(const std::string& name, bool toOwner = false);
    LayoutNode& controlHandler(const std::string& name, ControlEvent events = 32, bool toOwner = false);
    LayoutNode& id(const std::string& name);
    LayoutNode& add(const LayoutNode& child);
    const nlohmann::ordered_json& json() const { return m_json; }

private:
    nlohmann::ordered_json m_json;
};

// One keyframe track: [time, value] pairs for a node id (empty = root).
nlohmann::ordered_json layoutTrack(const std::string& nodeId, const std::string& property,
                                   const std::vector<std::pair<float, nlohmann::ordered_json>>& keyframes);
nlohmann::ordered_json layoutTimeline(const std::string& name, float duration,
                                      std::vector<nlohmann::ordered_json> tracks, const std::string& next = "");

// The whole layout document as text, ready for LayoutReader::readNodeGraphFromString or a file.
std::string layoutText(const LayoutNode& root, std::vector<nlohmann::ordered_json> timelines = {},
                       const std::string& autoPlay = "");

}  // namespace engine
