// The edit box of the older name and message boxes.
#include "social/HintedTextInput.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"

// Builds an edit box over a label and toggles that label as its hint. A caller makes the box once,
// then passes its own editing callbacks on to begin and end, which keep no state and look only at
// the box's current text.
engine::EditBox* HintedTextInput::make(engine::LabelTTF* label, engine::Node* window, engine::EditBoxDelegate* delegate,
                                       int maxLength) {
    if (!label || !window) return nullptr;
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("sbuttonb.png");
    engine::EditBox* box = background ? engine::EditBox::create(label->getContentSize(), background) : nullptr;
    if (!box) return nullptr;
    engine::Node* parent = label->getParent();
    box->setAnchorPoint(label->getAnchorPoint());
    box->setPosition(parent ? parent->convertToWorldSpace(label->getPosition()) : label->getPosition());
    box->setFontColor(engine::Color3B(200, 200, 200));
    box->setInputMode(engine::EditBoxInputMode::Any);
    box->setText("");
    box->setMaxLength(maxLength);
    box->setReturnType(engine::KeyboardReturnType::Done);
    // Set after setText, so the initial empty text cannot reach the delegate as an edit.
    box->setDelegate(delegate);
    window->addChild(box);
    return box;
}

// With text already in the box this does nothing, as the end of the previous edit left the hint
// hidden.
void HintedTextInput::begin(engine::EditBox* box, engine::LabelTTF* hint) {
    if (box && hint && box->getText().empty()) hint->setVisible(false);
}

void HintedTextInput::end(engine::EditBox* box, engine::LabelTTF* hint) {
    if (box && hint && box->getText().empty()) hint->setVisible(true);
}
