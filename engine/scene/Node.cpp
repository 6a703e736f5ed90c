// Scene-graph node.
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
unsigned long g_arrival = 0;
// Null until the first action is made; without it no node has an action to stop, find, pause or resume.
ActionRunner* actions() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node::Node() = default;

Node::~Node() {
    if (m_updateScheduled) Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(this);
    if (m_userObject) m_userObject->release();
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

Node* Node::create() { return createAutoreleased<Node>(); }

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child->m_parent || child == this) return;
    child->retain();
    child->m_tag = tag;
    insertChild(child, zOrder);
    child->m_parent = this;
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->m_zOrder = z;
    child->m_orderOfArrival = ++g_arrival;
    m_children.push_back(child);
    m_childrenDirty = true;
}

void Node::sortAllChildren() const {
    if (!m_childrenDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenDirty = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortAllChildren();
    return m_children;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : getChildren())
        if (child->m_tag == tag) return child;
    return nullptr;
}

void Node::detachChild(Node* child, std::size_t index, bool doCleanup) {
    // Exit runs while the child is still linked, as its exit handlers may look at the parent.
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    child->m_parent = nullptr;
    // The child may have been moved by its own exit handlers; find it again.
    if (index >= m_children.size() || m_children[index] != child) {
        auto it = std::find(m_children.begin(), m_children.end(), child);
        if (it == m_children.end()) return;
        index = static_cast<std::size_t>(it - m_children.begin());
    }
    m_children.erase(m_children.begin() + static_cast<long>(index));
    child->release();  // may destroy the child
}

void Node::removeChild(Node* child, bool doCleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<std::size_t>(it - m_children.begin()), doCleanup);
}

void Node::removeChildByTag(int tag, bool doCleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, doCleanup);
}

void Node::removeAllChildrenWithCleanup(bool doCleanup) {
    std::vector<Node*> old;
    old.swap(m_children);
    for (Node* child : old) {
        if (m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (doCleanup) child->cleanup();
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool doCleanup) {
    if (m_parent) m_parent->removeChild(this, doCleanup);  // may release this
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    child->m_orderOfArrival = ++g_arrival;
    child->m_zOrder = zOrder;
    m_childrenDirty = true;
}

void Node::setZOrder(int z) {
    if (m_parent) m_parent->reorderChild(this, z);
    else m_zOrder = z;
}

bool Node::isAncestorOf(const Node* node) const {
    for (const Node* p = node ? node->m_parent : nullptr; p; p = p->m_parent)
        if (p == this) return true;
    return false;
}

void Node::setUserObject(Ref* object) {
    if (object) object->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = object;
}

AffineTransform Node::nodeToParentTransform() const {
    float radians = -m_rotation * 3.14159265358979323846f / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    if (m_rotation == 0) c = 1, s = 0;
    AffineTransform t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    Point anchor = getAnchorPointInPoints();
    Point origin = m_position;
    if (m_ignoreAnchor) origin = origin + anchor;
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->nodeToParentTransform());
    return t;
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

namespace {
Node::StageObserver& stageObserver() {
    static Node::StageObserver observer;
    return observer;
}
}  // namespace

void Node::setStageObserver(StageObserver observer) { stageObserver() = std::move(observer); }

void Node::onEnter() {
    m_running = true;
    if (stageObserver()) stageObserver()(this, true);
    // Over a snapshot: an entering child may add or remove siblings.
    std::vector<RefPtr<Node>> snapshot(getChildren().begin(), getChildren().end());
    for (auto& child : snapshot)
        if (child->m_parent == this) child->onEnter();
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> snapshot(getChildren().begin(), getChildren().end());
    for (auto& child : snapshot)
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> snapshot(getChildren().begin(), getChildren().end());
    for (auto& child : snapshot)
        if (child->m_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    m_running = false;
    std::vector<RefPtr<Node>> snapshot(getChildren().begin(), getChildren().end());
    for (auto& child : snapshot)
        if (child->m_parent == this) child->onExit();
    if (stageObserver()) stageObserver()(this, false);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> snapshot(m_children.begin(), m_children.end());
    for (auto& child : snapshot) child->cleanup();
}

void Node::scheduleUpdateWithPriority(int priority) {
    Director::getInstance()->getScheduler()->scheduleUpdateForTarget(this, priority, !m_running);
    m_updateScheduled = true;
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(this);
    m_updateScheduled = false;
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    Director::getInstance()->getScheduler()->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    Director::getInstance()->getScheduler()->unscheduleSelector(selector, this);
}

void Node::unscheduleAllSelectors() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    m_updateScheduled = false;
}

void Node::pauseSchedulerAndActions() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    if (ActionRunner* runner = actions()) runner->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director::getInstance()->getScheduler()->resumeTarget(this);
    if (ActionRunner* runner = actions()) runner->resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    ActionRunner* runner = actions();
    if (!action || !runner) return nullptr;
    runner->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    if (ActionRunner* runner = actions()) runner->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionRunner* runner = actions()) runner->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionRunner* runner = actions()) runner->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionRunner* runner = actions();
    return runner ? runner->getActionByTag(tag, this) : nullptr;
}

unsigned int Node::numberOfRunningActions() const {
    ActionRunner* runner = actions();
    return runner ? runner->numberOfRunningActionsInTarget(this) : 0;
}

void Node::visit() {
    if (!m_visible) return;
    sortAllChildren();
    draw();
    std::vector<RefPtr<Node>> snapshot(m_children.begin(), m_children.end());
    for (auto& child : snapshot) child->visit();
}

std::string Node::getDescription() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace engine
