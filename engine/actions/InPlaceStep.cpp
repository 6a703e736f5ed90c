// Capturing a running action into the manager's record, stepping it from there, and handing it back.
#include "engine/actions/InPlaceStep.h"

#include <iterator>
#include <limits>
#include <typeinfo>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The same noise margin and "forever" the objects' own steps use, so a step here ends where theirs would.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();

// Exactly this class, not a subclass that may step or update otherwise. The type records are compared by
// address: a class whose record is not unique across libraries is only missed, and runs itself.
template <class T>
bool is(const Action* a) {
    return &typeid(*a) == &typeid(T);
}

// The classes the record can step without an ease or a sequence around them. captureTween has a
// branch for each; a class listed here without a branch there is refused and runs itself.
bool isTween(const Action* a) {
    return is<MoveBy>(a) || is<MoveTo>(a) || is<ScaleTo>(a) || is<ScaleBy>(a) || is<RotateTo>(a) || is<RotateBy>(a) ||
           is<FadeTo>(a) || is<FadeIn>(a) || is<FadeOut>(a) || is<DelayTime>(a);
}

}  // namespace

// The position in the table is cast straight to Ease, so its order must match the enumerators,
// with the null entry standing in for None. A subclass of an ease matches no entry and gives None.
InPlaceStep::Ease InPlaceStep::easeOf(const Action* a) {
    const std::type_info& type = typeid(*a);
    static const std::type_info* const eases[] = {nullptr,
                                                  &typeid(EaseIn),
                                                  &typeid(EaseOut),
                                                  &typeid(EaseInOut),
                                                  &typeid(EaseSineIn),
                                                  &typeid(EaseSineOut),
                                                  &typeid(EaseSineInOut),
                                                  &typeid(EaseElasticIn),
                                                  &typeid(EaseElasticOut),
                                                  &typeid(EaseElasticInOut),
                                                  &typeid(EaseBackIn),
                                                  &typeid(EaseBackOut),
                                                  &typeid(EaseBackInOut),
                                                  &typeid(EaseBounceIn),
                                                  &typeid(EaseBounceOut),
                                                  &typeid(EaseBounceInOut)};
    for (std::size_t e = 1; e < std::size(eases); ++e)
        if (eases[e] == &type) return static_cast<Ease>(e);
    return Ease::None;
}

// Copies the start and change of one tween, bare or inside a single ease, into the record. Each
// refusal comes before m_leaf is set and before an object is marked as kept, so a false return
// leaves the objects as they were and m_leaf at the None capture() gave it.
bool InPlaceStep::captureTween(ActionInterval* tween, ActionManager* keeper, const Action* top) {
    ActionInterval* leaf = tween;
    m_ease = easeOf(tween);
    if (m_ease != Ease::None) {
        auto* ease = static_cast<ActionEase*>(tween);
        // These range tests rely on the order of Ease: In, Out and InOut come first and carry a
        // rate, the three elastic ones are adjacent and carry a period. The other eases take no
        // parameter.
        if (m_ease <= Ease::InOut) m_easeParameter = static_cast<EaseRateAction*>(ease)->m_rate;
        if (m_ease >= Ease::ElasticIn && m_ease <= Ease::ElasticInOut)
            m_easeParameter = static_cast<EaseElastic*>(ease)->m_period;
        leaf = ease->m_inner;
        if (leaf->m_keeper) return false;
    }

    // Reading a MoveTo through MoveBy, and below a ScaleBy through ScaleTo, relies on the one
    // deriving from the other. By now both are reduced to a start and a change.
    if (is<MoveBy>(leaf) || is<MoveTo>(leaf)) {
        auto* move = static_cast<MoveBy*>(leaf);
        m_leaf = Leaf::Move;
        m_from[0] = move->m_start.x, m_from[1] = move->m_start.y;
        m_by[0] = move->m_delta.x, m_by[1] = move->m_delta.y;
    } else if (is<ScaleTo>(leaf) || is<ScaleBy>(leaf)) {
        auto* scale = static_cast<ScaleTo*>(leaf);
        m_leaf = Leaf::Scale;
        m_from[0] = scale->m_startX, m_from[1] = scale->m_startY;
        m_by[0] = scale->m_deltaX, m_by[1] = scale->m_deltaY;
    } else if (is<RotateTo>(leaf)) {
        auto* rotate = static_cast<RotateTo*>(leaf);
        m_leaf = Leaf::Rotate;
        m_from[0] = rotate->m_start, m_by[0] = rotate->m_delta;
    } else if (is<RotateBy>(leaf)) {  // a class of its own, with the same fields
        auto* rotate = static_cast<RotateBy*>(leaf);
        m_leaf = Leaf::Rotate;
        m_from[0] = rotate->m_start, m_by[0] = rotate->m_delta;
    } else if (is<FadeTo>(leaf) || is<FadeIn>(leaf) || is<FadeOut>(leaf)) {
        // The defaults are those of FadeIn, 0 to 255. The change is computed in float because it
        // can be negative: a FadeOut stores 255 and -255.
        unsigned char from = 0, to = 255;
        if (is<FadeTo>(leaf)) {
            auto* fade = static_cast<FadeTo*>(leaf);
            from = fade->m_start, to = fade->m_end;
        } else if (is<FadeOut>(leaf)) {
            from = 255, to = 0;
        }
        m_leaf = Leaf::Fade;
        m_from[0] = static_cast<float>(from);
        m_by[0] = static_cast<float>(to) - static_cast<float>(from);
    } else if (is<DelayTime>(leaf)) {
        m_leaf = Leaf::Idle;
    } else {
        return false;
    }
    m_target = leaf->getTarget();
    // Without a target the time still runs, but apply() has nothing to set.
    if (!m_target) m_leaf = Leaf::Idle;
    // Tween and leaf are the same object when there is no ease. Both point to the top action,
    // which is the one the manager's slot holds.
    tween->m_keeper = leaf->m_keeper = keeper;
    tween->m_keptIn = leaf->m_keptIn = top;
    return true;
}

