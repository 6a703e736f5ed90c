// The edit box of the newer message boxes over the label that holds their text.
#include "social/HeldTextInput.h"

#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "shell/util/ExtUtil.h"

engine::EditBox* HeldTextInput::make(engine::LabelTTF* label, engine::Node* window, engine::EditBoxDelegate* delegate) {
    if (!label || !window) return nullptr;
    label->setString("");
    engine::EditBox* box =
        ExtUtil::createEditBox(label, engine::EditBoxInputMode::Any, engine::KeyboardReturnType::Done);
    if (!box) return nullptr;
    // An emptied label keeps its text area only through its dimensions.
    const engine::Size area = label->getDimensions();
    if (area.width > 0 && area.height > 0) box->setContentSize(area);
    box->setMaxLength(kMaxLength);
    box->setDelegate(delegate);
    box->setPlaceHolder(kPlaceholder);
    window->addChild(box);
    return box;
}

void HeldTextInput::begin(engine::EditBox* box, engine::LabelTTF* label) {
    if (!box || !label) return;
    box->setText(label->getString());
    box->setPlaceHolder("");
    label->setString("");
}

void HeldTextInput::end(engine::EditBox* box, engine::LabelTTF* label) {
    if (!box || !label) return;
    label->setString(box->getText());
    box->setText("");
}

std::string HeldTextInput::text(const engine::LabelTTF* label) { return label ? label->getString() : std::string(); }
