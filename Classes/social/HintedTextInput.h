// The edit box of the older name and message boxes, over a label that is its hint while nothing is typed.
#pragma once

namespace engine {
class EditBox;
class EditBoxDelegate;
class LabelTTF;
class Node;
}  // namespace engine

class HintedTextInput {
public:
    HintedTextInput() = delete;

    // A box of the label's size on "sbuttonb.png" at the label's world position, grey text, any input,
    // empty, at most that many characters, Done as the return key, added to the window. Null without a
    // label or the picture.
    static engine::EditBox* make(engine::LabelTTF* label, engine::Node* window, engine::EditBoxDelegate* delegate,
                                 int maxLength);
    // Editing begins with an empty box: the hint hides. Editing ends with an empty box: the hint shows.
    static void begin(engine::EditBox* box, engine::LabelTTF* hint);
    static void end(engine::EditBox* box, engine::LabelTTF* hint);
};
