// The edit box of the newer message boxes, laid over a label that holds the text between edits.
#pragma once

#include <string>

namespace engine {
class EditBox;
class EditBoxDelegate;
class LabelTTF;
class Node;
}  // namespace engine

// The label keeps the text while nobody types: editing moves it into the box and back out when it ends,
// so what is sent is always the label's text.
class HeldTextInput {
public:
    static constexpr int kMaxLength = 40;
    static constexpr const char* kPlaceholder = "输入信息";
    // What the two newer boxes say and show for a redeem code and a party horn.
    static constexpr const char* kCodePlaceholder = "请输入兑换码";
    static constexpr const char* kEmptyCodeText = "兑换码不能为空";
    static constexpr const char* kEmptyHornText = "用了小喇叭至少说点什么吧！";

    HeldTextInput() = delete;

    // Empties the label and adds a box of its text area over it to the window: "empty.png", grey text,
    // any input, at most 40 characters, Done as the return key. Null without a label or the picture.
    static engine::EditBox* make(engine::LabelTTF* label, engine::Node* window, engine::EditBoxDelegate* delegate);
    // Editing begins: the box takes the label's text and shows no placeholder; the label empties.
    static void begin(engine::EditBox* box, engine::LabelTTF* label);
    // Editing ends: the label takes the box's text and the box empties.
    static void end(engine::EditBox* box, engine::LabelTTF* label);
    // The text to send: the label's.
    static std::string text(const engine::LabelTTF* label);
};
