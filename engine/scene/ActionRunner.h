// What the scene graph needs of whatever runs actions on nodes; the action layer provides it (ActionManager).
#pragma once

#include <cstddef>

namespace engine {

class Action;
class Node;

// The director holds one and steps it once per frame after the scheduler; nodes start, stop, find, pause and
// resume their actions through it. It exists from the first action made: before that a node has no actions.
class ActionRunner {
public:
    // Starts the action on the target (retaining both while it runs).
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAllActions() = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual Action* getActionByTag(int tag, const Node* target) const = 0;
    virtual unsigned int numberOfRunningActionsInTarget(const Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;
    virtual std::size_t numberOfTargets() const = 0;
    // Steps each running action by dt seconds.
    virtual void update(float dt) = 0;
    // True while the action being stepped has been removed during its own step.
    virtual bool isSteppingActionCancelled() const = 0;

protected:
    ~ActionRunner() = default;
};

}  // namespace engine
