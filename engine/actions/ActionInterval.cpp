// The interval base and the actions that tween one property of the target.
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/actions/InPlaceStep.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTarget.h"

namespace engine {
namespace {

// Below a microsecond a frame sum counts as having reached the duration; float frame times
// (1/60 is not exact) would otherwise cost a whole extra frame now and then.
constexpr double kTimeEpsilon = 1e-6;

// Interpolates in float so that a falling range works too: from 200 to 100 at t = 0.25 gives 200 -
// 25 = 175. byteAt turns the result back into a byte.
unsigned char lerpByte(unsigned char from, unsigned char to, float t) {
    return byteAt(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}

// The sum can leave the byte range, as 200 + 100 does at t = 1, so it stays a float until byteAt
// brings it back.
unsigned char addByte(unsigned char from, short delta, float t) {
    return byteAt(static_cast<float>(from) + static_cast<float>(delta) * t);
}

}  // namespace

// ---- ActionInterval

bool ActionInterval::initWithDuration(float duration) {
    // Let go of the manager's record first: while the action is kept there, the current time lives
    // in the record and not in the fields reset below.
    leaveKeeper();
    // A negative duration becomes 0, and such an action is done as soon as it starts. With 0.0f as
    // the first argument, std::max also turns a NaN into 0.
    m_duration = std::max(0.0f, duration);
    m_elapsed = 0;
    m_firstTick = true;
    return true;
}

// Makes the same comparison as progress(), so an action reports done exactly when its progress has
// been forced to 1.
bool ActionInterval::isDone() const {
    refreshFromKeeper();
    return m_elapsed + kTimeEpsilon >= m_duration;
}

// Requires a non-null m_keeper, which the inline wrapper in the header checks. The key passed is
// the whole running action, since this one may be only a part of it.
void ActionInterval::refreshKept() const { m_keeper->refreshKept(m_keptIn); }

void ActionInterval::leaveKept() { m_keeper->releaseKept(m_keptIn); }

// Overrides call this before they read the target's starting values. It rewinds the clock and
// raises m_starts, which is how interrupted() notices that a callback has restarted the action.
void ActionInterval::startWithTarget(Node* target) {
    leaveKeeper();
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
    ++m_starts;
}

// A combinator saves startCount() before it runs a child and passes that value here afterwards. A
// different count means a restart, and a missing target also ends the step. The action manager is
// asked last, only when both local tests find nothing.
bool ActionInterval::interrupted(unsigned int startsBefore) const {
    return m_starts != startsBefore || !m_target ||
           Director::getInstance()->getActionManager()->isSteppingActionCancelled();
}

float ActionInterval::progress() const {
    // Testing for completion first also lets a zero duration at zero elapsed time return 1 without
    // dividing 0 by 0. Otherwise 0.5 s of a 2 s action gives 0.25, and a negative elapsed time is
    // held at 0.
    if (m_elapsed + kTimeEpsilon >= m_duration) return 1.0f;
    return static_cast<float>(std::max(0.0, m_elapsed / m_duration));
}

void ActionInterval::stop() {
    leaveKeeper();
    FiniteTimeAction::stop();
}

void ActionInterval::step(float dt) {
    leaveKeeper();
    // Cleared before update(), so code that runs inside the update already sees the first tick as
    // past.
    m_firstTick = false;
    // The sum is not cut off at the duration: a 1.5 s step of a 1 s action leaves 1.5 here while
    // progress() returns 1. The excess stays readable through getElapsed().
    m_elapsed += dt;
    update(progress());
}

// ---- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Point& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Point& delta) {
    // Goes first so that the action has left the manager's record before its parameters change.
    // The other init methods keep this order.
    initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without a target the start is a default Point, and update() then does nothing.
    m_start = target ? target->getPosition() : Point();
}

void MoveBy::update(float t) {
    // Computed from the saved start rather than the current position, so rounding does not build
    // up and repeating a t gives the same place. It also means that other position changes made
    // during the move are overwritten.
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

// Copies the parameters only, not the elapsed time or m_start, so the copy begins afresh.
MoveBy* MoveBy::clone() const { return MoveBy::create(m_duration, m_delta); }
// Undoes the move only if the target stands at the end point when the reverse starts, because the
// start is read again then.
MoveBy* MoveBy::reverse() const { return MoveBy::create(m_duration, -m_delta); }

MoveTo* MoveTo::create(float duration, const Point& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Point& position) {
    initWithDuration(duration);
    m_end = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out anew at each start, after the base has stored m_start, so that MoveBy::update can
    // be used unchanged. From (10, 20) to (110, 20) the delta is (100, 0).
    m_delta = m_end - m_start;
}

// Passes m_end, since m_delta only holds the distance measured at the latest start.
MoveTo* MoveTo::clone() const { return MoveTo::create(m_duration, m_end); }

// ---- JumpBy / JumpTo

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Point& delta, float height, unsigned int jumps) {
    initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getPosition() : Point();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Each hop is the parabola 4h·f·(1-f) over its share f of the time; it lands exactly at t = 1.
    float hop = 0;
    // Zero jumps give a straight line. From t = 1 on the hop stays 0, so progress that overshoots
    // the end does not begin another arc.
    if (m_jumps > 0 && t < 1.0f) {
        // With 2 jumps, t = 0.75 gives 1.5 and so f = 0.5, the top of the second arc, where the
        // hop equals m_height.
        float f = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
        hop = m_height * 4.0f * f * (1.0f - f);
    }
    m_target->setPosition(Point(m_start.x + m_delta.x * t, m_start.y + m_delta.y * t + hop));
}

JumpBy* JumpBy::clone() const { return JumpBy::create(m_duration, m_delta, m_height, m_jumps); }
// The height keeps its sign, so the way back hops in the same direction.
JumpBy* JumpBy::reverse() const { return JumpBy::create(m_duration, -m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Point& position, float height, unsigned int jumps) {
    // The empty delta is a placeholder; startWithTarget replaces it once the starting position is
    // known.
    JumpBy::init(duration, Point(), height, jumps);
    m_end = position;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

JumpTo* JumpTo::clone() const { return JumpTo::create(m_duration, m_end, m_height, m_jumps); }

// ---- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    // ScaleBy inherits this init, and there the two values are factors and not final scales.
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target ? target->getScaleX() : 1;
    m_startY = target ? target->getScaleY() : 1;
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

// Serves ScaleBy as well: both classes reduce their goal to a start and a delta per axis.
void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    // Skips ScaleTo::startWithTarget, which would treat the factors as absolute scales. With a
    // scale of 2 and a factor of 3 the delta is 6 - 2 = 4, so the action ends at 6.
    ActionInterval::startWithTarget(target);
    m_startX = target ? target->getScaleX() : 1;
    m_startY = target ? target->getScaleY() : 1;
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::reverse() const {
    // A zero on either axis rules out the whole reverse, so callers must be ready for null.
    if (m_endX == 0 || m_endY == 0) return nullptr;
    return ScaleBy::create(m_duration, 1.0f / m_endX, 1.0f / m_endY);
}

// ---- RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    initWithDuration(duration);
    m_end = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10. The first update therefore
    // writes the reduced angle to the target, which looks the same but is a different number.
    m_start = target ? std::fmod(target->getRotation(), 360.0f) : 0;
    m_delta = std::fmod(m_end - m_start, 360.0f);
    // From 350 to 10 the raw difference is -340, which becomes 20, and the turn ends at 370 rather
    // than 10. The final rotation matches m_end only up to whole turns. A difference of exactly
    // 180 either way is left as it is.
    if (m_delta > 180) m_delta -= 360;
    if (m_delta < -180) m_delta += 360;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RotateTo* RotateTo::clone() const { return RotateTo::create(m_duration, m_end); }

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    initWithDuration(duration);
    m_delta = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not reduced to one turn, unlike in RotateTo: a delta of 720 really makes two full turns and
    // leaves the rotation 720 higher.
    m_start = target ? target->getRotation() : 0;
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RotateBy* RotateBy::clone() const { return RotateBy::create(m_duration, m_delta); }
RotateBy* RotateBy::reverse() const { return RotateBy::create(m_duration, -m_delta); }

// ---- Fades

FadeTo* FadeTo::create(float duration, unsigned char opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, unsigned char opacity) {
    initWithDuration(duration);
    m_end = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so running the action again fades from whatever opacity the target has
    // by then.
    m_start = target ? target->getOpacity() : 255;
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(m_start, m_end, t));
}

FadeTo* FadeTo::clone() const { return FadeTo::create(m_duration, m_end); }

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return FadeIn::create(m_duration); }
// Returns the common base because FadeOut is not derived from FadeIn, so the two cannot share a
// narrower return type.
ActionInterval* FadeIn::reverse() const { return FadeOut::create(m_duration); }

void FadeIn::update(float t) {
    // Ignores the opacity the target had: a half-visible node drops to near 0 on a short first
    // step and rises from there.
    if (m_target) m_target->setOpacity(lerpByte(0, 255, t));
}

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return FadeOut::create(m_duration); }
ActionInterval* FadeOut::reverse() const { return FadeIn::create(m_duration); }