// Peels the action layer by layer: an optional repeat-forever, then a sequence, an eased tween or
// a bare tween, and for a sequence its current child. False means the action does not fit this
// shape or a part of it is already kept; the manager then calls its own step next time and tries
// again after it.
bool InPlaceStep::capture(Action* top, ActionManager* keeper) {
    m_leaf = Leaf::None;
    m_forever = is<RepeatForever>(top);
    ActionInterval* stepped = nullptr;
    if (m_forever) {
        auto* forever = static_cast<RepeatForever*>(top);
        if (forever->m_keeper) return false;
        stepped = forever->m_inner;
        m_foreverElapsed = forever->m_elapsed;
    } else if (is<Sequence>(top) || easeOf(top) != Ease::None || isTween(top)) {
        stepped = static_cast<ActionInterval*>(top);
    } else {
        return false;
    }
    if (stepped->m_keeper) return false;
    m_sequence = is<Sequence>(stepped);
    if (m_sequence) {
        auto* sequence = static_cast<Sequence*>(stepped);
        FiniteTimeAction* current = sequence->m_child;
        // The current child must be a tween or an ease. A sequence nested in this one is refused,
        // as the record has room for one begin and end.
        if (!current || !(easeOf(current) != Ease::None || isTween(current))) return false;
        auto* child = static_cast<ActionInterval*>(current);
        if (!sequence->m_currentStarted || child->m_keeper) return false;
        m_childDuration = child->getDuration();
        // step() divides by this duration. Written this way, the test refuses NaN as well as zero
        // and negative values.
        if (!(m_childDuration > 0)) return false;
        m_begin = sequence->m_begin;
        m_end = sequence->m_end;
        if (!captureTween(child, keeper, top)) return false;
    } else if (!captureTween(stepped, keeper, top)) {
        return false;
    }
    // Nothing below can fail, so the objects are marked as kept either completely or not at all.
    m_elapsed = stepped->m_elapsed;
    m_duration = stepped->m_duration;
    m_stepped = false;
    stepped->m_keeper = keeper;
    stepped->m_keptIn = top;
    if (m_forever) {
        auto* forever = static_cast<RepeatForever*>(top);
        forever->m_keeper = keeper;
        forever->m_keptIn = top;
    }
    return true;
}

// Advances the record by dt and sets the target, or returns false with the record unchanged. That
// matters because the manager then releases the record, which writes back the time before this
// step, and has the action take the same dt itself; a half-made step would count dt twice.
bool InPlaceStep::step(float dt) {
    const double elapsed = m_elapsed + dt;
    // Ending: the action itself (its manager stops it) or the loop a repeat-forever restarts.
    if (elapsed + kTimeEpsilon >= m_duration) return false;
    // A duration of zero has already returned above for any elapsed time from 0 up, so it is not
    // divided by here.
    float t = static_cast<float>(std::max(0.0, elapsed / m_duration));
    if (m_sequence) {
        // Finds the time within the sequence, then within its child. In a sequence of 4 s whose
        // current child runs from 1 to 4, an elapsed 2.5 gives t = 0.625, now = 2.5 and a child t
        // of 0.5. Rounding to float can lift t to 1 just before the end; infinity then passes any
        // finite m_end and hands the step to the sequence, as does reaching the child's end, where
        // the next child has to start.
        const double now = t >= 1.0f ? kForever : static_cast<double>(t) * m_duration;
        if (now + kTimeEpsilon >= m_end) return false;
        t = static_cast<float>((now - m_begin) / m_childDuration);
    }
    // The state is written before apply(), whose setters may start or remove actions and so move
    // or release this record. Nothing of it is read afterwards.
    if (m_forever) m_foreverElapsed += dt;
    m_elapsed = elapsed;
    m_stepped = true;
    apply(t);
    return true;
}

