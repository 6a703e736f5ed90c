// Sets a node's display frame by frame name when the node can show frames (sprites); used by timelines.
#pragma once

#include <string>

namespace engine {

class Node;

// Returns false when the node shows no frames or the frame is unknown.
bool applySpriteFrame(Node* node, const std::string& frameName);

}  // namespace engine
