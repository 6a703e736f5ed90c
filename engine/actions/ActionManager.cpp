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
    const std::size_t capacity = m_capacity * 2;
    auto* data = new Action*[capacity];
    std::copy(m_data, m_data + m_size, data);
    if (m_data != m_inline) delete[] m_data;
    m_data = data;
    m_capacity = capacity;
}

void ActionManager::Slots::eraseRemoved() {
    m_size = static_cast<std::size_t>(std::remove(begin(), end(), nullptr) - begin());
}

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : it->second;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        m_order.push_back(std::make_unique<Element>());
        e = m_order.back().get();
        e->target = target;
        e->paused = paused;
        target->retain();
        m_targets.emplace(target, e);
    }
    if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, std::size_t index) {
    Action* action = element.actions[index];
    element.actions[index] = nullptr;
    if (!action) return;
    m_removed = true;
    if (action == m_stepping) {
        // Removed during its own step: the step lets go of it once the action has returned.
        m_steppingCancelled = true;
        return;
    }
    action->release();
}

void ActionManager::removeAllActions() {
    // Stopping an action may add one elsewhere (appended, and left running); one compaction at the end.
    const std::size_t targets = m_order.size();
    for (std::size_t t = 0; t < targets; ++t) {
        Element& e = *m_order[t];
        for (std::size_t i = 0; i < e.actions.size(); ++i) removeAt(e, i);
    }
    if (!m_updating) compact();
}

void ActionManager::settle(Element& element) {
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
    if (m_updating || m_dropped < 64 || m_dropped < m_targets.size()) return;
    std::erase_if(m_order, [](const std::unique_ptr<Element>& e) { return !e->target; });
    m_dropped = 0;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) removeAt(*e, i);
    // Releasing an action may add one to this target (appended, and left running).
    if (!m_updating) settle(*e);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* owner = action->getOriginalTarget() ? find(action->getOriginalTarget()) : nullptr;
    auto holds = [action](const Element& e) {
        return std::find(e.actions.begin(), e.actions.end(), action) != e.actions.end();
    };
    if (!owner || !holds(*owner)) {
        owner = nullptr;
        for (const auto& e : m_order)
            if (e->target && holds(*e)) {
                owner = e.get();
                break;
            }
    }
    if (!owner) return;
    removeAt(*owner, static_cast<std::size_t>(std::find(owner->actions.begin(), owner->actions.end(), action) -
                                              owner->actions.begin()));
    if (!m_updating) settle(*owner);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAt(*e, i);
            break;
        }
    }
    if (!m_updating) settle(*e);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    if (!e) return 0;
    return static_cast<unsigned int>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::compact() {
    if (!m_removed) return;
    m_removed = false;
    // Targets without actions are dropped and released last: releasing may destroy a node whose
    // destructor comes back here.
    std::vector<Node*> released;
    for (auto& e : m_order) {
        if (e->target) e->actions.eraseRemoved();
        if (e->actions.empty()) {
            if (e->target) {
                m_targets.erase(e->target);
                released.push_back(e->target);
            }
            e.reset();
        }
    }
    std::erase(m_order, nullptr);
    m_dropped = 0;
    for (Node* t : released) t->release();
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Targets first given an action during the step are appended and wait for the next step. Nothing
    // leaves the list before the compaction at the end, so a position and an element stay valid.
    const std::size_t targets = m_order.size();
    for (std::size_t t = 0; t < targets; ++t) {
        Element* e = m_order[t].get();
        // Only the actions present at the start of the step run in it.
        const std::size_t count = e->actions.size();
        for (std::size_t i = 0; i < count && !e->paused; ++i) {
            Action* action = e->actions[i];
            if (!action) continue;
            // No reference is taken per step: while it is the stepping action, a removal (by its own
            // callbacks or its target's cleanup) only empties its slot and leaves the release to here.
            m_stepping = action;
            m_steppingCancelled = false;
            action->step(dt);
            if (!m_steppingCancelled && action->isDone()) {
                action->stop();
                if (!m_steppingCancelled) removeAt(*e, i);
            }
            m_stepping = nullptr;
            if (m_steppingCancelled) {
                m_steppingCancelled = false;
                action->release();  // may destroy the action; nothing of it is touched after
            }
        }
    }
    m_updating = false;
    compact();
}

}  // namespace engine
