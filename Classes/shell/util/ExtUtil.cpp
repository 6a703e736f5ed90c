// Edit boxes over layout labels and bar timers over layout pictures.
#include "shell/util/ExtUtil.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

// Each helper copies geometry from an existing layout node onto a new widget and leaves adding it
// to the caller. The coordinate spaces differ: the edit box gets a world position, so its parent's
// space must match the world's, while the bar keeps the picture's local position and belongs under
// the same parent as the picture.
engine::EditBox* ExtUtil::createEditBox(engine::Node* label, engine::EditBoxInputMode inputMode,
                                        engine::KeyboardReturnType returnType) {
    if (!label) return nullptr;
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("empty.png");
    engine::EditBox* box = background ? engine::EditBox::create(label->getContentSize(), background) : nullptr;
    if (!box) {
        engine::log(engine::LogLevel::Error, "ExtUtil: no edit box without its background picture");
        return nullptr;
    }
    engine::Node* parent = label->getParent();
    box->setAnchorPoint(label->getAnchorPoint());
    // A label without a parent has no space to convert from, so its position is taken as it is.
    box->setPosition(parent ? parent->convertToWorldSpace(label->getPosition()) : label->getPosition());
    box->setFontColor(engine::Color3B(200, 200, 200));
    box->setInputMode(inputMode);
    box->setText("");
    box->setMaxLength(kEditBoxMaxLength);
    box->setReturnType(returnType);
    return box;
}

engine::ProgressTimer* ExtUtil::createBarOver(engine::Sprite* picture) {
    // Without a picture or texture a blank sprite stands in, so the caller still gets a timer.
    engine::Sprite* copy = picture && picture->getTexture()
                               ? engine::Sprite::createWithTexture(picture->getTexture(), picture->getTextureRect())
                               : engine::Sprite::create();
    engine::ProgressTimer* timer = engine::ProgressTimer::create(copy);
    timer->setType(engine::ProgressTimerType::Bar);
    // The midpoint at x = 0 and a change rate of 1 in x only make the bar grow rightwards at full
    // height: at 50 percent the left half shows.
    timer->setMidpoint(engine::Point(0, 0));
    timer->setBarChangeRate(engine::Point(1, 0));
    timer->setScale(1);
    if (picture) timer->setPosition(picture->getPosition());
    return timer;
}
