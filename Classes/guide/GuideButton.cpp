// The control button the guide overlay lays over its target.
#include "guide/GuideButton.h"

#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "guide/NewGuideLogic.h"

GuideButton* GuideButton::create(engine::Scale9Sprite* background) {
    auto* button = new GuideButton();
    if (!button->initWithBackgroundSprite(background)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

void GuideButton::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The touch is over for the control too (no longer pushed, its normal look); it has no actions to tell.
    engine::ControlButton::ccTouchCancelled(touch, event);
    if (!armed) return;
    engine::log(engine::LogLevel::Info, "%s", kLogText);
    NewGuideLogic::create()->stepNext();
}
