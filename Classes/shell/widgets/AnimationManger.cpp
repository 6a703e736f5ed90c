// One-shot animation player.
#include "shell/widgets/AnimationManger.h"

#include "shell/widgets/AnimationNode.h"

// Each playAnimation call puts a new AnimationNode under the given parent and then has it load the
// layout. The player keeps no reference to it, so several animations can run at once and none can
// be stopped from here.
AnimationManger* AnimationManger::create() { return engine::createAutoreleased<AnimationManger>(); }

void AnimationManger::playAnimation(engine::Node* parent, const engine::Point& point, int type, int count) {
    const char* file = type == 2 ? "xin.ccbi" : type == 3 ? "dideng.ccbi" : nullptr;
    // Checked before the node is created, so an unknown type leaves no empty node under the
    // parent.
    if (!file || !parent) return;
    AnimationNode* node = AnimationNode::create();
    parent->addChild(node);
    node->setPosition(point);
    node->loadCCBI(file, count);
}

void AnimationManger::playAnimation(engine::Node* parent, const engine::Point& point, const std::string& file,
                                    const std::string& sequence, int count, const std::string& notificationName) {
    if (!parent) return;
    AnimationNode* node = AnimationNode::create();
    node->setPosition(point);
    parent->addChild(node);
    node->loadCCBI(file, sequence, notificationName, count);
}
