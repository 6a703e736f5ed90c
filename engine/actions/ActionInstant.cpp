// Instant actions.
#include "engine/actions/ActionInstant.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

// Carries out one-shot actions on a node and the deferred callbacks. A create function passes the
// arguments that init stores, and the effect happens in update, which ignores its progress
// argument. The node actions do nothing without a target, while the call actions go from update to
// a virtual execute that picks the stored callback. The selector target is kept in the CallFunc
// base and shared by its variants, each of which stores its own type of selector beside it.
Show* Show::create() { return createAutoreleased<Show>(); }
Show* Show::clone() const { return Show::create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }
Hide* Hide::clone() const { return Hide::create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }
// No reverse is defined for this class: the inherited one returns a clone, and a second toggle
// undoes the first.
ToggleVisibility* ToggleVisibility::clone() const { return ToggleVisibility::create(); }

void ToggleVisibility::update(float) {
    // Reads the state when it runs, not when it is created, so the result depends on what ran
    // before it.
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

Place* Place::create(const Point& position) { return createAutoreleased<Place>(position); }
Place* Place::clone() const { return Place::create(m_position); }

bool Place::init(const Point& position) {
    m_position = position;
    return true;
}

void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }
RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(m_cleanup); }

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    // Must stay the last statement: after the removal neither the node nor this action should be
    // touched here.
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);  // may release the node's last parent reference
}

FlipX* FlipX::create(bool flip) { return createAutoreleased<FlipX>(flip); }
FlipX* FlipX::clone() const { return FlipX::create(m_flip); }
// Sets the opposite orientation rather than restoring the earlier one: FlipX(true) on an already
// flipped node, followed by its reverse, leaves the node unflipped.
FlipX* FlipX::reverse() const { return FlipX::create(!m_flip); }

bool FlipX::init(bool flip) {
    m_flip = flip;
    return true;
}

void FlipX::update(float) {
    if (!m_target) return;
    // Dropping the sign first makes the result depend on m_flip alone and keeps the size: scaleX
    // -2 becomes 2 with flip false and stays -2 with flip true.
    float s = std::fabs(m_target->getScaleX());
    m_target->setScaleX(m_flip ? -s : s);
}

FlipY* FlipY::create(bool flip) { return createAutoreleased<FlipY>(flip); }
FlipY* FlipY::clone() const { return FlipY::create(m_flip); }
FlipY* FlipY::reverse() const { return FlipY::create(!m_flip); }

bool FlipY::init(bool flip) {
    m_flip = flip;
    return true;
}

void FlipY::update(float) {
    if (!m_target) return;
    // Only the vertical scale is touched, so this combines freely with FlipX.
    float s = std::fabs(m_target->getScaleY());
    m_target->setScaleY(m_flip ? -s : s);
}

// ---- Calls

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CallFunc selector) {
    return createAutoreleased<CallFunc>(selectorTarget, selector);
}

CallFunc* CallFunc::create(std::function<void()> function) { return createAutoreleased<CallFunc>(std::move(function)); }

CallFunc::~CallFunc() {
    // Balances the retain in setTargetCallback; a call built from a function has no target to
    // release.
    if (m_selectorTarget) m_selectorTarget->release();
}

bool CallFunc::init(Ref* selectorTarget, SEL_CallFunc selector) {
    // Goes through the setter so that the reference is counted and a repeated init releases the
    // previous target.
    setTargetCallback(selectorTarget);
    m_selector = selector;
    return true;
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

void CallFunc::setTargetCallback(Ref* selectorTarget) {
    // With the same object passed again and only this reference left, releasing first would
    // destroy it before the retain. Null is allowed and clears the target.
    if (selectorTarget) selectorTarget->retain();
    if (m_selectorTarget) m_selectorTarget->release();
    m_selectorTarget = selectorTarget;
}

void CallFunc::execute() {
    // The selector needs both its object and its pointer; otherwise the function is tried, and
    // with neither set the call does nothing.
    if (m_selectorTarget && m_selector) (m_selectorTarget->*m_selector)();
    else if (m_function) m_function();
}

CallFunc* CallFunc::clone() const {
    // A function is copied into the new action, captures included; a selector call points at the
    // same target object, not at a copy of it.
    if (m_function) return CallFunc::create(m_function);
    return CallFunc::create(m_selectorTarget, m_selector);
}

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CallFuncN selector) {
    return createAutoreleased<CallFuncN>(selectorTarget, selector);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(Ref* selectorTarget, SEL_CallFuncN selector) {
    setTargetCallback(selectorTarget);
    m_selectorN = selector;
    // Kept apart from the base's m_selector, which stays null, so this class needs its own execute
    // and clone.
    return true;
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    m_functionN = std::move(function);
    return true;
}

void CallFuncN::execute() {
    // m_target is passed on as it stands, without a null check.
    if (m_selectorTarget && m_selectorN) (m_selectorTarget->*m_selectorN)(m_target);
    else if (m_functionN) m_functionN(m_target);
}

CallFuncN* CallFuncN::clone() const {
    if (m_functionN) return CallFuncN::create(m_functionN);
    return CallFuncN::create(m_selectorTarget, m_selectorN);
}

CallFuncND* CallFuncND::create(Ref* selectorTarget, SEL_CallFuncND selector, void* data) {
    return createAutoreleased<CallFuncND>(selectorTarget, selector, data);
}

bool CallFuncND::init(Ref* selectorTarget, SEL_CallFuncND selector, void* data) {
    setTargetCallback(selectorTarget);
    m_selectorND = selector;
    // Only the pointer is stored, neither retained nor freed, so the data must outlive this action
    // and its clones.
    m_data = data;
    return true;
}

void CallFuncND::execute() {
    if (m_selectorTarget && m_selectorND) (m_selectorTarget->*m_selectorND)(m_target, m_data);
}

CallFuncND* CallFuncND::clone() const { return CallFuncND::create(m_selectorTarget, m_selectorND, m_data); }

CallFuncO* CallFuncO::create(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object) {
    return createAutoreleased<CallFuncO>(selectorTarget, selector, object);
}

CallFuncO::~CallFuncO() {
    // Releases just the object; the CallFunc destructor runs afterwards and releases the selector
    // target.
    if (m_object) m_object->release();
}

bool CallFuncO::init(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object) {
    setTargetCallback(selectorTarget);
    m_selectorO = selector;
    // Takes its own reference, separate from the one on the selector target, even if both are the
    // same object.
    setObject(object);
    return true;
}

void CallFuncO::setObject(Ref* object) {
    // Same order as in setTargetCallback, for the same reason: setting the current object again
    // must not free it.
    if (object) object->retain();
    if (m_object) m_object->release();
    m_object = object;
}

void CallFuncO::execute() {
    // A null object does not block the call; the selector then receives null.
    if (m_selectorTarget && m_selectorO) (m_selectorTarget->*m_selectorO)(m_object);
}

// The clone refers to the same object, so changes made to it are seen by both actions.
CallFuncO* CallFuncO::clone() const { return CallFuncO::create(m_selectorTarget, m_selectorO, m_object); }

}  // namespace engine
