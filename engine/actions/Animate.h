// The action that plays a sprite-frame animation on a sprite.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Runs for the animation's duration x loops. Frame i is shown once the loop's elapsed time reaches the sum
// of the delays before it, so the first frame shows on the first step. Time runs as for every interval
// action: the first step already counts its dt. With the animation's restore flag
// set, stop() (called when the action finishes) shows the frame the sprite had when the action started. A target that
// is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation);
    ~Animate() override;
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return m_animation; }
    void setAnimation(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // The frames in the opposite order, same delays and loops.
    Animate* reverse() const override;
    Animate* clone() const override;

private:
    Animate() = default;

    Animation* m_animation = nullptr;
    std::vector<float> m_splitTimes;  // start of each frame as a fraction of one loop
    SpriteFrame* m_originalFrame = nullptr;
    std::size_t m_nextFrame = 0;
    unsigned int m_executedLoops = 0;
};

}  // namespace engine
