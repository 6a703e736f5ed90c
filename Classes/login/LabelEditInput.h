// One field of the channel-1 forms: a label marks the place, an edit box over it takes the typing.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class EditBox;
class EditBoxDelegate;
class LabelTTF;
class Node;
}  // namespace engine

// Between edits the value lives in the label; a password's label shows one mask character per character
// while the field keeps the clear value, which is what the requests send.
class LabelEditInput {
public:
    static constexpr int kMaxLength = 18;
    static constexpr const char* kBackground = "sbuttonb.png";

    // Builds the box over the label (the label's size, at its world position) and adds it to the parent at
    // z 0. False without a label, a parent or the box's background picture.
    bool build(engine::LabelTTF* label, int tag, bool password, engine::EditBoxDelegate* delegate,
               engine::Node* parent);
    bool owns(const engine::EditBox* box) const { return box && box == m_box.get(); }

    // Editing begins: the box takes the value and the label is emptied.
    void beginEditing();
    // Editing ends: the value and the label take the box's text and the box is emptied.
    void endEditing();

    const std::string& value() const { return m_value; }
    void setValue(const std::string& value);

    // Out of the view, so the box takes no input while a request runs; and back over its label.
    void moveAway();
    void moveBack();

    engine::EditBox* box() const { return m_box.get(); }
    engine::LabelTTF* label() const { return m_label.get(); }

private:
    void showValue();

    engine::RefPtr<engine::LabelTTF> m_label;
    engine::RefPtr<engine::EditBox> m_box;
    engine::Node* m_parent = nullptr;  // holds the box; the field lives no longer than its layer
    bool m_password = false;
    std::string m_value;
};
