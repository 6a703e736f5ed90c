// Opening a login-road window from its layout: the window hears its own timelines and gets the manager.
#include "login/LoginLayout.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/GlobalDrawing.h"

// Places edit boxes exactly over layout labels, so that the layout decides where text is typed.
// Both functions take size, anchor and position from the label, convert the position through world
// space, add the box to the given parent and hide the label. They return null without a label, a
// parent or a background sprite.
engine::EditBox* LoginLayout::editBoxOver(engine::LabelTTF* label, const char* prompt, bool password,
                                          engine::EditBoxDelegate* delegate, engine::Node* parent) {
    if (!label || !parent) return nullptr;
    label->setFontSize(20 * GlobalDrawing::wScale);
    // Zero height lets the text set the label's height. Font size, width and prompt must come
    // before the box is created, because it takes the resulting content size.
    label->setDimensions(engine::Size(label->getContentSize().width, 0));
    label->setString(prompt);
    label->setVisible(false);
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("empty.png");
    engine::EditBox* box = background ? engine::EditBox::create(label->getContentSize(), background) : nullptr;
    if (!box) return nullptr;
    engine::Node* holder = label->getParent();
    box->setAnchorPoint(label->getAnchorPoint());
    // The label's position is in its own parent's space, which need not be the box's parent.
    engine::Point world = holder ? holder->convertToWorldSpace(label->getPosition()) : label->getPosition();
    box->setPosition(parent->convertToNodeSpace(world));
    box->setText("");
    box->setMaxLength(12);
    box->setInputMode(engine::EditBoxInputMode::SingleLine);
    box->setReturnType(engine::KeyboardReturnType::Done);
    if (password) box->setInputFlag(engine::EditBoxInputFlag::Password);
    box->setDelegate(delegate);
    box->setPlaceHolder(prompt);
    parent->addChild(box);
    return box;
}

engine::EditBox* LoginLayout::olderBoxOver(engine::LabelTTF* label, bool password, engine::EditBoxDelegate* delegate,
                                           engine::Node* parent) {
    if (!label || !parent) return nullptr;
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("empty.png");
    // A label of 200 by 30 gives a box of 200 by 36.
    const engine::Size size(label->getContentSize().width, label->getContentSize().height * 1.2f);
    engine::EditBox* box = background ? engine::EditBox::create(size, background) : nullptr;
    if (!box) return nullptr;
    engine::Node* holder = label->getParent();
    const engine::Point world = holder ? holder->convertToWorldSpace(label->getPosition()) : label->getPosition();
    box->setAnchorPoint(label->getAnchorPoint());
    box->setPosition(parent->convertToNodeSpace(world));
    box->setText(label->getString());
    if (password) {
        box->setInputFlag(engine::EditBoxInputFlag::Password);
        box->setInputMode(engine::EditBoxInputMode::SingleLine);
    }
    box->setDelegate(delegate);
    parent->addChild(box);
    // Hidden only now, so the label stays visible if no box could be made.
    label->setVisible(false);
    return box;
}
