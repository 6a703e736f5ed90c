// One-shot layout animation node.
#include "shell/widgets/AnimationNode.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/widgets/AnimationNodeCCBILayer.h"

// Plays a layout's timeline on a node that removes itself after a set number of completions.
// Loading puts the layout under this node and makes the node the delegate of the layout's
// animation manager, whose completion calls are counted until the optional name is posted and the
// node leaves its parent.
AnimationNode* AnimationNode::create() { return engine::createAutoreleased<AnimationNode>(); }

AnimationNode::~AnimationNode() {
    // The manager may outlive this node, so its pointer back is cleared, but not when another
    // delegate has taken the place.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void AnimationNode::loadCCBI(const std::string& file, int count) { loadCCBI(file, "texiao", "", count); }

void AnimationNode::loadCCBI(const std::string& file, const std::string& sequence, const std::string& notificationName,
                             int count) {
    m_count = count;
    m_notificationName = notificationName;
    engine::Node* root = GlobalWindows::openSubUI(file.c_str(), AnimationNodeCCBILayer::kClassName,
                                                  AnimationNodeCCBILayerLoader::loader(), this);
    if (!root) return;
    auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
    if (!manager) return;
    manager->setDelegate(this);
    manager->runAnimationsForSequenceNamed(sequence);
    m_animationManager = engine::RefPtr<engine::AnimationManager>(manager);
}

void AnimationNode::completedAnimationSequenceNamed(const char*) {
    // With a count of 2 the first call returns at 1 and the second goes on; a count of 0 or less
    // ends at the first completion.
    if (++m_completed < m_count) return;
    engine::RefPtr<AnimationNode> self(this);  // an observer or the removal may drop the last other reference
    if (!m_notificationName.empty()) engine::NotificationCenter::getInstance()->postNotification(m_notificationName);
    removeFromParentAndCleanup(true);
}
