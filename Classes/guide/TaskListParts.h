// What both task lists lay out alike: the quick-jump button with the pointer over it, and the coloured
// description over the plain label.
#pragma once

#include <span>
#include <vector>

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
}  // namespace engine

class ColorTTF;
class Task;

// The button's pictures of the task kinds that have a jump; the highlighted one also serves as disabled.
struct QuickPictures {
    std::vector<int> kinds;
    const char* normal;
    const char* highlighted;
};

// The task kinds whose jump is the party list.
inline constexpr int kPartyTaskKinds[] = {11, 12, 13, 14, 22};
bool isPartyTask(int kind);

// The table's entry for the kind; null when the kind has no jump.
const QuickPictures* quickPicturesOf(std::span<const QuickPictures> table, int kind);
// The button touchable and shown in the three pictures, and its pointer; nothing without a button.
void showQuickJump(engine::ControlButton* button, engine::Node* pointer, const char* normal, const char* highlighted,
                   const char* disabled);
// The button untouchable and hidden, and its pointer.
void hideQuickJump(engine::ControlButton* button, engine::Node* pointer);

// The chosen task handed in, free or for gold; nothing without a choice.
void claimChosen(Task* chosen, bool byCash);

// The pointer stands on the button's top edge, under the tag.
void placePointer(engine::Node* pointer, const engine::Node* button, int tag);
// The coloured description in the label's place, font and width, added beside it under the tag once.
void addMarkupOver(engine::LabelTTF* label, int tag);
// That description; null before it is added.
ColorTTF* markupOver(const engine::LabelTTF* label, int tag);
