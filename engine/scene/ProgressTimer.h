// A sprite shown in part: a bar growing from a midpoint, or a radial sweep from twelve o'clock.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ProgressTarget.h"

namespace engine {

class Sprite;

enum class ProgressTimerType { Radial, Bar };

// The percentage is clamped to 0..100 (a NaN reads as 0). The midpoint (0..1 on each axis, clamped) is
// where a bar grows from or the centre of a radial sweep; the bar change rate says which axes a bar grows
// along ((1, 0) horizontal, (0, 1) vertical, (1, 1) both). A radial sweep turns clockwise, or
// counter-clockwise when reversed. The content size is the sprite's; colour and opacity go to the sprite.
class ProgressTimer : public Node, public ProgressTarget {
public:
    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    void setType(ProgressTimerType type) { m_type = type; }
    ProgressTimerType getType() const { return m_type; }
    void setPercentage(float percentage) override;
    float getPercentage() const override { return m_percentage; }
    void setMidpoint(const Point& p);
    const Point& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseProgress(bool reverse) { m_reverse = reverse; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setColor(const Color3B& c) override;
    void setOpacity(unsigned char o) override;

    // Bar type: the part of the content box shown (origin bottom-left). The shown span along a growing axis
    // is percentage of the side, centred on the midpoint and pushed back inside the box at the edges.
    Rect getBarRect() const;
    // Radial type: the swept angle in degrees (percentage x 3.6), clockwise from twelve o'clock, negative
    // when reversed.
    float getSweepAngle() const;

private:
    Sprite* m_sprite = nullptr;
    ProgressTimerType m_type = ProgressTimerType::Radial;
    float m_percentage = 0;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1, 1};
    bool m_reverse = false;
};

}  // namespace engine