void FadeOut::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(255, 0, t));
}

// ---- Tints

TintTo* TintTo::create(float duration, unsigned char r, unsigned char g, unsigned char b) {
    return createAutoreleased<TintTo>(duration, Color3B(r, g, b));
}

bool TintTo::init(float duration, const Color3B& color) {
    initWithDuration(duration);
    m_end = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getColor() : Color3B();
}

void TintTo::update(float t) {
    if (!m_target) return;
    m_target->setColor(
        Color3B(lerpByte(m_start.r, m_end.r, t), lerpByte(m_start.g, m_end.g, t), lerpByte(m_start.b, m_end.b, t)));
}

TintTo* TintTo::clone() const { return TintTo::create(m_duration, m_end.r, m_end.g, m_end.b); }

TintBy* TintBy::create(float duration, short dr, short dg, short db) {
    return createAutoreleased<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(float duration, short dr, short dg, short db) {
    initWithDuration(duration);
    m_dr = dr;
    m_dg = dg;
    m_db = db;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getColor() : Color3B();
}

// Adds to the colour saved at the start, so a channel that reaches its limit on one frame does not
// distort later ones.
void TintBy::update(float t) {
    if (!m_target) return;
    m_target->setColor(Color3B(addByte(m_start.r, m_dr, t), addByte(m_start.g, m_dg, t), addByte(m_start.b, m_db, t)));
}

TintBy* TintBy::clone() const { return TintBy::create(m_duration, m_dr, m_dg, m_db); }

// Does not restore a channel that was clamped: 200 plus 100 stops at 255, and the reverse then
// takes it to 155.
TintBy* TintBy::reverse() const {
    // Negating a short yields an int, hence the casts back.
    return TintBy::create(m_duration, static_cast<short>(-m_dr), static_cast<short>(-m_dg), static_cast<short>(-m_db));
}

// ---- DelayTime

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return DelayTime::create(m_duration); }

