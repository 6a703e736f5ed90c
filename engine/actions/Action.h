// Base classes of actions: an action changes its target over time, stepped by the action manager.
#pragma once

#include <cstddef>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Makes sure the director has the action manager that will run this action.
    Action();

    // From the action store, so that actions made together lie together (main thread only, as every Ref).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    virtual bool isDone() const { return true; }
    // Binds the action to a target and resets its progress; called again for every restart.
    virtual void startWithTarget(Node* target) { m_originalTarget = m_target = target; }
    // Called once when the action runs to its end; removing an action early does not call it.
    virtual void stop() { m_target = nullptr; }
    // Advances by dt seconds of director time.
    virtual void step(float /*dt*/) {}
    // Applies progress t in [0, 1].
    void update(float t) override { (void)t; }

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

// An action with a duration (instant actions have 0).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    // A new autoreleased action doing the opposite, or null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    // A new autoreleased action of the same kind and arguments, not started.
    virtual FiniteTimeAction* clone() const = 0;

protected:
    float m_duration = 0;
};

}  // namespace engine
