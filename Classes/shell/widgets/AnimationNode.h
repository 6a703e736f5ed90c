// A one-shot layout animation: plays a timeline a given number of times, may post a name, then goes.
#pragma once

#include <string>

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class AnimationNode : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static AnimationNode* create();
    ~AnimationNode() override;

    // Reads the layout (its "AnimationNodeCCBILayer" nodes by their loader) under this node and runs the
    // sequence ("texiao" in the short form); a file that cannot be read adds nothing.
    void loadCCBI(const std::string& file, int count);
    void loadCCBI(const std::string& file, const std::string& sequence, const std::string& notificationName, int count);
    // Counts completions; at the count posts the name (when not empty, no object) and removes the node.
    void completedAnimationSequenceNamed(const char* name) override;

    int getCompleted() const { return m_completed; }
    int getCount() const { return m_count; }
    const std::string& getNotificationName() const { return m_notificationName; }

private:
    std::string m_notificationName;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    int m_count = 0;
    int m_completed = 0;
};
