// A sprite that can tell whether a touch falls inside it; it registers for no touches of its own.
#pragma once

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

class TouchSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static TouchSprite* create(std::string_view fileName);

    // The touch, taken into the parent's space, lies in the sprite's bounding box.
    bool isTouchInside(const engine::Touch* touch) const;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    std::string m_text;  // stored only
};
