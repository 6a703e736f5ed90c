// One-shot layout animation node.
#include "shell/AnimationNode.h"

#include "engine/LayoutReader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/NotificationCenter.h"
#include "shell/AnimationNodeCCBILayer.h"

namespace {
// Plays one timeline of a layout and removes itself after a set number of completions, posting a
// notification first if one was named. loadCCBI() reads the layout with this node as owner and
// parent, then becomes the delegate of the manager stored in the root's user object. If the layout
// or its manager is missing, nothing plays and the node stays until others remove it.
engine::Node* readLayout(const std::string& file, const char* className, engine::NodeLoader* loader,
                         engine::Node* parent) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(className, loader);
    engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader(library));
    // Gives back the reference from new; the RefPtr holds its own and frees the reader on return.
    reader->release();
    engine::Node* root = reader->readNodeGraphFromFile(file, parent);
    if (root && parent) parent->addChild(root);
    return root;
}
}  // namespace

AnimationNode* AnimationNode::create() { return engine::createAutoreleased<AnimationNode>(); }

AnimationNode::~AnimationNode() {
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void AnimationNode::loadCCBI(const std::string& file, int count) { loadCCBI(file, "texiao", "", count); }

void AnimationNode::loadCCBI(const std::string& file, const std::string& sequence,
                             const std::string& notificationName, int count) {
    m_count = count;
    m_notificationName = notificationName;
    engine::Node* root =
        readLayout(file, AnimationNodeCCBILayer::kClassName, AnimationNodeCCBILayerLoader::loader(), this);
    if (!root) return;
    auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
    if (!manager) return;
    // Set before the timeline starts, so that its completion is reported here.
    manager->setDelegate(this);
    manager->runAnimationsForSequenceNamed(sequence);
    m_animationManager = engine::RefPtr<engine::AnimationManager>(manager);
}

void AnimationNode::completedAnimationSequenceNamed(const char*) {
    // With a count of 3 the first two completions return and the third goes on; 0 or 1 ends at the
    // first.
    if (++m_completed < m_count) return;
    engine::RefPtr<AnimationNode> self(this);  // an observer or the removal may drop the last other reference
    if (!m_notificationName.empty()) engine::NotificationCenter::getInstance()->postNotification(m_notificationName);
    removeFromParentAndCleanup(true);
}
