// Easing curves and the ease wrappers.
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace easing {
namespace {
// Supplies the curve functions and the wrappers that drive an interval action along them. A create
// function rejects a null inner action, and init then retains the inner action and takes over its
// duration. While running, start and stop are passed on to the inner action, and update bends the
// progress through the subclass's ease before handing it down. clone copies the inner action along
// with the curve's setting, and reverse pairs the reversed inner action with the opposite curve,
// an in-out curve being its own opposite.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots by the same proportion on each half.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float in(float t, float rate) { return std::pow(t, rate); }
// The inverse function of in at the same rate: in(0.5, 2) is 0.25 and out(0.25, 2) is 0.5. The
// rate must not be 0, since it is the divisor.
float out(float t, float rate) { return std::pow(t, 1.0f / rate); }

float inOut(float t, float rate) {
    // Doubling t gives each half its own 0 to 1 run. With rate 2, t = 0.25 gives 0.5 * 0.25 =
    // 0.125, and t = 0.75 gives 1 - 0.125 = 0.875; the halves meet at 0.5.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

float elasticIn(float t, float period) {
    // Returns the end points exactly, where the formula would leave about 0.001 at t = 0, and
    // falls back to linear progress for a period that cannot be divided by.
    if (t <= 0 || t >= 1 || period <= 0) return t;
    // A quarter period of shift puts the sine at -1 when t reaches 1, so the swing ends on the
    // value 1 at full strength.
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
}

float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1 || period <= 0) return t;
    float s = period / 4;
    // The swing around 1 fades as t grows. With period 0.3, t = 0.15 gives 2^-1.5 * sin(pi/2) + 1,
    // about 1.354.
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}

float elasticInOut(float t, float period) {
    if (t <= 0 || t >= 1 || period <= 0) return t;
    float s = period / 4;
    // Maps the run to -1..1, so the swing grows up to the middle and fades after it. At t = 0 both
    // branches give 0.5. One swing takes half as much of the run as in the one-sided curves,
    // because t moves twice as fast.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) * 0.5f + 1;
}

// Goes negative before it climbs, down to about -0.1 near t = 0.42, so the inner action is driven
// backwards past its start for a while.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float backOut(float t) {
    // Shifting t to -1..0 turns the backIn shape around: t = 0.5 gives 0.25 * 0.35079 + 1, about
    // 1.088, past the end before settling back to 1.
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float backInOut(float t) {
    t *= 2;
    if (t < 1) return t * t * ((kBackOvershootInOut + 1) * t - kBackOvershootInOut) / 2;
    t -= 2;
    return t * t * ((kBackOvershootInOut + 1) * t + kBackOvershootInOut) / 2 + 1;
}

float bounceOut(float t) { return bounceTime(t); }
// Turns the bounce around in both time and value, so the small bounces come first.
float bounceIn(float t) { return 1.0f - bounceTime(1.0f - t); }

float bounceInOut(float t) {
    // Each half squeezes a full bounce into half the time and half the height; both give 0.5 in
    // the middle.
    if (t < 0.5f) return (1.0f - bounceTime(1.0f - t * 2)) * 0.5f;
    return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

}  // namespace easing

namespace {

template <class E, class... Args>
E* makeEase(ActionInterval* inner, Args... args) {
    // Has to come before creation, because ActionEase::init dereferences the inner action at once.
    if (!inner) {
        log(LogLevel::Error, "ease: the inner action is null");
        return nullptr;
    }
    return createAutoreleased<E>(inner, args...);
}

// The reversed inner action under the mirrored curve; null when the inner action has no reverse.
template <class E, class... Args>
E* reversed(const ActionInterval* inner, Args... args) {
    ActionInterval* r = inner->reverse();
    // A missing reverse is passed on as null here, without reaching create, so makeEase logs no
    // error for it.
    return r ? E::create(r, args...) : nullptr;
}

}  // namespace

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

bool ActionEase::init(ActionInterval* inner) {
    // Retaining first keeps the action alive when init is called again with the same inner action
    // and this ease holds the last reference.
    inner->retain();
    if (m_inner) m_inner->release();
    m_inner = inner;
    // The duration is read once, here; the ease has no code to follow a later change of the inner
    // action's duration.
    return initWithDuration(inner->getDuration());
}

// The inner action must already be set by init; neither this nor stop or update checks it for
// null.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // Stops in the opposite order to the start: the inner action first, then the ease itself.
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The curves reach their end points only within float noise; the action lands exactly.
    m_inner->update(t == 0.0f || t == 1.0f ? t : ease(t));
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    m_rate = rate;
    return ActionEase::init(inner);
}

bool EaseElastic::init(ActionInterval* inner, float period) {
    m_period = period;
    return ActionEase::init(inner);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return makeEase<EaseIn>(inner, rate); }
// Cloning the inner action as well keeps the copy from driving the same inner action as the
// original.
EaseIn* EaseIn::clone() const { return EaseIn::create(m_inner->clone(), m_rate); }
// The rate passes over unchanged because out applies 1/rate itself.
ActionEase* EaseIn::reverse() const { return reversed<EaseOut>(m_inner, m_rate); }

