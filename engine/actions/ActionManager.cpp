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

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : &it->second;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        e = &m_targets[target];
        e->paused = paused;
        target->retain();
        m_order.push_back(target);
    }
    if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Node* /*target*/, Element& element, std::size_t index) {
    Action* action = element.actions[index];
    element.actions[index] = nullptr;
    if (action && action == m_stepping) m_steppingCancelled = true;
    if (action) action->release();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets = m_order;
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) removeAt(target, *e, i);
    if (!m_updating) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& [target, e] : m_targets) {
        auto it = std::find(e.actions.begin(), e.actions.end(), action);
        if (it != e.actions.end()) {
            removeAt(const_cast<Node*>(target), e, static_cast<std::size_t>(it - e.actions.begin()));
            break;
        }
    }
    if (!m_updating) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAt(target, *e, i);
            break;
        }
    }
    if (!m_updating) compact();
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
    // Targets without actions are dropped and released last: releasing may destroy a node whose
    // destructor comes back here.
    std::vector<Node*> released;
    for (auto& [target, e] : m_targets)
        e.actions.erase(std::remove(e.actions.begin(), e.actions.end(), nullptr), e.actions.end());
    auto end = std::remove_if(m_order.begin(), m_order.end(), [&](Node* t) {
        auto it = m_targets.find(t);
        if (!it->second.actions.empty()) return false;
        m_targets.erase(it);
        released.push_back(t);
        return true;
    });
    m_order.erase(end, m_order.end());
    for (Node* t : released) t->release();
}

void ActionManager::update(float dt) {
    m_updating = true;
    std::vector<Node*> targets = m_order;
    for (Node* target : targets) {
        Element* e = find(target);
        if (!e || e->paused) continue;
        // Only the actions present at the start of the step run in it.
        std::size_t count = e->actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            e = find(target);  // an action's callback may add targets and rehash the map
            if (!e || e->paused) break;
            Action* action = e->actions[i];
            if (!action) continue;
            RefPtr<Action> guard(action);
            m_stepping = action;
            m_steppingCancelled = false;
            action->step(dt);
            m_stepping = nullptr;
            m_steppingCancelled = false;
            e = find(target);
            if (!e) break;
            if (i < e->actions.size() && e->actions[i] == action && action->isDone()) {
                action->stop();
                e = find(target);
                if (e && i < e->actions.size() && e->actions[i] == action) removeAt(target, *e, i);
            }
        }
    }
    m_updating = false;
    compact();
}

}  // namespace engine
