// Actions that happen at once: visibility, placement, flips, self-removal and the deferred calls.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Selectors.h"

namespace engine {

// Done after its one step; inside a combinator it runs when update(1) reaches it, exactly once.
class ActionInstant : public FiniteTimeAction {
public:
    bool init() { return true; }
    bool isDone() const override { return true; }
    void step(float) override { update(1.0f); }
    ActionInstant* clone() const override = 0;
    // Doing it again is the default opposite.
    ActionInstant* reverse() const override { return clone(); }
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    bool init(const Point& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Point m_position;
};

// Removes the target from its parent (with cleanup by default). The action manager keeps the node
// alive to the end of the frame's action step; nothing after it in a sequence runs once its
// cleanup has stopped the node's actions.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override { return nullptr; }

private:
    bool m_cleanup = true;
};

// Mirrors by the sign of the scale: flipped means a negative scaleX, unflipped a positive one,
// whatever the sign was before (running FlipX(true) twice stays flipped).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool init(bool flip);
    void update(float t) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;

private:
    bool m_flip = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool init(bool flip);
    void update(float t) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;

private:
    bool m_flip = false;
};

// Calls a selector on a target object, or a function. The selector target is retained by the
// action for as long as the action lives, so a pending call never reaches a freed object.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* selectorTarget, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    ~CallFunc() override;
    bool init(Ref* selectorTarget, SEL_CallFunc selector);
    bool init(std::function<void()> function);

    void update(float t) override {
        (void)t;
        execute();
    }
    virtual void execute();
    CallFunc* clone() const override;

    Ref* getTargetCallback() const { return m_selectorTarget; }
    // Retains the new target before letting go of the old one.
    void setTargetCallback(Ref* selectorTarget);

protected:
    Ref* m_selectorTarget = nullptr;  // retained
    SEL_CallFunc m_selector = nullptr;
    std::function<void()> m_function;
};

// Calls with the node running the action.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* selectorTarget, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(Ref* selectorTarget, SEL_CallFuncN selector);
    bool init(std::function<void(Node*)> function);
    void execute() override;
    CallFuncN* clone() const override;

protected:
    SEL_CallFuncN m_selectorN = nullptr;
    std::function<void(Node*)> m_functionN;
};

// Calls with the node and a data pointer owned by the caller.
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Ref* selectorTarget, SEL_CallFuncND selector, void* data);
    bool init(Ref* selectorTarget, SEL_CallFuncND selector, void* data);
    void execute() override;
    CallFuncND* clone() const override;

private:
    SEL_CallFuncND m_selectorND = nullptr;
    void* m_data = nullptr;
};

// Calls with an object, retained by the action.
class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object);
    ~CallFuncO() override;
    bool init(Ref* selectorTarget, SEL_CallFuncO selector, Ref* object);
    void execute() override;
    CallFuncO* clone() const override;
    Ref* getObject() const { return m_object; }
    void setObject(Ref* object);

private:
    SEL_CallFuncO m_selectorO = nullptr;
    Ref* m_object = nullptr;  // retained
};

}  // namespace engine
