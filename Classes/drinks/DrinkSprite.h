// The bubble over a guest's head that shows the drink it bought, with a mark over the picture on request.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {
class SpriteFrame;
}

// The frame "iconkuang.png" with two children: the drink picture (tag 101) and the mark "xx.png" (tag
// 102). Its owner changes the picture while the guest goes through its drinks and has it removed after a
// while. Main thread only.
class DrinkSprite : public engine::Sprite {
public:
    static constexpr int kPictureTag = 101;
    static constexpr int kMarkTag = 102;
    static constexpr float kLifetime = 5.0f;

    // A new bubble (autoreleased). Without the frame "iconkuang.png" the bubble is empty (no picture, no
    // children); a drink frame the cache lacks leaves out the drink picture.
    static DrinkSprite* createDrinkSprite(const std::string& frameName, bool markShown);
    bool initDrinkSprite(const std::string& frameName, bool markShown);

    // Counts from the given seconds and removes the bubble once the count passes 5 s.
    void actionRemove(float seconds);
    // Stops the count; the bubble stays until its owner removes it.
    void stopAction();
    using engine::Node::stopAction;
    // The drink picture shows the frame and the mark shows or hides; parts the bubble lacks are skipped.
    void setDiplayFrame(engine::SpriteFrame* frame, bool markShown);

    void update(float dt) override;

    const std::string& getFrameName() const { return frameName; }
    float getElapsed() const { return elapsed; }
    bool isMarked() const { return marked; }

private:
    std::string frameName;
    float elapsed = 0;
    bool marked = false;
};