// ---- Progress

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createAutoreleased<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
    initWithDuration(duration);
    m_to = percent;
    return true;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* bar = dynamic_cast<ProgressTarget*>(target);
    m_from = bar ? bar->getPercentage() : 0;
    // Applies whatever the goal is: on a full bar a goal of 50 fills from 0 to 50 instead of
    // draining from 100.
    if (m_from >= 100.0f) m_from = 0;
}

void ProgressTo::update(float t) {
    // The cast gives null both for a missing target and for one that is not a ProgressTarget, so
    // this one test covers both.
    if (auto* bar = dynamic_cast<ProgressTarget*>(m_target)) bar->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::clone() const { return ProgressTo::create(m_duration, m_to); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    initWithDuration(duration);
    m_from = fromPercent;
    m_to = toPercent;
    return true;
}

// The starting percentage is a parameter here, so nothing is read from the bar at start and each
// run covers the same range, even on a full bar.
void ProgressFromTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressTarget*>(m_target)) bar->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return ProgressFromTo::create(m_duration, m_from, m_to); }
ProgressFromTo* ProgressFromTo::reverse() const { return ProgressFromTo::create(m_duration, m_to, m_from); }

// ---- OrbitCamera

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return createAutoreleased<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                       float deltaAngleX) {
    initWithDuration(duration);
    m_radius = radius;
    m_deltaRadius = deltaRadius;
    m_angleZ = angleZ;
    m_deltaAngleZ = deltaAngleZ;
    m_angleX = angleX;
    m_deltaAngleX = deltaAngleX;
    return true;
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Sets the current values to the starting ones at once, so the getters are right before the
    // first step.
    update(0);
}

// Derives each current value from its start and total delta, and never touches the target.
void OrbitCamera::update(float t) {
    m_progress = t;
    m_currentRadius = m_radius + m_deltaRadius * t;
    m_currentAngleZ = m_angleZ + m_deltaAngleZ * t;
    m_currentAngleX = m_angleX + m_deltaAngleX * t;
}

OrbitCamera* OrbitCamera::clone() const {
    return OrbitCamera::create(m_duration, m_radius, m_deltaRadius, m_angleZ, m_deltaAngleZ, m_angleX, m_deltaAngleX);
}

OrbitCamera* OrbitCamera::reverse() const {
    // Begins where this orbit ends and negates the deltas: radius 10 with delta 5 becomes radius
    // 15 with delta -5.
    return OrbitCamera::create(m_duration, m_radius + m_deltaRadius, -m_deltaRadius, m_angleZ + m_deltaAngleZ,
                               -m_deltaAngleZ, m_angleX + m_deltaAngleX, -m_deltaAngleX);
}

}  // namespace engine
