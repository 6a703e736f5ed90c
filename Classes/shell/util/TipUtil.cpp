// Tip placement.
#include "shell/util/TipUtil.h"

#include "engine/scene/Node.h"
#include "shell/hub/RetinaTools.h"

// Works in world coordinates: the node's position is converted through its parent, then the tip's
// anchor corner and position are chosen together. The tip's own parent should therefore share the
// world's space.
void TipUtil::setTipPosition(engine::Node* tip, const engine::Node* node, int mode) {
    if (!tip || !node) return;
    const engine::Node* parent = node->getParent();
    engine::Point p = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    const engine::Size& size = node->getContentSize();
    tip->ignoreAnchorPointForPosition(false);

    if (mode == 0) {
        bool right = p.x > RetinaTools::RetinaScale(450);
        bool high = p.y > RetinaTools::RetinaScale(350);
        float x = right ? p.x : p.x + size.width;
        // A low node below the screen's edge is raised to y = 0. With neither threshold passed, a
        // node at (100, 200) and 80 wide puts the tip's lower left corner at (180, 200).
        float y = high ? p.y + size.height : (p.y > 0 ? p.y : 0);
        tip->setAnchorPoint(engine::Point(right ? 1.0f : 0.0f, high ? 1.0f : 0.0f));
        tip->setPosition(x, y);
    } else if (mode == 1) {
        bool high = p.y > RetinaTools::RetinaScale(300);
        tip->setAnchorPoint(engine::Point(0, high ? 1.0f : 0.0f));
        tip->setPosition(p.x, high ? p.y : p.y + size.height);
    }
}
