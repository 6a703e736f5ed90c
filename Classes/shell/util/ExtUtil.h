// Helpers that lay engine widgets over layout nodes.
#pragma once

#include "engine/ui/EditBox.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class ExtUtil {
public:
    static constexpr int kEditBoxMaxLength = 16;

    // A native edit box exactly over the label (its size, its world position, its anchor), on the
    // "empty.png" nine-patch, grey text, empty, at most 16 characters. The caller adds it to its window.
    // Null without a label or the background picture.
    static engine::EditBox* createEditBox(engine::Node* label, engine::EditBoxInputMode inputMode,
                                          engine::KeyboardReturnType returnType);
    // A bar timer filled from the left showing the picture's texture part, at the picture's position;
    // added nowhere. Never null.
    static engine::ProgressTimer* createBarOver(engine::Sprite* picture);
};