// Sets the target from the stored start and change, not from its present value: a move from 10 by
// 40 is at 20 when t is 0.25, whatever was set in between. The ease is passed over at exactly 0
// and 1, so both ends are used unaltered.
void InPlaceStep::apply(float t) const {
    if (m_ease != Ease::None && t != 0.0f && t != 1.0f) {
        const float p = m_easeParameter;
        switch (m_ease) {
            case Ease::None: break;
            case Ease::In: t = easing::in(t, p); break;
            case Ease::Out: t = easing::out(t, p); break;
            case Ease::InOut: t = easing::inOut(t, p); break;
            case Ease::SineIn: t = easing::sineIn(t); break;
            case Ease::SineOut: t = easing::sineOut(t); break;
            case Ease::SineInOut: t = easing::sineInOut(t); break;
            case Ease::ElasticIn: t = easing::elasticIn(t, p); break;
            case Ease::ElasticOut: t = easing::elasticOut(t, p); break;
            case Ease::ElasticInOut: t = easing::elasticInOut(t, p); break;
            case Ease::BackIn: t = easing::backIn(t); break;
            case Ease::BackOut: t = easing::backOut(t); break;
            case Ease::BackInOut: t = easing::backInOut(t); break;
            case Ease::BounceIn: t = easing::bounceIn(t); break;
            case Ease::BounceOut: t = easing::bounceOut(t); break;
            case Ease::BounceInOut: t = easing::bounceInOut(t); break;
        }
    }
    switch (m_leaf) {
        case Leaf::None:
        case Leaf::Idle: break;
        case Leaf::Move: m_target->setPosition(Point(m_from[0], m_from[1]) + Point(m_by[0], m_by[1]) * t); break;
        case Leaf::Scale: {
            // Both read before the first call: a node's setter may start actions and move this record.
            Node* target = m_target;
            const float y = m_from[1] + m_by[1] * t;
            target->setScaleX(m_from[0] + m_by[0] * t);
            target->setScaleY(y);
            break;
        }
        case Leaf::Rotate: m_target->setRotation(m_from[0] + m_by[0] * t); break;
        case Leaf::Fade: m_target->setOpacity(byteAt(m_from[0] + m_by[0] * t)); break;
    }
}

namespace {

// The stepped action and, around it, the repeat-forever, as capture() found them.
struct Stepped {
    RepeatForever* forever = nullptr;
    ActionInterval* action = nullptr;
};

// The casts are unchecked: top must be the action this record captured, and forever the flag
// stored with it.
Stepped steppedOf(Action* top, bool forever) {
    if (forever) {
        auto* r = static_cast<RepeatForever*>(top);
        return {r, r->getInnerAction()};
    }
    return {nullptr, static_cast<ActionInterval*>(top)};
}

}  // namespace

// Writes the times back while the record goes on stepping. Start, change and duration are not
// written, since step() leaves them alone. Inside a sequence the sequence's time is written, not
// the child's.
void InPlaceStep::refresh(Action* top) const {
    if (!kept()) return;
    const Stepped s = steppedOf(top, m_forever);
    if (s.forever) {
        s.forever->m_elapsed = m_foreverElapsed;
        // Cleared once the record has made a step; before that the object keeps the flag it had at
        // capture.
        if (m_stepped) s.forever->m_firstTick = false;
    }
    s.action->m_elapsed = m_elapsed;
    if (m_stepped) s.action->m_firstTick = false;
}

// Does nothing for a record that holds no action, so the manager calls it before each step of the
// action's own and on each removal. The values are written back first, while the record still
// counts as kept.
void InPlaceStep::release(Action* top) {
    if (!kept()) return;
    refresh(top);
    const Stepped s = steppedOf(top, m_forever);
    auto letGo = [](ActionInterval* a) { a->m_keeper = nullptr, a->m_keptIn = nullptr; };
    if (s.forever) letGo(s.forever);
    letGo(s.action);
    ActionInterval* tween = s.action;
    // The sequence is still at the child that was captured, because step() refuses to go past that
    // child's end.
    if (m_sequence) tween = static_cast<ActionInterval*>(static_cast<Sequence*>(s.action)->m_child);
    letGo(tween);
    if (m_ease != Ease::None) letGo(static_cast<ActionEase*>(tween)->m_inner);
    // Marks the record as empty, so the next step goes to the action until capture() succeeds
    // again.
    m_leaf = Leaf::None;
}

}  // namespace engine