EaseOut* EaseOut::create(ActionInterval* inner, float rate) { return makeEase<EaseOut>(inner, rate); }
EaseOut* EaseOut::clone() const { return EaseOut::create(m_inner->clone(), m_rate); }
ActionEase* EaseOut::reverse() const { return reversed<EaseIn>(m_inner, m_rate); }

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) { return makeEase<EaseInOut>(inner, rate); }
EaseInOut* EaseInOut::clone() const { return EaseInOut::create(m_inner->clone(), m_rate); }
EaseInOut* EaseInOut::reverse() const { return reversed<EaseInOut>(m_inner, m_rate); }

EaseSineIn* EaseSineIn::create(ActionInterval* inner) { return makeEase<EaseSineIn>(inner); }
EaseSineIn* EaseSineIn::clone() const { return EaseSineIn::create(m_inner->clone()); }
// sineOut(t) equals 1 - sineIn(1 - t), so an inner reverse that retraces the path does so with the
// forward timing played backwards. The elastic, back and bounce pairs below match in the same way.
ActionEase* EaseSineIn::reverse() const { return reversed<EaseSineOut>(m_inner); }

EaseSineOut* EaseSineOut::create(ActionInterval* inner) { return makeEase<EaseSineOut>(inner); }
EaseSineOut* EaseSineOut::clone() const { return EaseSineOut::create(m_inner->clone()); }
ActionEase* EaseSineOut::reverse() const { return reversed<EaseSineIn>(m_inner); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner) { return makeEase<EaseSineInOut>(inner); }
EaseSineInOut* EaseSineInOut::clone() const { return EaseSineInOut::create(m_inner->clone()); }
EaseSineInOut* EaseSineInOut::reverse() const { return reversed<EaseSineInOut>(m_inner); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period) {
    return makeEase<EaseElasticIn>(inner, period);
}
// The period must be passed on explicitly; left out, create would quietly use the default.
EaseElasticIn* EaseElasticIn::clone() const { return EaseElasticIn::create(m_inner->clone(), m_period); }
ActionEase* EaseElasticIn::reverse() const { return reversed<EaseElasticOut>(m_inner, m_period); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return makeEase<EaseElasticOut>(inner, period);
}
EaseElasticOut* EaseElasticOut::clone() const { return EaseElasticOut::create(m_inner->clone(), m_period); }
ActionEase* EaseElasticOut::reverse() const { return reversed<EaseElasticIn>(m_inner, m_period); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* inner, float period) {
    return makeEase<EaseElasticInOut>(inner, period);
}
EaseElasticInOut* EaseElasticInOut::clone() const { return EaseElasticInOut::create(m_inner->clone(), m_period); }
EaseElasticInOut* EaseElasticInOut::reverse() const { return reversed<EaseElasticInOut>(m_inner, m_period); }

EaseBackIn* EaseBackIn::create(ActionInterval* inner) { return makeEase<EaseBackIn>(inner); }
EaseBackIn* EaseBackIn::clone() const { return EaseBackIn::create(m_inner->clone()); }
ActionEase* EaseBackIn::reverse() const { return reversed<EaseBackOut>(m_inner); }

EaseBackOut* EaseBackOut::create(ActionInterval* inner) { return makeEase<EaseBackOut>(inner); }
EaseBackOut* EaseBackOut::clone() const { return EaseBackOut::create(m_inner->clone()); }
ActionEase* EaseBackOut::reverse() const { return reversed<EaseBackIn>(m_inner); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* inner) { return makeEase<EaseBackInOut>(inner); }
EaseBackInOut* EaseBackInOut::clone() const { return EaseBackInOut::create(m_inner->clone()); }
// The curve is symmetric about its middle, f(t) = 1 - f(1 - t), so the same class serves for the
// way back.
EaseBackInOut* EaseBackInOut::reverse() const { return reversed<EaseBackInOut>(m_inner); }

EaseBounceIn* EaseBounceIn::create(ActionInterval* inner) { return makeEase<EaseBounceIn>(inner); }
EaseBounceIn* EaseBounceIn::clone() const { return EaseBounceIn::create(m_inner->clone()); }
ActionEase* EaseBounceIn::reverse() const { return reversed<EaseBounceOut>(m_inner); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* inner) { return makeEase<EaseBounceOut>(inner); }
EaseBounceOut* EaseBounceOut::clone() const { return EaseBounceOut::create(m_inner->clone()); }
ActionEase* EaseBounceOut::reverse() const { return reversed<EaseBounceIn>(m_inner); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* inner) { return makeEase<EaseBounceInOut>(inner); }
EaseBounceInOut* EaseBounceInOut::clone() const { return EaseBounceInOut::create(m_inner->clone()); }
EaseBounceInOut* EaseBounceInOut::reverse() const { return reversed<EaseBounceInOut>(m_inner); }

}  // namespace engine
