// The title badge over a party avatar.
#include "party/TitleCCBNode.h"

#include <algorithm>
#include <string>

#include "club/RoleAnimations.h"
#include "shell/hub/GlobalWindows.h"

// Hangs one layout under the node at 80% size and keeps its animation manager, through which
// setLevel runs the sequence named after the level.
TitleCCBNode* TitleCCBNode::create() { return engine::createAutoreleased<TitleCCBNode>(); }

bool TitleCCBNode::init() {
    if (!engine::Node::init()) return false;
    engine::AnimationManager* manager = nullptr;
    if (engine::Node* root = GlobalWindows::openNode(kLayoutFile, this, RoleLoader::loader(), &manager)) {
        root->setScale(0.8f);
        addChild(root, 0, kRootTag);
        m_manager = manager;
    }
    // A layout that cannot be opened still gives a usable node, just without a badge.
    return true;
}

void TitleCCBNode::setLevel(int level) {
    if (level < 1) return;
    // Stored even without a manager, so getLevel answers either way.
    m_level = std::min(level, kTopLevel);
    if (m_manager) m_manager->runAnimationsForSequenceNamed(std::to_string(m_level).c_str());
}
