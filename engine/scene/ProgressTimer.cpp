// Progress timers.
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {
// Keeps the state of a partly shown sprite and turns its percentage into either a bar rectangle or
// a sweep angle. Setters clamp their input first, with NaN becoming 0, so the two geometry getters
// can compute without checks of their own. The sprite is retained rather than added as a child,
// and it receives colour and opacity directly.
float clamp01(float v) { return std::isnan(v) ? 0 : std::max(0.0f, std::min(v, 1.0f)); }
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    if (!p->initWithSprite(sprite)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    m_percentage = 0;
    m_type = ProgressTimerType::Radial;
    m_midpoint = Point(0.5f, 0.5f);
    m_barChangeRate = Point(1, 1);
    m_reverse = false;
    // Takes the reference and copies the content size, so it is what makes the timer as large as
    // its sprite.
    setSprite(sprite);
    return true;
}

// Null is ignored, so an initialised timer keeps a sprite. The size is copied at this moment;
// later changes to the sprite's size are not followed.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite || sprite == m_sprite) return;
    sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::isnan(percentage) ? 0 : std::max(0.0f, std::min(percentage, 100.0f));
}

void ProgressTimer::setMidpoint(const Point& p) { m_midpoint = Point(clamp01(p.x), clamp01(p.y)); }

void ProgressTimer::setBarChangeRate(const Point& rate) { m_barChangeRate = Point(clamp01(rate.x), clamp01(rate.y)); }

void ProgressTimer::setColor(const Color3B& c) {
    Node::setColor(c);
    if (m_sprite) m_sprite->setColor(c);
}

void ProgressTimer::setOpacity(unsigned char o) {
    Node::setOpacity(o);
    if (m_sprite) m_sprite->setOpacity(o);
}

Rect ProgressTimer::getBarRect() const {
    float alpha = m_percentage / 100.0f;
    float span[2], lo[2];
    const float mid[2] = {m_midpoint.x, m_midpoint.y};
    const float rate[2] = {m_barChangeRate.x, m_barChangeRate.y};
    // At 40 percent with rate 1, the span is 0.4. A midpoint of 0.5 starts it at 0.3, a midpoint
    // of 0 moves the start from -0.2 to 0, and 0.9 moves it from 0.7 to 0.6. With rate 0 the span
    // is 1 and the start 0.
    for (int axis = 0; axis < 2; ++axis) {
        // A non-growing axis is shown whole; a growing one shows alpha of its side.
        span[axis] = (1 - rate[axis]) + alpha * rate[axis];
        lo[axis] = mid[axis] - span[axis] / 2;
        if (lo[axis] < 0) lo[axis] = 0;
        if (lo[axis] + span[axis] > 1) lo[axis] = 1 - span[axis];
    }
    const Size& s = getContentSize();
    return Rect(lo[0] * s.width, lo[1] * s.height, span[0] * s.width, span[1] * s.height);
}

// 25 percent gives 90 degrees, or -90 when reversed.
float ProgressTimer::getSweepAngle() const { return (m_reverse ? -3.6f : 3.6f) * m_percentage; }

}  // namespace engine
