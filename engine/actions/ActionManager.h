// Runs every node's actions; stepped by the director once per frame after the scheduler.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/InPlaceStep.h"
#include "engine/core/PointerMap.h"
#include "engine/core/Ref.h"
#include "engine/scene/ActionRunner.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref, public ActionRunner {
public:
    // The manager the director runs, made and handed to the director when the first action is made.
    static ActionManager* shared();

    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on the target (retaining both while it runs).
    void addAction(Action* action, Node* target, bool paused) override;
    void removeAllActions() override;
    void removeAllActionsFromTarget(Node* target) override;
    void removeAction(Action* action) override;
    void removeActionByTag(int tag, Node* target) override;
    Action* getActionByTag(int tag, const Node* target) const override;
    unsigned int numberOfRunningActionsInTarget(const Node* target) const override;
    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    std::size_t numberOfTargets() const override { return m_targets.size(); }

    // Steps each running action; actions that finish are stopped and dropped. Actions added during
    // the step first run in the next one.
    void update(float dt) override;
    // True while the action being stepped has been removed during its own step (its target was
    // cleaned up, or it was stopped by one of its callbacks); combinators then run nothing more of it.
    bool isSteppingActionCancelled() const override { return m_steppingCancelled; }

    // For the objects of an action this manager steps from its record (see InPlaceStep): writes the
    // record's values back into them, or also lets go of them, so they run themselves from then on.
    void refreshKept(const Action* action);
    void releaseKept(const Action* action);

private:
    // A running action and what a step needs of it, kept in the manager's list in the order of the
    // step, so that most steps read this and the target only.
    struct Slot {
        Action* action = nullptr;  // null marks a removed slot
        InPlaceStep inPlace;
    };
    // A target's actions: most targets run one or two, which stay inside the element, so a step reads
    // them without another allocation's cache line; more move to the heap.
    class Slots {
    public:
        Slots() = default;
        Slots(const Slots&) = delete;
        Slots& operator=(const Slots&) = delete;
        Slots(Slots&& other) noexcept { take(other); }
        Slots& operator=(Slots&& other) noexcept {
            if (this != &other) {
                freeHeap();
                take(other);
            }
            return *this;
        }
        ~Slots() { freeHeap(); }
        std::size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        Slot& operator[](std::size_t i) { return m_data[i]; }
        const Slot& operator[](std::size_t i) const { return m_data[i]; }
        Slot* begin() { return m_data; }
        Slot* end() { return m_data + m_size; }
        const Slot* begin() const { return m_data; }
        const Slot* end() const { return m_data + m_size; }
        // The slot of the action, or null.
        Slot* find(const Action* action);
        void push_back(Action* action) {
            if (m_size == m_capacity) grow();
            m_data[m_size++] = Slot{action, {}};
        }
        // Closes the removed (null) slots, keeping the order of the rest.
        void eraseRemoved();

    private:
        static constexpr std::uint32_t kInline = 2;
        void grow();
        void take(Slots& other);
        void freeHeap() {
            if (m_data != m_inline) delete[] m_data;
        }
        Slot m_inline[kInline] = {};
        Slot* m_data = m_inline;
        std::uint32_t m_size = 0;
        std::uint32_t m_capacity = kInline;
    };
    struct Element {
        Node* target = nullptr;  // null once the element was dropped (it waits for the compaction)
        bool paused = false;
        Slots actions;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // The target's position in m_order, or kNone.
    std::size_t positionOf(const Node* target) const;
    const Element* find(const Node* target) const;
    void removeAt(Element& element, std::size_t index);
    // The slot running the action, or null.
    Slot* slotOf(const Action* action);
    // Outside a step: closes the element's emptied slots and, when none is left, drops the element and
    // releases its target. Costs only this target; the list itself is compacted later.
    void settle(std::size_t position);
    // Drops removed slots and targets left without actions; once per step after a removal.
    void compact();
    // Outside a step or a removal, once dropped elements outnumber the live ones, so the list stays
    // bounded without a walk per removal.
    void compactIfSparse();

    // Targets in the order they first got an action, side by side, so a step reads them as one stream.
    // Releasing an action may start another (appending a target and moving the list), so a walk holds
    // positions, never elements; positions change only in compactIfSparse, which waits for every walk.
    std::vector<Element> m_order;
    PointerMap<const Node*, std::size_t> m_targets;  // position in m_order
    bool m_removed = false;                          // a slot was emptied since the last compaction
    std::size_t m_dropped = 0;                       // dropped elements still in m_order
    bool m_updating = false;
    int m_walking = 0;  // removals under way, which the compaction must not move elements under
    Action* m_stepping = nullptr;
    std::size_t m_steppingAt = kNone;  // position of the target whose action runs, within a step
    bool m_steppingCancelled = false;
};

}  // namespace engine
