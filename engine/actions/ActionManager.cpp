// Action manager: per-target action lists walked over indices, with removals deferred during a step.
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager* ActionManager::shared() {
    // Never destroyed, like the director that runs it; the director's reset empties it.
    static ActionManager* manager = [] {
        auto* m = new ActionManager();
        Director::getInstance()->setActionManager(m);
        return m;
    }();
    return manager;
}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::Slots::grow() {
    const std::uint32_t capacity = m_capacity * 2;
    auto* data = new Slot[capacity];
    std::copy(m_data, m_data + m_size, data);
    freeHeap();
    m_data = data;
    m_capacity = capacity;
}

void ActionManager::Slots::take(Slots& other) {
    m_size = other.m_size;
    m_capacity = other.m_capacity;
    if (other.m_data == other.m_inline) {
        std::copy(other.m_inline, other.m_inline + kInline, m_inline);
        m_data = m_inline;
    } else {
        m_data = other.m_data;
    }
    other.m_data = other.m_inline;
    other.m_size = 0;
    other.m_capacity = kInline;
}

void ActionManager::Slots::eraseRemoved() {
    m_size =
        static_cast<std::uint32_t>(std::remove_if(begin(), end(), [](const Slot& s) { return !s.action; }) - begin());
}

ActionManager::Slot* ActionManager::Slots::find(const Action* action) {
    for (Slot& s : *this)
        if (s.action == action) return &s;
    return nullptr;
}

std::size_t ActionManager::positionOf(const Node* target) const {
    // An action's callbacks mostly act on its own target: the one being stepped is known without a lookup.
    if (m_steppingAt < m_order.size() && m_order[m_steppingAt].target == target) return m_steppingAt;
    const std::size_t* at = m_targets.find(target);
    return at ? *at : kNone;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    const std::size_t at = positionOf(target);
    return at == kNone ? nullptr : &m_order[at];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    std::size_t at = positionOf(target);
    if (at == kNone) {
        at = m_order.size();
        Element& added = m_order.emplace_back();
        added.target = target;
        added.paused = paused;
        target->retain();
        m_targets[target] = at;
    }
    Element& e = m_order[at];
    // An action running on this target was started on it; only then is the list searched, so a target
    // given thousands of fresh actions is not walked once per action.
    if (action->getOriginalTarget() == target && e.actions.find(action)) return;
    action->retain();
    e.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, std::size_t index) {
    Slot& slot = element.actions[index];
    Action* action = slot.action;
    if (!action) return;
    // The action leaves with its current values, and runs itself if it is run again.
    slot.inPlace.release(action);
    slot.action = nullptr;
    m_removed = true;
    if (action == m_stepping) {
        // Removed during its own step: the step lets go of it once the action has returned.
        m_steppingCancelled = true;
        return;
    }
    action->release();  // may start other actions, appending to m_order: the element is not touched after
}

void ActionManager::removeAllActions() {
    // Stopping an action may add one elsewhere (appended, and left running); one compaction at the end.
    ++m_walking;
    const std::size_t targets = m_order.size();
    for (std::size_t t = 0; t < targets; ++t)
        for (std::size_t i = 0; i < m_order[t].actions.size(); ++i) removeAt(m_order[t], i);
    --m_walking;
    if (!m_updating) compact();
}

void ActionManager::settle(std::size_t position) {
    Element& element = m_order[position];
    element.actions.eraseRemoved();
    if (!element.actions.empty() || !element.target) return;
    Node* target = element.target;
    m_targets.erase(target);
    element.target = nullptr;
    ++m_dropped;
    compactIfSparse();
    // Last: releasing may destroy the node, whose destructor may come back here.
    target->release();
}

