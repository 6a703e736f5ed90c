// Easing: wrappers that run an interval action along a curve of its progress.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// The curves themselves, each mapping 0 to 0 and 1 to 1 (back and elastic overshoot in between).
namespace easing {
// Declares plain curve functions and a class for each that applies it to an inner interval action.
// ActionEase holds the inner action and does the forwarding, and a concrete class adds little more
// than ease, which picks the curve, and its own create, clone and reverse. Two middle classes
// carry a tunable setting: a rate for the power curves and a period for the elastic ones. The
// setting is read afresh on each ease call, so a change made during a run shows at the next
// update.
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
}  // namespace easing

// Feeds the inner action eased progress; the inner action is retained. The create functions return
// null for a null inner action, reverse() null when the inner action has no reverse.
class ActionEase : public ActionInterval {
public:
    // Friendship is not inherited, so EaseRateAction and EaseElastic repeat this line to open
    // their own protected fields.
    friend class InPlaceStep;
    ~ActionEase() override;
    // Needs a non-null inner action. It may be called again: the earlier inner action is then
    // released.
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Called by update for progress other than exactly 0 and 1. The result may leave 0..1, and an
    // ease wrapped in another ease can receive such a value as its t.
    virtual float ease(float t) const = 0;
    // Hands out the pointer without an extra reference; it stays valid through this ease only
    // while the ease holds it.
    ActionInterval* getInnerAction() const { return m_inner; }
    // Redeclared to narrow the return type, so a caller holding an ActionEase gets one back
    // without a cast.
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    // Null until init, then retained until replaced or until the destructor releases it.
    ActionInterval* m_inner = nullptr;
};

// Still abstract: it stores the exponent and leaves the choice of curve to its subclasses.
class EaseRateAction : public ActionEase {
public:
    friend class InPlaceStep;
    // Hides the one-argument init of the base, so the rate has to be given when initialising
    // through this class.
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return m_rate; }
    void setRate(float rate) {
        // Runs before the assignment, so it still sees the old rate; keep this order.
        leaveKeeper();
        m_rate = rate;
    }

protected:
    float m_rate = 2;
};

// A rate above 1 starts slowly and a rate below 1 starts fast; 1 is linear. Rate 2 has covered a
// quarter of the way at half time.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    float ease(float t) const override { return easing::in(t, m_rate); }
    EaseIn* clone() const override;
    ActionEase* reverse() const override;
};

// Its reverse is an EaseIn, which is why reverse returns the common base type.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override { return easing::out(t, m_rate); }
    EaseOut* clone() const override;
    ActionEase* reverse() const override;
};

// Applies the rate to each half separately, so half time is half way whatever the positive rate.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override { return easing::inOut(t, m_rate); }
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
};

// Slow start along a quarter cosine: at half time the progress is about 0.293.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* inner);
    float ease(float t) const override { return easing::sineIn(t); }
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
};

// Slow finish along a quarter sine: at half time the progress is about 0.707.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* inner);
    float ease(float t) const override { return easing::sineOut(t); }
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* inner);
    float ease(float t) const override { return easing::sineInOut(t); }
    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;
};

// Holds the length of one swing as a share of the run. Zero or less makes the elastic curves
// linear.
class EaseElastic : public ActionEase {
public:
    friend class InPlaceStep;
    // At 0.3 a one-sided curve fits a little over three swings into the run. It serves both as the
    // field's initial value and as the default argument of the create functions.
    static constexpr float kDefaultPeriod = 0.3f;
    bool init(ActionInterval* inner, float period);
    float getPeriod() const { return m_period; }
    void setPeriod(float period) {
        // As in setRate, this comes before the field changes.
        leaveKeeper();
        m_period = period;
    }

protected:
    float m_period = kDefaultPeriod;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* inner, float period = kDefaultPeriod);
    float ease(float t) const override { return easing::elasticIn(t, m_period); }
    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* inner, float period = kDefaultPeriod);
    float ease(float t) const override { return easing::elasticOut(t, m_period); }
    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;
};

// Swings around the middle of the run, where it passes through 0.5.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* inner, float period = kDefaultPeriod);
    float ease(float t) const override { return easing::elasticInOut(t, m_period); }
    EaseElasticInOut* clone() const override;
    EaseElasticInOut* reverse() const override;
};

// Pulls back below the start first, so the inner action must cope with negative progress.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner);
    float ease(float t) const override { return easing::backIn(t); }
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
};

// Runs past 1 before settling, so the inner action must cope with progress above 1.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner);
    float ease(float t) const override { return easing::backOut(t); }
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
};

// Leaves the range on both sides: about -0.1 at a quarter of the run and 1.1 at three quarters.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* inner);
    float ease(float t) const override { return easing::backInOut(t); }
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;
};

// Stays within 0..1 but returns to 0 several times, so the inner action's progress is not
// monotonic.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* inner);
    float ease(float t) const override { return easing::bounceIn(t); }
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* inner);
    float ease(float t) const override { return easing::bounceOut(t); }
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
};

// The first half bounces away from the start, the second half settles on the end.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* inner);
    float ease(float t) const override { return easing::bounceInOut(t); }
    EaseBounceInOut* clone() const override;
    EaseBounceInOut* reverse() const override;
};

}  // namespace engine
