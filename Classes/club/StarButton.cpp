// The tap area laid over a figure on the club map (a guest's star, a hooligan).
#include "club/StarButton.h"

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"

StarButton* StarButton::create(engine::Scale9Sprite* background) {
    auto* button = new StarButton();
    if (!button->initWithBackgroundSprite(background)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

void StarButton::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
