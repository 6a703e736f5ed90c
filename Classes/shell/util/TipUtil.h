// Places a tip beside the node it explains, opening towards the middle of the screen.
#pragma once

namespace engine {
class Node;
}

class TipUtil {
public:
    TipUtil() = delete;

    // Mode 0 picks the corner by both world coordinates of the node (thresholds 450 and 350 through
    // RetinaScale), mode 1 by its height alone (300); comparisons are strict. Any other mode only makes the
    // tip's anchor count for its position.
    static void setTipPosition(engine::Node* tip, const engine::Node* node, int mode);
};