void ActionManager::compactIfSparse() {
    if (m_updating || m_walking > 0 || m_dropped < 64 || m_dropped < m_targets.size()) return;
    std::erase_if(m_order, [](const Element& e) { return !e.target; });
    m_dropped = 0;
    for (std::size_t i = 0; i < m_order.size(); ++i) m_targets[m_order[i].target] = i;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const std::size_t at = positionOf(target);
    if (at == kNone) return;
    ++m_walking;
    for (std::size_t i = 0; i < m_order[at].actions.size(); ++i) removeAt(m_order[at], i);
    --m_walking;
    // Releasing an action may add one to this target (appended, and left running).
    if (!m_updating) settle(at);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto holds = [action](Element& e) { return e.actions.find(action) != nullptr; };
    std::size_t at = action->getOriginalTarget() ? positionOf(action->getOriginalTarget()) : kNone;
    if (at == kNone || !holds(m_order[at])) {
        at = kNone;
        for (std::size_t t = 0; t < m_order.size(); ++t)
            if (m_order[t].target && holds(m_order[t])) {
                at = t;
                break;
            }
    }
    if (at == kNone) return;
    Element& owner = m_order[at];
    ++m_walking;
    removeAt(owner, static_cast<std::size_t>(owner.actions.find(action) - owner.actions.begin()));
    --m_walking;
    if (!m_updating) settle(at);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    const std::size_t at = positionOf(target);
    if (at == kNone) return;
    Element& e = m_order[at];
    ++m_walking;
    for (std::size_t i = 0; i < e.actions.size(); ++i) {
        if (e.actions[i].action && e.actions[i].action->getTag() == tag) {
            removeAt(e, i);
            break;
        }
    }
    --m_walking;
    if (!m_updating) settle(at);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = find(target);
    if (!e) return nullptr;
    for (const Slot& s : e->actions)
        if (s.action && s.action->getTag() == tag) return s.action;
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    if (!e) return 0;
    return static_cast<unsigned int>(
        std::count_if(e->actions.begin(), e->actions.end(), [](const Slot& s) { return s.action; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (const std::size_t at = positionOf(target); at != kNone) m_order[at].paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (const std::size_t at = positionOf(target); at != kNone) m_order[at].paused = false;
}

void ActionManager::compact() {
    if (!m_removed) return;
    m_removed = false;
    // Targets without actions are dropped and released last: releasing may destroy a node whose
    // destructor comes back here.
    std::vector<Node*> released;
    for (Element& e : m_order) {
        if (!e.target) continue;
        e.actions.eraseRemoved();
        if (!e.actions.empty()) continue;
        m_targets.erase(e.target);
        released.push_back(e.target);
        e.target = nullptr;
        ++m_dropped;
    }
    compactIfSparse();
    for (Node* t : released) t->release();
}

ActionManager::Slot* ActionManager::slotOf(const Action* action) {
    if (const std::size_t at = action->getOriginalTarget() ? positionOf(action->getOriginalTarget()) : kNone;
        at != kNone)
        if (Slot* slot = m_order[at].actions.find(action)) return slot;
    for (Element& e : m_order)
        if (Slot* slot = e.target ? e.actions.find(action) : nullptr) return slot;
    return nullptr;
}

void ActionManager::refreshKept(const Action* action) {
    if (Slot* slot = slotOf(action)) slot->inPlace.refresh(slot->action);
}

void ActionManager::releaseKept(const Action* action) {
    if (Slot* slot = slotOf(action)) slot->inPlace.release(slot->action);
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Targets first given an action during the step are appended and wait for the next step. Nothing
    // leaves the list before the compaction at the end, so a position stays valid; the element is read
    // again after each step, which may have appended a target and moved the list.
    const std::size_t targets = m_order.size();
    for (std::size_t t = 0; t < targets; ++t) {
        // Only the actions present at the start of the step run in it.
        const std::size_t count = m_order[t].actions.size();
        for (std::size_t i = 0; i < count && !m_order[t].paused; ++i) {
            Slot& slot = m_order[t].actions[i];
            Action* action = slot.action;
            if (!action) continue;
            // Most steps end nothing and are done from the record, calling no action at all (only the
            // target's setters; a removal they make releases the action at once, as nothing of it or of
            // the slot is touched after).
            if (slot.inPlace.kept() && slot.inPlace.step(dt)) continue;
            slot.inPlace.release(action);
            // No reference is taken per step: while it is the stepping action, a removal (by its own
            // callbacks or its target's cleanup) only empties its slot and leaves the release to here.
            m_stepping = action;
            m_steppingAt = t;
            m_steppingCancelled = false;
            action->step(dt);
            if (!m_steppingCancelled && action->isDone()) {
                action->stop();
                if (!m_steppingCancelled) removeAt(m_order[t], i);
            }
            m_stepping = nullptr;
            if (m_steppingCancelled) {
                m_steppingCancelled = false;
                action->release();  // may destroy the action; nothing of it is touched after
            } else if (Slot& after = m_order[t].actions[i]; after.action == action) {
                after.inPlace.capture(action, this);
            }
        }
    }
    m_steppingAt = kNone;
    m_updating = false;
    compact();
}

}  // namespace engine
