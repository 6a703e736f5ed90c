// Edit boxes over layout labels.
#include "shell/util/ExtUtil.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"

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
    box->setPosition(parent ? parent->convertToWorldSpace(label->getPosition()) : label->getPosition());
    box->setFontColor(engine::Color3B(200, 200, 200));
    box->setInputMode(inputMode);
    box->setText("");
    box->setMaxLength(kEditBoxMaxLength);
    box->setReturnType(returnType);
    return box;
}
