// The task lists' quick-jump button, its pointer and the coloured description.
#include "guide/TaskListParts.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "guide/TaskLogic.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/widgets/ColorTTF.h"

// Gives both task lists the same quick-jump button, pointer, claim call and coloured description.
// The functions keep no state: a description is found again through its tag on the label's parent,
// so adding and looking up must use the same tag.
bool isPartyTask(int kind) { return std::ranges::find(kPartyTaskKinds, kind) != std::end(kPartyTaskKinds); }

// The result points into the caller's table, which must outlive it; when two entries hold the
// kind, the first wins.
const QuickPictures* quickPicturesOf(std::span<const QuickPictures> table, int kind) {
    for (const QuickPictures& p : table)
        for (int k : p.kinds)
            if (k == kind) return &p;
    return nullptr;
}

void showQuickJump(engine::ControlButton* button, engine::Node* pointer, const char* normal, const char* highlighted,
                   const char* disabled) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->setVisible(true);
    if (pointer) pointer->setVisible(true);
    GlobalDrawing::changeButtonWithPlist(normal, button, engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(highlighted, button, engine::kControlStateHighlighted);
    GlobalDrawing::changeButtonWithPlist(disabled, button, engine::kControlStateDisabled);
}

void hideQuickJump(engine::ControlButton* button, engine::Node* pointer) {
    if (button) {
        button->setTouchEnabled(false);
        button->setVisible(false);
    }
    if (pointer) pointer->setVisible(false);
}

void claimChosen(Task* chosen, bool byCash) {
    if (!chosen) return;
    if (byCash) TaskLogic::create()->finishTaskByCash(chosen);
    else TaskLogic::create()->finishTask(chosen);
}

void placePointer(engine::Node* pointer, const engine::Node* button, int tag) {
    // The negative height puts the anchor below the pointer's own bottom edge, so it floats 12% of
    // its height above the button's position.
    pointer->setAnchorPoint(engine::Point(0.5f, -0.12f));
    if (button) pointer->setPosition(button->getPosition());
    pointer->setTag(tag);
}

void addMarkupOver(engine::LabelTTF* label, int tag) {
    engine::Node* parent = label ? label->getParent() : nullptr;
    // The tag doubles as the mark that the description exists, so a second call adds nothing.
    if (!parent || parent->getChildByTag(tag)) return;
    // A label without a fixed width reports 0 there, and its drawn width is taken instead.
    const float width = label->getDimensions().width > 0 ? label->getDimensions().width : label->getContentSize().width;
    ColorTTF* markup = ColorTTF::create(label->getString(), label->getFontName(), label->getFontSize(), width);
    markup->setAnchorPoint(engine::Point(0.5f, 0.5f));
    markup->setPosition(label->getPosition());
    parent->addChild(markup, markup->getZOrder(), tag);
}

ColorTTF* markupOver(const engine::LabelTTF* label, int tag) {
    engine::Node* parent = label ? label->getParent() : nullptr;
    // A child of another class under the tag also gives null.
    return parent ? dynamic_cast<ColorTTF*>(parent->getChildByTag(tag)) : nullptr;
}
